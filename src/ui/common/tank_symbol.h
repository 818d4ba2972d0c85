#pragma once

#include <QRectF>

class QIcon;
class QImage;
class QPainter;

namespace kalu::ui {

// The program's symbol: a storage tank with its heating coil on a light-blue square. The main
// window shows it, and the desktop icons are drawn from it (packaging/icons has the same
// drawing as SVG).
void PaintTankSymbol(QPainter& painter, const QRectF& square);

// The hicolor sizes the icon is drawn in.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The symbol as an icon image of size × size pixels on a transparent ground.
QImage TankSymbolImage(int size);

// The windows' icon: the desktop theme's icon of the installed program, else the symbol drawn in
// the hicolor sizes.
QIcon ProgramIcon();

// The desktop entry's name, by which docks and Wayland sessions match the windows to it.
inline constexpr const char* kDesktopFileName = "de.vaskotec.kalu32";

}  // namespace kalu::ui
