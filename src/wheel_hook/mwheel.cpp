#include "wheel_hook/mwheel.h"

MWheel::MWheel(QWidget* parent) : QWidget(parent) {
    hide();
}
MWheel::~MWheel() = default;
void MWheel::EnableWheel() {}
void MWheel::DisableWheel() {}
void MWheel::RaiseWheelScroll(QWidget*, quint32, quint32, quint32) {}
qint16 MWheel::SignedLoWord(qint32 value) { return static_cast<qint16>(value & 0xFFFF); }
qint16 MWheel::SignedHiWord(qint32 value) { return static_cast<qint16>(value >> 16); }
bool MWheel::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
void MWheel::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
