#pragma once

#include <QRectF>

class QPainter;

namespace kalu::ui {

// The program's symbol: a storage tank with its heating coil on a light-blue square. The main
// window shows it, and the desktop icons are drawn from it (packaging/icons has the same
// drawing as SVG).
void PaintTankSymbol(QPainter& painter, const QRectF& square);

}  // namespace kalu::ui
