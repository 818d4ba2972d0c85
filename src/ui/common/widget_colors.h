#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kalu::ui {

// Sets one colour role of a widget for every state (active, inactive, disabled).
void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Fills the widget's background with a colour of its own (labels are transparent otherwise).
void PaintBackground(QWidget* widget, const QColor& color);

}  // namespace kalu::ui
