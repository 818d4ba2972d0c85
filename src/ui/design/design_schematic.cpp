#include "ui/design/design_schematic.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/common/bgr_color.h"
#include "ui/common/twips.h"

namespace kalu::ui {

namespace {

QPointF At(int x, int y) { return QPointF(x / double(kTwipsPerPixel), y / double(kTwipsPerPixel)); }

void Line(QPainter& p, int x1, int y1, int x2, int y2) { p.drawLine(At(x1, y1), At(x2, y2)); }

// A filled arrow head with its tip at (x, y), pointing along (dx, dy).
void ArrowHead(QPainter& p, int x, int y, int dx, int dy, int length) {
    const int side = length / 2;
    QPainterPath head;
    head.moveTo(At(x, y));
    head.lineTo(At(x - dx * length - dy * side, y - dy * length - dx * side));
    head.lineTo(At(x - dx * length + dy * side, y - dy * length + dx * side));
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

DesignSchematic::DesignSchematic(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("schematic"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DesignSchematic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);

    p.setPen(QPen(Qt::black, 1));
    for (int y : {2040, 3600, 8280, 9000}) Line(p, 480, y, 11400, y);
    p.setPen(QPen(Qt::white, 1));
    for (int x : {2640, 4920, 7200, 9480}) Line(p, x, 3600, x, 8280);

    // The tank: a light grey box with its frame.
    p.fillRect(QRectF(At(5160, 4560), At(5160 + 1815, 4560 + 1695)), BgrColor(0x00E0E0E0));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(At(5160, 4560), At(5160 + 1815, 4560 + 1695)));

    // The coil, its connections and the flow arrows.
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF coil[] = {At(5400, 4920), At(6720, 5160), At(5400, 5400), At(6720, 5640), At(5400, 5880)};
    p.drawPolyline(coil, 5);
    p.setPen(QPen(Qt::black, 2));
    Line(p, 4560, 4920, 5400, 4920);
    ArrowHead(p, 5040, 4920, 1, 0, 120);
    Line(p, 4560, 5880, 5400, 5880);
    ArrowHead(p, 4920, 5880, -1, 0, 120);
    Line(p, 6120, 4680, 6120, 4320);
    ArrowHead(p, 6120, 4320, 0, -1, 120);
    Line(p, 6120, 6360, 6120, 6000);
    ArrowHead(p, 6120, 6000, 0, -1, 120);

    // Thin connections from the tank to the fluid-2 fields, each with a dot at the tank.
    p.setPen(QPen(Qt::black, 1));
    for (int y : {4920, 5880}) {
        Line(p, 6480, y, 7320, y);
        p.setBrush(Qt::black);
        p.drawEllipse(At(6480, y), 3, 3);
    }
}

}  // namespace kalu::ui
