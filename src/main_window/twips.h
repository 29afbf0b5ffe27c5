#pragma once

#include <QRect>

// Every position and size of the windows is kept in twips, as designed, and turned into
// pixels here, with one factor for the whole program.
class Twips {
public:
    static constexpr int kDesignedTwipsPerPixel = 15;

    static int perPixel() { return perPixel_; }
    static void setPerPixel(int twipsPerPixel) { perPixel_ = twipsPerPixel < 1 ? 1 : twipsPerPixel; }

    // Rounded to the nearest pixel; negative lengths become 0.
    static int px(int twips) { return twips <= 0 ? 0 : (twips + perPixel_ / 2) / perPixel_; }
    static int toTwips(int pixels) { return pixels * perPixel_; }
    static QRect rect(int left, int top, int width, int height) {
        return QRect(px(left), px(top), px(width), px(height));
    }

private:
    static inline int perPixel_ = kDesignedTwipsPerPixel;
};
