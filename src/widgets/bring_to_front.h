#pragma once

#include <QWidget>

// Shows a window, or brings an open one to the front, ready for the keyboard.
inline void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
