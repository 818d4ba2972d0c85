#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/language.h"

namespace kalu {

// The program's texts by identity. A text's identity is its German wording, which is the
// program's own and is shown unchanged in German; the English catalogue (model/english/) gives
// the English wording of each. Placeholders %1 .. %9 stand where a text takes values, so that
// each language puts them where its sentence needs them.

// Chooses the language of every text from now on; set once at start, German until then.
void UseLanguage(Language language);
Language LanguageInUse();

// The text in the language in use. A German text without an English entry stays German, which
// the catalogue test reports.
std::string_view Tr(std::string_view german);

// The text in the given language, whatever the language in use.
std::string_view TrIn(Language language, std::string_view german);

// Marks a text for the catalogue where it is kept in a constant and translated where it is used
// (Tr(constant)).
constexpr const char* ToTranslate(const char* german) { return german; }

// `text` with %1 .. %9 replaced by the arguments in that order; "%%" gives "%". A placeholder
// without its argument stays as it is.
std::string Args(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace kalu
