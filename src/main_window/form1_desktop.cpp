#include "main_window/form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// The one local file a drag carries, or nothing: several files at once open none, since
// only one collection is open at a time.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return {};
    }
    return urls.constFirst().toLocalFile();
}

// Takes the drags and drops that reach the main window: its controls accept none of their
// own, so a file dropped anywhere on the window ends up here.
class FileDropFilter : public QObject {
public:
    explicit FileDropFilter(Form1& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (!droppedFile(drag->mimeData()).isEmpty() && !form_.isEnding()) {
                    drag->acceptProposedAction();
                    return true;
                }
                return false;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const QString path = droppedFile(drop->mimeData());
                if (path.isEmpty() || form_.isEnding()) {
                    return false;
                }
                drop->acceptProposedAction();
                // The drag's source waits for the drop to finish; the open and any message it
                // shows come after that.
                QTimer::singleShot(0, &form_, [form = &form_, path] {
                    if (!form->isEnding()) {
                        form->openCollectionFile(path);
                    }
                });
                return true;
            }
            default:
                return false;
        }
    }

private:
    Form1& form_;
};

}  // namespace

void Form1::connectDesktopOpen() {
    setAcceptDrops(true);
    installEventFilter(new FileDropFilter(*this));
}
