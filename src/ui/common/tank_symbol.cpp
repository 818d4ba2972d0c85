#include "ui/common/tank_symbol.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kalu::ui {

void PaintTankSymbol(QPainter& painter, const QRectF& square) {
    painter.fillRect(square, QColor(205, 225, 245));
    const double u = square.width() / 100;  // drawing unit: a hundredth of the square
    const QPointF o = square.topLeft();
    auto at = [&](double x, double y) { return o + QPointF(x * u, y * u); };

    // The tank: a standing cylinder with rounded ends.
    const QRectF tank(at(30, 10), at(70, 90));
    painter.setPen(QPen(QColor(40, 70, 120), 2 * u));
    painter.setBrush(QColor(245, 248, 252));
    painter.drawRoundedRect(tank, 10 * u, 10 * u);

    // The coil: a zig-zag tube in the lower half, red where the hot fluid enters.
    QPainterPath coil;
    coil.moveTo(at(15, 45));
    coil.lineTo(at(38, 45));
    for (int turn = 0; turn < 4; ++turn) {
        const double y = 50 + turn * 8;
        coil.lineTo(at(62, y));
        coil.lineTo(at(38, y + 4));
    }
    coil.lineTo(at(15, 82));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 50, 40), 3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(coil);
}

QImage TankSymbolImage(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTankSymbol(painter, QRectF(0, 0, size, size));
    painter.end();
    return icon;
}

QIcon ProgramIcon() {
    QIcon drawn;
    for (int size : kIconSizes) drawn.addPixmap(QPixmap::fromImage(TankSymbolImage(size)));
    return QIcon::fromTheme(QString::fromLatin1(kDesktopFileName), drawn);
}

}  // namespace kalu::ui
