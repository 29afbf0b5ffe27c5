#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

class Collection;
class Desktop;

// Keeps the recovery copy of the open collection while it has unsaved changes: written
// at most every two seconds after a change, off the window's thread, removed once nothing
// is unsaved and when the program ends normally. At start-up it offers a copy that a killed
// run left behind. Only the copy of the program that holds the single-copy lock has one.
class RecoveryKeeper : public QObject {
public:
    static constexpr int kIntervalMs = 2000;
    static inline const QString kDamaged =
        QStringLiteral("The recovery copy of an earlier session was damaged and has been deleted.");

    RecoveryKeeper(Collection& collection, Desktop& desktop, const QString& path);
    ~RecoveryKeeper() override;

    // After start-up: "Reelkeep did not close properly. Restore the N unsaved movies from
    // DATE TIME?" for a copy left behind (Yes makes it the open collection as one step that
    // can be undone, No deletes it; a damaged copy is reported and deleted), then the
    // keeping begins. The windows learn of a restore from the collection.
    void start();
    // The normal end: whatever is being written is finished, then the copy goes.
    void finish();
    // Waits for the writes asked for so far (for tests).
    void flush();

    static QString question(int movies, const QDateTime& saved);

private:
    void offerRestore();
    void followChange();
    void writeNow();
    void remove();

    Collection& collection_;
    Desktop& desktop_;
    QString path_;
    QTimer timer_;
    bool kept_ = false;
    QElapsedTimer sinceWrite_;
    QThread thread_;
    QObject* worker_;
    bool finished_ = false;
};
