#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

namespace kalu::ui {

// A label with its control name at its designed place (a rectangle from TwipsRect).
inline QLabel* PlacedLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

}  // namespace kalu::ui
