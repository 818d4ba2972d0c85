#include "window_logic/shown_table_name.h"

#include "model/texts.h"

namespace kalu::logic {

namespace {

// The German words and phrases of the bundled tables, a phrase before the words it holds.
constexpr const char* kTableWords[] = {
    ToTranslate("Stahl unlegiert"), ToTranslate("Stahl verzinkt"), ToTranslate("Propylenglykol"),
    ToTranslate("Ethylenglykol"),   ToTranslate("Glykol"),         ToTranslate("Wasser"),
    ToTranslate("automatisch"),     ToTranslate("Kupfer"),         ToTranslate("Messing"),
    ToTranslate("Edelstahl"),       ToTranslate("Stahl"),          ToTranslate("Titan"),
};

// A byte that continues a word: a letter, or part of a character beyond ASCII ("ä").
bool InWord(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// `word` stands at `at` in `name` as a whole word.
bool WholeWordAt(std::string_view name, std::size_t at, std::string_view word) {
    if (name.substr(at, word.size()) != word) return false;
    const std::size_t end = at + word.size();
    return (at == 0 || !InWord(name[at - 1])) && (end == name.size() || !InWord(name[end]));
}

}  // namespace

std::string ShownTableName(std::string_view name) {
    if (LanguageInUse() == Language::German) return std::string(name);
    std::string shown;
    std::size_t at = 0;
    while (at < name.size()) {
        const char* found = nullptr;
        if (at == 0 || !InWord(name[at - 1]))
            for (const char* word : kTableWords)
                if (WholeWordAt(name, at, word)) {
                    found = word;
                    break;
                }
        if (found) {
            shown += Tr(found);
            at += std::string_view(found).size();
        } else {
            shown += name[at++];
        }
    }
    return shown;
}

}  // namespace kalu::logic
