#pragma once

#include <QRect>

// Every position and size of the windows is kept in twips, as designed, and turned into
// pixels here, with one factor for the whole program.
class Twips {
public:
    static constexpr int kDesignedTwipsPerPixel = 15;

    static int perPixel() { return perPixel_; }
    // How much larger than designed everything is drawn: 1 at 15 twips a pixel.
    static double scale() { return double(kDesignedTwipsPerPixel) / perPixel_; }

    // The factor for a UI font: 15 twips a pixel when the widest button caption, in
    // pixels with the button's padding, fits the designed 1095-twip button; otherwise 10,
    // the next factor that keeps the designed 9930 by 6030 client area in whole pixels.
    static int choosePerPixel(int widestCaptionPx) {
        return widestCaptionPx * kDesignedTwipsPerPixel <= kButtonWidth ? kDesignedTwipsPerPixel
                                                                        : 10;
    }
    static void setPerPixel(int twipsPerPixel) {
        perPixel_ = twipsPerPixel < 1 ? 1 : twipsPerPixel;
    }

    // Rounded to the nearest pixel, halves away from zero.
    static int px(int twips) {
        return twips < 0 ? -((-twips + perPixel_ / 2) / perPixel_)
                         : (twips + perPixel_ / 2) / perPixel_;
    }
    // A length: like px(), but never below 0.
    static int length(int twips) { return twips <= 0 ? 0 : px(twips); }
    static int toTwips(int pixels) { return pixels * perPixel_; }
    static QRect rect(int left, int top, int width, int height) {
        return QRect(px(left), px(top), length(width), length(height));
    }

private:
    static constexpr int kButtonWidth = 1095;
    static inline int perPixel_ = kDesignedTwipsPerPixel;
};
