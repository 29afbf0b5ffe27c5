#pragma once

#include <QPointer>
#include <QWidget>

// Takes the mouse-wheel events of one other widget (the grid, its viewport, scroll bars and
// header) and raises them as WheelScroll instead, with the values of the platform's wheel
// message: key state and wheel distance, pointer position in screen pixels. Every other
// event reaches the widget unchanged.
class MWheel : public QWidget {
    Q_OBJECT
public:
    explicit MWheel(QWidget* parent = nullptr);
    ~MWheel() override;

    QWidget* hWndCapture() const { return capture_; }
    void sethWndCapture(QWidget* vNewValue) { capture_ = vNewValue; }

    void EnableWheel();
    void DisableWheel();
    bool isHookActive() const { return HookActive; }

    // One wheel message: wParam holds the key state (low word) and the distance (high
    // word), lParam the pointer position x (low word) and y (high word).
    void RaiseWheelScroll(QWidget* hWnd, quint32 uMsg, quint32 wParam, quint32 lParam);

    static qint16 SignedLoWord(qint32 value);
    static qint16 SignedHiWord(qint32 value);

Q_SIGNALS:
    void WheelScroll(qint16& Shift, qint16& zDelta, float& X, float& Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> capture_;
    bool HookActive = false;
};
