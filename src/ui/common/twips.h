#pragma once

#include <QRect>
#include <QSize>

namespace kalu::ui {

// Window positions and sizes are designed in twips: 1440 per inch, 15 per pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline QSize TwipsSize(int width, int height) { return QSize(Px(width), Px(height)); }

}  // namespace kalu::ui
