#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <memory>

class Collection;
class Desktop;
class RecoveryLock;

// Keeps the recovery copy of the open collection while it has unsaved changes: written
// at most every two seconds after a change, off the window's thread, removed once nothing
// is unsaved and when the program ends normally. At start-up it offers a copy that a killed
// run left behind. The copy is one running copy's alone: a lock beside it decides which,
// and a copy of the program without the lock never reads, writes or deletes it.
class RecoveryKeeper : public QObject {
    Q_DECLARE_TR_FUNCTIONS(RecoveryKeeper)

public:
    static constexpr int kIntervalMs = 2000;
    // The messages are English here and translated when said.
    static constexpr QLatin1String kDamaged = QLatin1String(
        QT_TR_NOOP("The recovery copy of an earlier session was damaged and has been deleted."));
    // Of a copy too large to be one: setAsideLine's subject.
    static constexpr const char* kEarlierCopy =
        QT_TR_NOOP("The recovery copy of an earlier session");

    RecoveryKeeper(Collection& collection, Desktop& desktop, const QString& path);
    ~RecoveryKeeper() override;

    // After start-up: takes the lock, then asks "Reelkeep did not close properly. Restore
    // your unsaved changes to COLLECTION (N movies) from DATE TIME?" for a copy left behind
    // (Yes makes it the open collection, of its file, as one step that can be undone; No
    // deletes it; a damaged copy is reported and deleted, one too large or not a file is
    // reported and left), then the keeping begins. The windows learn of a restore from the
    // collection. Without the lock it says once why the work is not kept, and keeps nothing.
    void start();
    // The normal end: whatever is being written is finished, then the copy goes and the
    // lock with it.
    void finish();
    // Waits for the writes asked for so far (for tests).
    void flush();

    static QString question(const QString& file, int movies, const QDateTime& saved);
    // Said once per run when the copy cannot be written.
    static QString notKept(const QString& folder, const QString& reason);
    // Said when another running copy holds the lock.
    static QString keptElsewhere(const QString& folder);
    static QString notAFile(const QString& path, const QString& what);

private:
    void offerRestore();
    void followChange();
    void writeNow();
    void remove();
    // Once per run, from the window's thread, after the current event.
    void warnOnce(const QString& text);

    Collection& collection_;
    Desktop& desktop_;
    QString path_;
    QTimer timer_;
    bool kept_ = false;
    QElapsedTimer sinceWrite_;
    QThread thread_;
    QObject* worker_;
    std::unique_ptr<RecoveryLock> lock_;
    bool finished_ = false;
    bool warned_ = false;
};
