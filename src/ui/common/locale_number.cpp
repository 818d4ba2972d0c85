#include "ui/common/locale_number.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace kalu::ui {

char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? static_cast<char>(point.at(0).unicode()) : '.';
}

Single LocaleSingleOrZero(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<Single>::max()) return 0;
    return static_cast<Single>(value);
}

}  // namespace kalu::ui
