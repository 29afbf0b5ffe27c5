/*
 * Keeps a recovery copy of the open collection through a lock, a single-shot timer and one writer
 * thread. start takes the lock, offers any copy left behind, then follows the collection's changed
 * and written signals. followChange arms the timer; writeNow snapshots the movies on the window's
 * thread and queues the image write to the worker. Removal queues a delete on that same worker.
 * finish then drains it with flush before the lock is dropped.
 */
#include "collection/recovery_keeper.h"

#include "collection/collection.h"
#include "database/recovery_copy.h"
#include "platform/desktop.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>

RecoveryKeeper::RecoveryKeeper(Collection& collection, Desktop& desktop, const QString& path)
    : QObject(&collection),
      collection_(collection),
      desktop_(desktop),
      path_(path),
      worker_(new QObject) {
    // Single-shot so that followChange, not the timer, decides when the next write is due.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    // worker_ has no parent so it can move to the thread; the finished connection deletes it there
    // once the loop stops.
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

RecoveryKeeper::~RecoveryKeeper() {
    // The thread is stopped and joined here, before the members the queued jobs reach through
    // `this` are destroyed.
    thread_.quit();
    thread_.wait();
}

QString RecoveryKeeper::question(const QString& file, int movies, const QDateTime& saved) {
    // An empty file name is a collection never saved; e.g. "/a/b/films.kvr" shows as "films.kvr".
    const QString collection = file.isEmpty() ? tr("a new collection") : QFileInfo(file).fileName();
    const QString date = saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    // One movie gets its own sentence rather than "(1 movies)".
    if (movies == 1) {
        return tr("Reelkeep did not close properly. Restore your unsaved changes to %1 (1 movie) "
                  "from %2?")
            .arg(collection, date);
    }
    return tr("Reelkeep did not close properly. Restore your unsaved changes to %1 (%2 movies) "
              "from %3?")
        .arg(collection, QString::number(movies), date);
}

QString RecoveryKeeper::notKept(const QString& folder, const QString& reason) {
    return tr("Unsaved changes cannot be kept for recovery: %1 cannot be written (%2). Save your "
              "work often.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

QString RecoveryKeeper::keptElsewhere(const QString& folder) {
    return tr("Another copy of Reelkeep is keeping unsaved work in %1; changes made in this copy "
              "are not kept for recovery.")
        .arg(QDir::toNativeSeparators(folder));
}

QString RecoveryKeeper::notAFile(const QString& path, const QString& what) {
    return tr("%1 is %2, not a recovery copy; it has been left as it is.")
        .arg(QDir::toNativeSeparators(path), shownFileKind(what));
}

void RecoveryKeeper::start() {
    lock_ = std::make_unique<RecoveryLock>(path_);
    const QString folder = QFileInfo(path_).path();
    switch (lock_->state()) {
        case RecoveryLock::State::Held:
            offerRestore();
            // The explicit followChange after connecting picks up a collection left unsaved by the
            // restore without waiting for the next signal.
            connect(&collection_, &Collection::changed, this, &RecoveryKeeper::followChange);
            connect(&collection_, &Collection::written, this, &RecoveryKeeper::followChange);
            followChange();
            return;
        case RecoveryLock::State::HeldElsewhere:
            warnOnce(keptElsewhere(folder));
            return;
        case RecoveryLock::State::Unavailable:
            warnOnce(notKept(folder, lock_->failure()));
            return;
    }
}

void RecoveryKeeper::offerRestore() {
    const FoundRecovery found = findRecovery(path_);
    Desktop& desktop = desktop_;
    switch (found.kind) {
        case FoundRecovery::Kind::None:
            return;
        case FoundRecovery::Kind::NotAFile:
            desktop.message(notAFile(path_, found.what), Desktop::Buttons::Ok, Desktop::Icon::None);
            return;
        case FoundRecovery::Kind::TooLarge:
            desktop.message(setAsideLine(tr(kEarlierCopy), *found.setAside), Desktop::Buttons::Ok,
                            Desktop::Icon::None);
            return;
        case FoundRecovery::Kind::Damaged:
            // A damaged copy is deleted before the message, so it is never offered again.
            QFile::remove(path_);
            desktop.message(tr(kDamaged.data()), Desktop::Buttons::Ok, Desktop::Icon::None);
            return;
        case FoundRecovery::Kind::Copy:
            break;
    }
    const RecoveryCopy& copy = *found.copy;
    // Escape or the close box answer neither; the copy is not thrown away by that.
    Desktop::Answer answer;
    do {
        answer =
            desktop.message(question(copy.file, static_cast<int>(copy.movies.size()), copy.saved),
                            Desktop::Buttons::YesNo, Desktop::Icon::Exclamation);
    } while (answer != Desktop::Answer::Yes && answer != Desktop::Answer::No);
    if (answer == Desktop::Answer::No) {
        // No deletes the copy on the writer's thread, queued after any write already asked for.
        remove();
        return;
    }
    collection_.restore(copy);
}

void RecoveryKeeper::warnOnce(const QString& text) {
    if (warned_) {
        return;
    }
    // Set before the message is queued, so a second failure arriving before it shows adds no
    // second box.
    warned_ = true;
    // Not from inside whatever runs now (a dialog's own loop, a save): the box waits for
    // the event loop.
    QTimer::singleShot(0, this, [this, text] {
        desktop_.message(text, Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
    });
}

void RecoveryKeeper::followChange() {
    if (finished_) {
        return;
    }
    // Nothing unsaved, or no movies, leaves nothing worth keeping.
    if (!collection_.unsaved() || collection_.movieCount() == 0) {
        timer_.stop();
        // Only a copy this run wrote is removed.
        if (kept_) {
            remove();
        }
        return;
    }
    // A running timer is left alone, so steady changes do not keep pushing the write back.
    if (!timer_.isActive()) {
        // The delay is two seconds after the last write: written 500 ms ago gives 1500 ms; never
        // written gives 0, so the write comes on the next pass of the event loop.
        const qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : kIntervalMs;
        timer_.start(static_cast<int>(std::max<qint64>(0, kIntervalMs - since)));
    }
}

// The window's thread only takes the movies (their texts are shared, not copied); the
// image is made and written on the writer's thread.
void RecoveryKeeper::writeNow() {
    if (finished_ || !collection_.unsaved() || collection_.movieCount() == 0) {
        return;
    }
    sinceWrite_.start();
    // kept_ is set when the write is asked for, even if it later fails, so the next clean state
    // still tries a removal.
    kept_ = true;
    RecoveryCopy copy{QDateTime::currentDateTimeUtc(), collection_.currentFile(),
                      recoveryMovies(collection_.table())};
    QMetaObject::invokeMethod(worker_, [this, path = path_, copy = std::move(copy)] {
        QString failure;
        if (!saveRecoveryFile(path, recoveryImage(copy), &failure)) {
            // The keeper outlives its writer's thread, so it is there to be told.
            QMetaObject::invokeMethod(this, [this, path, failure] {
                warnOnce(notKept(QFileInfo(path).path(), failure));
            });
        }
    });
}

// Writes and removals share the one worker, so they run in the order they were asked for.
void RecoveryKeeper::remove() {
    kept_ = false;
    // Only a copy: a folder or a pipe in its place is not the keeper's to delete.
    QMetaObject::invokeMethod(worker_, [path = path_] {
        if (notAFileKind(path).isEmpty()) {
            QFile::remove(path);
        }
    });
}

void RecoveryKeeper::flush() {
    // The release is queued behind every earlier job, so acquire returns only once they have all
    // run; called from the writer's own thread it would wait forever.
    QSemaphore done;
    QMetaObject::invokeMethod(worker_, [&done] { done.release(); });
    done.acquire();
}

void RecoveryKeeper::finish() {
    // Set first so that a pending timeout or a late signal writes nothing after the end.
    finished_ = true;
    timer_.stop();
    // Only the lock holder deletes the copy; the lock is released only after that deletion has
    // run.
    if (lock_ && lock_->state() == RecoveryLock::State::Held) {
        remove();
        flush();
    }
    lock_.reset();
}
