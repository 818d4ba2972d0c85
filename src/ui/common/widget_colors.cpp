#include "ui/common/widget_colors.h"

#include <QWidget>

namespace kalu::ui {

void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) palette.setColor(group, role, color);
    widget->setPalette(palette);
}

void PaintBackground(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    SetRoleColor(widget, QPalette::Window, color);
}

}  // namespace kalu::ui
