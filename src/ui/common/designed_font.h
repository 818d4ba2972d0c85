#pragma once

#include <QFont>
#include <QString>

namespace kalu::ui {

// The installed family that stands in for a designed one with the same metrics:
// "Courier New" -> Liberation Mono, "Calibri" -> Carlito, "MS Sans Serif" and "System" ->
// Liberation Sans, "Lucida Console" -> DejaVu Sans Mono. Other names stay as they are.
QString InstalledFamily(const QString& designedFamily);

// The font of a control as designed: family, size in points, bold.
QFont DesignedFont(const QString& designedFamily, double points, bool bold = false);

}  // namespace kalu::ui
