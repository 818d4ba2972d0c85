#include "ui/common/designed_font.h"

#include <array>
#include <utility>

namespace kalu::ui {

QString InstalledFamily(const QString& designedFamily) {
    static const std::array<std::pair<const char*, const char*>, 5> kMetricTwins = {{
        {"Courier New", "Liberation Mono"},
        {"Calibri", "Carlito"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Lucida Console", "DejaVu Sans Mono"},
    }};
    for (const auto& [designed, installed] : kMetricTwins)
        if (designedFamily.compare(QLatin1String(designed), Qt::CaseInsensitive) == 0) return QString::fromLatin1(installed);
    return designedFamily;
}

QFont DesignedFont(const QString& designedFamily, double points, bool bold) {
    QFont font(InstalledFamily(designedFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    if (font.family().contains(QLatin1String("Mono"))) font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace kalu::ui
