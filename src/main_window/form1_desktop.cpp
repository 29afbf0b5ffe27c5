#include "main_window/form1.h"

#include "widgets/file_drop.h"

// A collection dropped on the window opens as File > Open opens it, unless the program is
// on its way out.
void Form1::connectDesktopOpen() {
    new FileDropFilter(
        *this, [this] { return !isEnding(); },
        [this](const QString& path) { openCollectionFile(path); });
}
