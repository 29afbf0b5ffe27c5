#pragma once

#include <QObject>
#include <QStringList>

// The line between copies of the program. The copy that holds the single-copy lock listens
// on a local socket beside the lock, private to the user (a peer of another user is turned
// away); a copy started after it hands
// over the files it was given (or, with none, asks it to come to the front) and ends.
// The message is CopyMessage's; the listener takes at most one message a connection, within
// kTimeoutMs, and drops anything else.
class CopyChannel : public QObject {
    Q_OBJECT
public:
    // How long either side waits for the other, in milliseconds.
    static constexpr int kTimeoutMs = 3000;

    explicit CopyChannel(QObject* parent = nullptr);
    // Stops listening and removes the socket file.
    ~CopyChannel() override;

    // Listens at `path`. Only the holder of the single-copy lock calls it, so a socket file
    // found there is a killed copy's and is removed first. False when the socket cannot be
    // made; the program goes on without it.
    bool listen(const QString& path);

    // Hands `files` (absolute paths) to the copy listening at `path` and waits for its
    // answer; true once that copy has taken them. False when nobody listens, the answer
    // does not come in time, or the files cannot be put into a message.
    static bool handOver(const QString& path, const QStringList& files, int timeoutMs = kTimeoutMs);

Q_SIGNALS:
    // A whole message has come and was answered: the files in it, none for a request to
    // come to the front.
    void received(const QStringList& files);

private:
    int fd_ = -1;
    QString path_;
};
