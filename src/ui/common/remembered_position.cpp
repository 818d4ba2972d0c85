#include "ui/common/remembered_position.h"

#include <QWidget>

#include "ui/common/twips.h"

namespace kalu::ui {

void RestorePosition(QWidget& window, int leftTwips, int topTwips) {
    QPoint at = window.pos();
    if (leftTwips != 0) at.setX(Px(leftTwips));
    if (topTwips != 0) at.setY(Px(topTwips));
    window.move(at);
}

void StorePosition(const QWidget& window, int& leftTwips, int& topTwips) {
    leftTwips = Twips(window.x());
    topTwips = Twips(window.y());
}

}  // namespace kalu::ui
