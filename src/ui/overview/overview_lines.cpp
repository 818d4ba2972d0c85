/*
 * Builds the fixed-width text lines of the heat exchanger overview: two constant heading lines,
 * and one line per slot in use with figures in the caller's decimal separator, set under the
 * headings' columns. OverviewLines walks the slots and calls OverviewLine for each one. SlotOfLine
 * reads a slot number back from a line's first two characters.
 */
#include "ui/overview/overview_lines.h"

#include <cmath>

#include "calc/design_warnings.h"
#include "model/number_format.h"
#include "model/typed_number.h"
#include "ui/common/qt_text.h"

namespace kalu::ui {

namespace {

// Designations are padded or cut to this many characters, so the figures after them keep their
// columns.
constexpr int kDesignationWidth = 35;

}  // namespace

QString OverviewHeading() {
    return QStringLiteral("     Wärmeübertrager                   Ae,tot   Rohr.....     T1...  T2...   qm,1     Ø     dp      V ");
}

QString OverviewUnits() {
    return QStringLiteral("                                           m2                    °C     °C   kg/h     kW    kPa     m3");
}

QString OverviewLine(const HeatExchanger& s, Int16 number, char separator) {
    const auto fixed = [separator](Single value, Int16 width, Int16 decimals) {
        return Q(FormatFixed(value, width, decimals, separator));
    };
    // The widths used here add up to 102: 2 for the number, 3 for the mark, 35 for the
    // designation, then the figures.
    QString line = fixed(number, 2, 0);
    // " - " an incomplete calculation, " ! " a complete one with design warnings.
    const bool warned = s.Status == kTrue && !calc::DesignWarnings(s).empty();
    line += s.Status != kTrue ? QStringLiteral(" - ") : warned ? QStringLiteral(" ! ") : QStringLiteral("   ");
    line += Q(s.Tsbez).leftJustified(kDesignationWidth, QLatin1Char(' '), true);
    line += fixed(s.Aetot, 5, 1) + fixed(s.Par, 3, 0) + QLatin1Char('x') + fixed(s.Dia, 5, 1) + QLatin1Char('x') +
            fixed(s.De, 4, 1);
    line += fixed(s.T11, 5, 0) + QLatin1Char('/') + fixed(s.T12, 2, 0);
    line += fixed(s.T21, 4, 0) + QLatin1Char('/') + fixed(s.T22, 2, 0);
    // Mass flow is multiplied by 3600 for kg/h, and heat flow and pressure drop are divided by
    // 1000 for the kW and kPa columns.
    line += fixed(s.Qm1 * 3600.0f, 7, 0) + fixed(s.Phi / 1000.0f, 7, 1) + fixed(s.Dp / 1000.0f, 7, 1) +
            fixed(s.Vtot, 7, 2);
    return line;
}

QStringList OverviewLines(const Project& project, char separator) {
    QStringList lines;
    for (Int16 n = 1; n <= kMaxSlot; ++n) {
        const HeatExchanger& slot = project.slots[static_cast<std::size_t>(n)];
        if (IsInUse(slot)) lines << OverviewLine(slot, n, separator);
    }
    if (lines.isEmpty()) lines << Q(FormatFixed(1, 2, 0));
    return lines;
}

Int16 SlotOfLine(const QString& line) {
    return SlotNumberFromText(U(line.left(2))).value_or(0);
}

}  // namespace kalu::ui
