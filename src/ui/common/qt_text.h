#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "model/texts.h"

namespace kalu::ui {

// The project keeps its texts as UTF-8.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string U(const QString& text) { return text.toStdString(); }

// A text of the core's tables (German, its identity) in the language in use (model/texts.h).
inline QString CoreText(std::string_view german) {
    const std::string_view text = Tr(german);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kalu::ui
