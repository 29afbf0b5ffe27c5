/*
 * Lets the window take a single local file by drag and drop, by filtering the window's drag
 * events. A drag carrying exactly one local file is accepted while the accepting callback agrees.
 * Its drop is accepted at once, but the file is opened only from a zero-delay timer, and only if
 * accepting still agrees then. Events for other objects and other event types go on unhandled.
 */
#include "widgets/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data) {
    // A drag with no URLs, such as plain text or an image, gives an empty string, which the filter
    // takes as a drag that is not for it.
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = data->urls();
    // Two or more URLs, or one remote URL, also give nothing, so a drag of several files opens
    // none of them.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return {};
    }
    return urls.constFirst().toLocalFile();
}

}  // namespace

FileDropFilter::FileDropFilter(QWidget& window, std::function<bool()> accepting,
                               std::function<void(const QString&)> open)
    : QObject(&window), window_(window), accepting_(std::move(accepting)), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // DragEnter and DragMove get the same answer, so a drag stays accepted as it moves;
            // returning false leaves it unaccepted and refused.
            if (!droppedFile(drag->mimeData()).isEmpty() && accepting_()) {
                drag->acceptProposedAction();
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty() || !accepting_()) {
                return false;
            }
            drop->acceptProposedAction();
            // The drag's source waits for the drop to finish; the open and any message it
            // shows come after that.
            QTimer::singleShot(0, this, [this, path] {
                if (accepting_()) {
                    open_(path);
                }
            });
            return true;
        }
        default:
            return false;
    }
}
