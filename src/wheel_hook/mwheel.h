#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QWheelEvent;

// Takes the mouse-wheel events of one other widget (the grid, its viewport, scroll bars and
// header) and raises them as WheelScroll instead, with the values of the platform's wheel
// message: key state and wheel distance, pointer position in screen pixels. Every other
// event reaches the widget unchanged.
//
// With no window procedure to replace, the control installs itself as an event filter on
// the captured widget and on every widget inside it (found when the hook is switched on,
// and followed as children are added while it is on).
class MWheel : public QWidget {
    Q_OBJECT
public:
    // The platform's mouse-wheel message.
    static constexpr quint32 kWmMouseWheel = 0x020A;
    // Key state flags of the message's low word.
    static constexpr quint32 kMkLButton = 0x0001;
    static constexpr quint32 kMkRButton = 0x0002;
    static constexpr quint32 kMkShift = 0x0004;
    static constexpr quint32 kMkControl = 0x0008;
    static constexpr quint32 kMkMButton = 0x0010;
    static constexpr quint32 kMkXButton1 = 0x0020;
    static constexpr quint32 kMkXButton2 = 0x0040;
    // The control's own size, kept whatever it is resized to.
    static constexpr int kSidePixels = 32;

    explicit MWheel(QWidget* parent = nullptr);
    ~MWheel() override;

    // The widget to hook; null until set. Setting it only stores it: the hook does not
    // follow later changes, so it must not change while the hook is on.
    QWidget* hWndCapture() const { return capture_; }
    void sethWndCapture(QWidget* vNewValue) { capture_ = vNewValue; }

    // Switches the hook on; does nothing without a captured widget or when it is on.
    void EnableWheel();
    // Switches the hook off; does nothing when it is off or nothing is captured.
    void DisableWheel();
    bool isHookActive() const { return HookActive; }

    // One wheel message: wParam holds the key state (low word) and the distance (high
    // word), lParam the pointer position x (low word) and y (high word).
    void RaiseWheelScroll(QWidget* hWnd, quint32 uMsg, quint32 wParam, quint32 lParam);

    // The wheel message's two values for a Qt wheel event.
    static quint32 wheelWParam(const QWheelEvent& event);
    static quint32 wheelLParam(const QWheelEvent& event);

    static qint16 SignedLoWord(qint32 value);
    static qint16 SignedHiWord(qint32 value);

Q_SIGNALS:
    void WheelScroll(qint16& Shift, qint16& zDelta, float& X, float& Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void HookWheel(QWidget* window);
    void UnhookWheel();
    void watch(QWidget* widget);

    QPointer<QWidget> capture_;
    bool HookActive = false;
    // The widgets this control filters while the hook is on; a hook is in place exactly
    // while this is not empty.
    QList<QPointer<QWidget>> hooked_;
};
