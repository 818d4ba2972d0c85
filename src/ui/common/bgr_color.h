#pragma once

#include <QColor>

namespace kalu::ui {

// A colour written &H00BBGGRR&: blue in the high byte, red in the low one.
inline QColor BgrColor(unsigned int bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace kalu::ui
