#include "model/texts.h"

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/english/english_texts.h"

namespace kalu {

namespace {

std::atomic<Language> languageInUse{Language::German};

const std::unordered_map<std::string_view, std::string_view>& EnglishCatalogue() {
    static const auto catalogue = [] {
        std::unordered_map<std::string_view, std::string_view> map;
        for (auto part : {english::ModelTexts(), english::CalcTexts(), english::WindowLogicTexts(),
                          english::CliTexts(), english::ReportTexts(), english::AppTexts()})
            for (const auto& pair : part)
                if (!pair.german.empty()) map.emplace(pair.german, pair.english);
        return map;
    }();
    return catalogue;
}

}  // namespace

void UseLanguage(Language language) { languageInUse = language; }

Language LanguageInUse() { return languageInUse; }

std::string_view TrIn(Language language, std::string_view german) {
    if (language == Language::German) return german;
    const auto& catalogue = EnglishCatalogue();
    const auto found = catalogue.find(german);
    return found == catalogue.end() ? german : found->second;
}

std::string_view Tr(std::string_view german) { return TrIn(languageInUse, german); }

std::string Args(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
                result += values[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace kalu
