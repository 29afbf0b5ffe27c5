#include "wheel_hook/mwheel.h"

#include <QChildEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A 16-bit word of a message value, from a value that may not fit (a wheel distance of a
// fast spin, a position on a very large desktop): clamped rather than wrapped, so the sign
// and direction survive.
quint32 word16(int value) {
    return static_cast<quint16>(static_cast<qint16>(std::clamp(value, -32768, 32767)));
}

quint32 makeLong(int low, int high) {
    return word16(low) | (word16(high) << 16);
}

// A purely sideways turn is the platform's horizontal wheel message, not the wheel message
// the hook takes, so it reaches the grid and scrolls it sideways.
bool isHorizontalOnly(const QWheelEvent& event) {
    const QPoint delta = event.angleDelta();
    return delta.y() == 0 && delta.x() != 0;
}

}  // namespace

MWheel::MWheel(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSidePixels, kSidePixels);
    hide();
}

MWheel::~MWheel() = default;

void MWheel::EnableWheel() {
    if (capture_.isNull()) {
        return;
    }
    HookActive = true;
    HookWheel(capture_);
}

void MWheel::DisableWheel() {
    if (capture_.isNull() || !HookActive) {
        return;
    }
    UnhookWheel();
    HookActive = false;
}

void MWheel::HookWheel(QWidget* window) {
    // Widgets destroyed under the hook leave nothing to unhook.
    hooked_.removeAll(QPointer<QWidget>());
    if (!hooked_.isEmpty()) {
        return;  // a hook is in place: never a chain of two
    }
    watch(window);
}

void MWheel::watch(QWidget* widget) {
    // A window of its own inside the grid (a popup menu, a dialog) is not the grid.
    if (hooked_.contains(widget) || (widget->isWindow() && !hooked_.isEmpty())) {
        return;
    }
    widget->installEventFilter(this);
    hooked_.append(widget);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        watch(child);
    }
}

void MWheel::UnhookWheel() {
    for (const QPointer<QWidget>& widget : std::as_const(hooked_)) {
        if (!widget.isNull()) {
            widget->removeEventFilter(this);
        }
    }
    hooked_.clear();
}

bool MWheel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (isHorizontalOnly(*wheel)) {
                break;
            }
            // Accepted, so the application does not offer it to the widget's parents either.
            wheel->accept();
            RaiseWheelScroll(qobject_cast<QWidget*>(watched), kWmMouseWheel, wheelWParam(*wheel),
                             wheelLParam(*wheel));
            return true;
        }
        case QEvent::ChildAdded: {
            // A scroll bar or header added while the hook is on is hooked too.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && !hooked_.isEmpty()) {
                watch(static_cast<QWidget*>(child));
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

quint32 MWheel::wheelWParam(const QWheelEvent& event) {
    quint32 keys = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) {
        keys |= kMkLButton;
    }
    if (buttons & Qt::RightButton) {
        keys |= kMkRButton;
    }
    if (buttons & Qt::MiddleButton) {
        keys |= kMkMButton;
    }
    if (buttons & Qt::XButton1) {
        keys |= kMkXButton1;
    }
    if (buttons & Qt::XButton2) {
        keys |= kMkXButton2;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) {
        keys |= kMkShift;
    }
    if (modifiers & Qt::ControlModifier) {
        keys |= kMkControl;
    }
    // Qt's angle delta counts eighths of a degree, 120 to a notch: the platform's unit.
    return keys | (word16(event.angleDelta().y()) << 16);
}

quint32 MWheel::wheelLParam(const QWheelEvent& event) {
    const QPoint global = event.globalPosition().toPoint();
    return makeLong(global.x(), global.y());
}

void MWheel::RaiseWheelScroll(QWidget* hWnd, quint32 uMsg, quint32 wParam, quint32 lParam) {
    Q_UNUSED(hWnd);
    Q_UNUSED(uMsg);
    // The handler gets copies: whatever it does to its arguments changes nothing here.
    qint16 Shift = SignedLoWord(static_cast<qint32>(wParam));
    qint16 zDelta = SignedHiWord(static_cast<qint32>(wParam));
    float X = SignedLoWord(static_cast<qint32>(lParam));
    float Y = SignedHiWord(static_cast<qint32>(lParam));
    Q_EMIT WheelScroll(Shift, zDelta, X, Y);
}

qint16 MWheel::SignedLoWord(qint32 value) {
    const qint32 low = value & 0xFFFF;
    return static_cast<qint16>(low > 32767 ? low - 65536 : low);
}

qint16 MWheel::SignedHiWord(qint32 value) {
    // The low word cleared, the division is exact and keeps the high word's sign.
    return static_cast<qint16>((value & static_cast<qint32>(0xFFFF0000U)) / 65536);
}

void MWheel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != QSize(kSidePixels, kSidePixels)) {
        setFixedSize(kSidePixels, kSidePixels);
    }
}
