#include "model/texts.h"

#include <gtest/gtest.h>

#include "model/english/english_texts.h"
#include "test_support.h"

namespace kalu {
namespace {

TEST(Args, PutsEachValueWhereItsPlaceholderStands) {
    struct Case {
        std::string_view text;
        std::initializer_list<std::string_view> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"Datei %1 nicht gefunden", {"/tmp/a.dr"}, "Datei /tmp/a.dr nicht gefunden"},
        {"%2 of %1", {"a", "b"}, "b of a"},
        {"100 %% %1", {"x"}, "100 % x"},
        {"Propylenglykol 30%  20°C", {}, "Propylenglykol 30%  20°C"},
        {"%1%1", {"ab"}, "abab"},
        {"%3 fehlt", {"a"}, "%3 fehlt"},
        {"Wert %1", {"%2"}, "Wert %2"},
        {"Ende %", {}, "Ende %"},
    };
    for (const auto& c : cases) EXPECT_EQ(Args(c.text, c.arguments), c.expected) << c.text;
}

TEST(Tr, GermanIsTheTextItselfAndEnglishComesFromTheCatalogue) {
    // Any entry of the catalogue serves; the parts are filled by each part of the program.
    english::TextPair entry{};
    for (auto part : {english::ModelTexts(), english::CalcTexts(), english::WindowLogicTexts(), english::CliTexts(),
                      english::ReportTexts(), english::AppTexts()})
        for (const auto& pair : part)
            if (!pair.german.empty() && entry.german.empty()) entry = pair;
    if (entry.german.empty()) GTEST_SKIP() << "the catalogue is empty";
    {
        test::LanguageScope german(Language::German);
        EXPECT_EQ(Tr(entry.german), entry.german);
        EXPECT_EQ(TrIn(Language::English, entry.german), entry.english);
    }
    {
        test::LanguageScope english(Language::English);
        EXPECT_EQ(Tr(entry.german), entry.english);
        EXPECT_EQ(TrIn(Language::German, entry.german), entry.german);
        EXPECT_EQ(Tr("kein Eintrag im Katalog"), "kein Eintrag im Katalog");
    }
}

}  // namespace
}  // namespace kalu
