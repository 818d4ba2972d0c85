#pragma once

#include <QString>
#include <QStringList>

#include "model/project.h"

namespace kalu::ui {

// The two heading lines above the list, 102 characters each.
QString OverviewHeading();
QString OverviewUnits();

// One list line of 102 characters, column for column under the headings: number, mark of an
// incomplete calculation ("-") or of design warnings ("!"), designation, surface,
// tubes x Di x De, temperatures, kg/h, kW, kPa, m³.
QString OverviewLine(const HeatExchanger& slot, Int16 number, char separator);

// The lines of every listed slot in ascending order; " 1" alone when none is listed, so slot 1
// of an empty project can be chosen.
QStringList OverviewLines(const Project& project, char separator);

// The slot a list line stands for: its first two characters read as a number; 0 for no line.
Int16 SlotOfLine(const QString& line);

}  // namespace kalu::ui
