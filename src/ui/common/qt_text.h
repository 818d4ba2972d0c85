#pragma once

#include <QString>
#include <string>

namespace kalu::ui {

// The project keeps its texts as UTF-8.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string U(const QString& text) { return text.toStdString(); }

}  // namespace kalu::ui
