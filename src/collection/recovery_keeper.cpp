#include "collection/recovery_keeper.h"

#include "collection/collection.h"
#include "database/recovery_copy.h"
#include "platform/desktop.h"

#include <QFile>
#include <QSemaphore>

RecoveryKeeper::RecoveryKeeper(Collection& collection, Desktop& desktop, const QString& path)
    : QObject(&collection),
      collection_(collection),
      desktop_(desktop),
      path_(path),
      worker_(new QObject) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

RecoveryKeeper::~RecoveryKeeper() {
    thread_.quit();
    thread_.wait();
}

QString RecoveryKeeper::question(int movies, const QDateTime& saved) {
    return QStringLiteral("Reelkeep did not close properly. Restore the %1 unsaved movies from %2?")
        .arg(movies)
        .arg(saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void RecoveryKeeper::start() {
    offerRestore();
    connect(&collection_, &Collection::changed, this, &RecoveryKeeper::followChange);
    connect(&collection_, &Collection::written, this, &RecoveryKeeper::followChange);
    followChange();
}

void RecoveryKeeper::offerRestore() {
    if (!QFile::exists(path_)) {
        return;
    }
    const std::optional<RecoveryCopy> copy = readRecoveryFile(path_);
    Desktop& desktop = desktop_;
    if (!copy) {
        QFile::remove(path_);
        desktop.message(kDamaged, Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    // Escape or the close box answer neither; the copy is not thrown away by that.
    Desktop::Answer answer;
    do {
        answer = desktop.message(question(static_cast<int>(copy->movies.size()), copy->saved),
                                 Desktop::Buttons::YesNo, Desktop::Icon::Exclamation);
    } while (answer != Desktop::Answer::Yes && answer != Desktop::Answer::No);
    if (answer == Desktop::Answer::No) {
        remove();
        return;
    }
    collection_.restore(*copy);
}

void RecoveryKeeper::followChange() {
    if (finished_) {
        return;
    }
    if (!collection_.unsaved() || collection_.movieCount() == 0) {
        timer_.stop();
        if (kept_) {
            remove();
        }
        return;
    }
    if (!timer_.isActive()) {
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
    kept_ = true;
    RecoveryCopy copy{QDateTime::currentDateTimeUtc(), recoveryMovies(collection_.table())};
    QMetaObject::invokeMethod(worker_, [path = path_, copy = std::move(copy)] {
        saveRecoveryFile(path, recoveryImage(copy));
    });
}

void RecoveryKeeper::remove() {
    kept_ = false;
    QMetaObject::invokeMethod(worker_, [path = path_] { QFile::remove(path); });
}

void RecoveryKeeper::flush() {
    QSemaphore done;
    QMetaObject::invokeMethod(worker_, [&done] { done.release(); });
    done.acquire();
}

void RecoveryKeeper::finish() {
    finished_ = true;
    timer_.stop();
    remove();
    flush();
}
