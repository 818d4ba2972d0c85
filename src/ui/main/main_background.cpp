/*
 * Paints the main window's fixed background: white, a tank symbol in a square near the top left,
 * and a large pale word to its right.
 */
#include "ui/main/main_background.h"

#include <QPainter>

#include "ui/common/designed_font.h"
#include "ui/common/tank_symbol.h"
#include "ui/common/twips.h"

namespace kalu::ui {

MainBackground::MainBackground(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBackground"));
    // Mouse events pass through to the controls above it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MainBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // The square is 2100 units wide and 240 from the corner; the word starts 360 to its right.
    const QRectF square(Px(240), Px(240), Px(2100), Px(2100));
    PaintTankSymbol(painter, square);
    painter.setPen(QColor(222, 230, 242));
    painter.setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 60, true));
    painter.drawText(QRectF(square.right() + Px(360), square.top(), Px(8000), square.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("vaskotec"));
}

}  // namespace kalu::ui
