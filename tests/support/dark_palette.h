#pragma once

#include <QColor>
#include <QPalette>

// A dark desktop theme's palette: light text on dark windows and cells.
inline QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(30, 30, 32));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(75, 75, 78));
    p.setColor(QPalette::Mid, QColor(60, 60, 62));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    // What cannot be used is written dimmer, as dark themes do.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(120, 120, 124));
    }
    return p;
}
