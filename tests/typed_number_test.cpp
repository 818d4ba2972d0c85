#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/typed_number.h"

namespace kalu {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    constexpr LeadingCase cases[] = {
        {"3", 3},          {"  2.5", 2.5},     {"2,5", 2},      {"-7.25 Rohre", -7.25}, {"+4", 4},
        {".5", 0.5},       {"5.", 5},          {"1e3", 1000},   {"2.5E-1x", 0.25},      {"3e", 3},
        {"3e+", 3},        {"", 0},            {"abc", 0},      {"-", 0},               {".", 0},
        {"- 3", 0},        {"\t12", 12},       {"12abc", 12},   {"1.2.3", 1.2},    {"1,5", 1},    {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
    // Many digits and a negative exponent: 1e399, beyond a double, not below it.
    EXPECT_TRUE(std::isinf(LeadingNumber("1" + std::string(400, '0') + "e-1 Rohre")));
    EXPECT_DOUBLE_EQ(LeadingNumber("0." + std::string(400, '0') + "25e402"), 25);
}

TEST(LeadingNumber, AsWrittenInATableNameWithoutExponentAndBlanksWithin) {
    constexpr LeadingCase cases[] = {
        {" 60", 60}, {"6 0", 60}, {"- 1", -1}, {"1e2", 1}, {"r 5", 0}, {"7.5", 7.5}, {"5 -", 5}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text, {.exponent = false, .blanksWithin = true}), c.value) << '"' << c.text << '"';
}

struct TypedCase {
    std::string text;
    std::optional<double> value;
    TypedRefusal refusal = TypedRefusal::None;
};

constexpr auto kUnreadable = TypedRefusal::Unreadable;
constexpr auto kAmbiguous = TypedRefusal::Ambiguous;
constexpr auto kOutOfRange = TypedRefusal::OutOfRange;
constexpr auto kTooPrecise = TypedRefusal::TooPrecise;

const std::string kManyZeros(400, '0');

TEST(CheckTypedNumber, TakesCommaOrPointAndSaysWhyItRefusesEverythingElse) {
    const TypedCase cases[] = {
        {"21,6", 21.6},     {"21.6", 21.6},   {"-3", -3},          {"2e-3", 0.002},     {"1,5E3", 1500},
        {" 7 ", 7},         {"+4", 4},        {",5", 0.5},         {"5.", 5},           {"1,500", 1.5},
        {"0", 0},           {"-0,0", 0},      {"1E+2", 100},       {"\t12", 12},        {"0e99999999999999999999", 0},
        {"1" + kManyZeros + "e-400", 1},      {"0." + kManyZeros + "1e400", 0.1},
        {"", std::nullopt, kUnreadable},      {"  ", std::nullopt, kUnreadable},    {"abc", std::nullopt, kUnreadable},
        {"12abc", std::nullopt, kUnreadable}, {"1.2.3", std::nullopt, kUnreadable}, {"1,2.3", std::nullopt, kUnreadable},
        {"1.500,5", std::nullopt, kUnreadable}, {"-", std::nullopt, kUnreadable},   {".", std::nullopt, kUnreadable},
        {"3e", std::nullopt, kUnreadable},    {"e3", std::nullopt, kUnreadable},    {"- 3", std::nullopt, kUnreadable},
        {"1 000", std::nullopt, kUnreadable}, {"--1", std::nullopt, kUnreadable},
        // Too large or too small for a double, but not zero: never an infinity or zero.
        {"1e999", std::nullopt, kOutOfRange}, {"-1e999", std::nullopt, kOutOfRange},
        {"1e-400", std::nullopt, kOutOfRange}, {"-1e-400", std::nullopt, kOutOfRange},
        {"1e-310", std::nullopt, kOutOfRange},  // a subnormal double holds only a few digits
        {"1" + kManyZeros + "e-1", std::nullopt, kOutOfRange},
        {"1e99999999999999999999999", std::nullopt, kOutOfRange},
        {"1e-99999999999999999999999", std::nullopt, kOutOfRange},
    };
    for (const auto& c : cases) {
        const std::string shown = '"' + c.text.substr(0, 40) + '"';
        const TypedReading<double> read = CheckTypedNumber(c.text);
        EXPECT_EQ(read.refusal, c.value ? TypedRefusal::None : c.refusal) << shown;
        ASSERT_EQ(read.value.has_value(), c.value.has_value()) << shown;
        if (read.value) {
            EXPECT_DOUBLE_EQ(*read.value, *c.value) << shown;
        }
        EXPECT_EQ(ReadTypedNumber(c.text), read.value) << shown;
    }
}

// A German engineer writes 1500 as "1.500"; everyone else reads it as one and a half.
TEST(CheckTypedNumber, RefusesAPointBeforeThreeDigitsAfterOneToThreeWholeDigitsAsAmbiguous) {
    const TypedCase cases[] = {
        {"1.500", std::nullopt, kAmbiguous},   {"12.000", std::nullopt, kAmbiguous}, {"250.000", std::nullopt, kAmbiguous},
        {"-1.500", std::nullopt, kAmbiguous},  {"+999.999", std::nullopt, kAmbiguous}, {" 1.250\t", std::nullopt, kAmbiguous},
        {"01.500", std::nullopt, kAmbiguous},
        // Not of that form: a zero whole part, another number of decimals or whole digits, the
        // comma, an exponent.
        {"0.500", 0.5},    {"000.500", 0.5},  {"1.5", 1.5},         {"1.50", 1.5},       {"1.5000", 1.5},
        {"1,500", 1.5},    {"1500", 1500},    {"1000.500", 1000.5}, {".500", 0.5},       {"1.500e0", 1.5},
        {"1.500E3", 1500},
    };
    for (const auto& c : cases) {
        const TypedReading<double> read = CheckTypedNumber(c.text);
        EXPECT_EQ(read.refusal, c.value ? TypedRefusal::None : c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(CheckTypedSingle(c.text).refusal, read.refusal) << '"' << c.text << '"';
    }
}

TEST(CheckTypedSingle, RefusesNumbersBeyondANormalSingleAndDigitsItCannotHold) {
    const TypedCase cases[] = {
        {"1e30", 1e30f},   {"-1e38", -1e38f}, {"3.402823e38", 3.402823e38f}, {"1.2e-38", 1.2e-38f}, {"0", 0},
        {"0e-50", 0},      {"21,6", 21.6f},   {"0.1", 0.1f},                 {"16777216", 16777216.0f},
        {"16777218", 16777218.0f},            {"0.12345678", 0.12345678f},   {"8388607.5", 8388607.5f},
        // More digits than any single holds: held to half a unit in the eighth.
        {"3.1415927", 3.1415927f}, {"123456789", 123456789.0f}, {"15.40129845", 15.40129845f},
        {"16777216.5", 16777216.0f}, {"402423,88", 402423.875f},  // half a unit off, the most allowed
        {"x", std::nullopt, kUnreadable},     {"1.500", std::nullopt, kAmbiguous},
        {"1e39", std::nullopt, kOutOfRange},  {"-4e38", std::nullopt, kOutOfRange},
        {"3.4028235e38", 3.4028235e38f}, {"3.4028236e38", std::nullopt, kOutOfRange},
        {"1e-39", std::nullopt, kOutOfRange},
        {"1e-45", std::nullopt, kOutOfRange}, {"1e-50", std::nullopt, kOutOfRange}, {"-1e-50", std::nullopt, kOutOfRange},
        {"1" + kManyZeros + "e-1", std::nullopt, kOutOfRange},
        // The nearest single changes a digit typed: 16777216, 16777220, 1234.5677, 8589973504.
        {"16777217", std::nullopt, kTooPrecise},   {"16777219", std::nullopt, kTooPrecise},
        {"1234.5678", std::nullopt, kTooPrecise},  {"8589973000", std::nullopt, kTooPrecise},
        {"9.87654321", std::nullopt, kTooPrecise}, {"3.14159265358979", std::nullopt, kTooPrecise},
    };
    for (const auto& c : cases) {
        const std::string shown = '"' + c.text.substr(0, 40) + '"';
        const TypedReading<Single> read = CheckTypedSingle(c.text);
        EXPECT_EQ(read.refusal, c.value ? TypedRefusal::None : c.refusal) << shown;
        EXPECT_EQ(read.value, c.value ? std::optional<Single>(static_cast<Single>(*c.value)) : std::nullopt) << shown;
        EXPECT_EQ(ReadTypedSingle(c.text), read.value) << shown;
    }
}

struct RefusalCase {
    TypedRefusal refusal;
    const char* box;
    const char* typed;
    const char* text;
};

TEST(RefusalText, NamesTheBoxOrShowsTheTextAsTypedWithWhatItCouldMean) {
    const RefusalCase cases[] = {
        {TypedRefusal::None, "Di", "21,6", ""},
        {kUnreadable, "Di", "21,6mm", "Eingabe nicht lesbar: Di"},
        {kAmbiguous, "Ae,tot", "1.500", "Eingabe mehrdeutig: 1.500 (1500 oder 1,5?)"},
        {kAmbiguous, "V", " 12.000 ", "Eingabe mehrdeutig: 12.000 (12000 oder 12?)"},
        {kAmbiguous, "T1,in", "-250.250", "Eingabe mehrdeutig: -250.250 (-250250 oder -250,25?)"},
        {kAmbiguous, "qm,1", "01.010", "Eingabe mehrdeutig: 01.010 (1010 oder 1,01?)"},
        {kOutOfRange, "Ae,tot", "1e-50", "Eingabe außerhalb des Zahlenbereichs: Ae,tot"},
        {kTooPrecise, "qm,1", "16777217", "Eingabe zu genau für qm,1, speicherbar ist 16777216"},
        {kTooPrecise, "T1,in", "1234,5678", "Eingabe zu genau für T1,in, speicherbar ist 1234,5677"},
        {kTooPrecise, "T1,in", "1234.5678", "Eingabe zu genau für T1,in, speicherbar ist 1234,5677"},
        {kTooPrecise, "T1,in", "3.1050001", "Eingabe zu genau für T1,in, speicherbar ist 3,105"},
        {kTooPrecise, "Di", "3,14159265358979", "Eingabe zu genau für Di, speicherbar ist 3,1415927"},
    };
    for (const RefusalCase& c : cases) EXPECT_EQ(RefusalText(c.refusal, c.box, c.typed), c.text) << c.typed;
}

// The value a "too precise" refusal offers is one the field takes as it is written.
TEST(RefusalText, OffersAValueTheFieldTakes) {
    for (const char* typed : {"16777217", "1234.5678", "8589973000", "9.87654321", "3.4028234e38", "3.14159265358979",
                              "-0.987654321", "3.105000070", "402423,86"}) {
        ASSERT_EQ(CheckTypedSingle(typed).refusal, kTooPrecise) << typed;
        const std::string text = RefusalText(kTooPrecise, "x", typed);
        const std::string offered = text.substr(text.rfind(' ') + 1);
        EXPECT_TRUE(CheckTypedSingle(offered).value) << typed << " -> " << offered;
    }
}

// With a decimal point the value offered is one the field takes as well: "999.875" would be
// refused as ambiguous, so a zero more is offered.
TEST(RefusalText, OffersWithAPointAValueTheFieldTakes) {
    for (const char* typed : {"999.87501", "16777217", "1234.5678", "3.14159265358979", "-0.987654321", "402423,86"}) {
        ASSERT_EQ(CheckTypedSingle(typed).refusal, kTooPrecise) << typed;
        const std::string text = RefusalText(kTooPrecise, "x", typed, '.');
        const std::string offered = text.substr(text.rfind(' ') + 1);
        EXPECT_EQ(offered.find(','), std::string::npos) << offered;
        EXPECT_TRUE(CheckTypedSingle(offered).value) << typed << " -> " << offered;
    }
    EXPECT_EQ(RefusalText(kTooPrecise, "T1,in", "999.87501", '.'), "Eingabe zu genau für T1,in, speicherbar ist 999.8750");
    EXPECT_EQ(RefusalText(kTooPrecise, "T1,in", "999.87501"), "Eingabe zu genau für T1,in, speicherbar ist 999,875");
}

struct TubeCase {
    std::string text;
    std::optional<Int16> count;
};

TEST(TubeCountFromText, RoundsHalvesToEvenAndRefusesTheWholeTextOutsideItsRange) {
    const TubeCase cases[] = {
        {"3", 3},            {"2.5", 2},           {"3.5", 4},            {"3,5", 4},    {"2,5", 2},
        {"1", 1},            {"0,6", 1},           {"31999.4", 31999},    {"31999", 31999},  {"1,500", 2},
        {"", std::nullopt},  {"x", std::nullopt},  {"3x", std::nullopt},  {"0", std::nullopt},
        {"0.4", std::nullopt}, {"-2", std::nullopt}, {"31999.6", std::nullopt}, {"32000", std::nullopt},
        {"40000", std::nullopt}, {"1e999", std::nullopt}, {"1.500", std::nullopt}, {"1e-50", std::nullopt},
        {"1" + kManyZeros + "e-1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TubeCountFromText(c.text), c.count) << '"' << c.text.substr(0, 40) << '"';
}

TEST(SlotNumberFromText, RoundsHalvesToEvenWithin16Bits) {
    const TubeCase cases[] = {
        {"8.5", 8},   {"9.5", 10},  {"12abc", 12},     {"abc", 0},        {"0", 0},           {"51", 51},
        {" \t7", 7}, {"-3", -3},   {"32767", 32767},  {"32767.5", std::nullopt}, {"-32768.4", -32768},
        {"40000", std::nullopt},    {"1e999", std::nullopt}, {"1.5", 2},  {"1.500", std::nullopt},
        {" 1.500 WT", std::nullopt}, {"1" + kManyZeros + "e-1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotNumberFromText(c.text), c.count) << '"' << c.text.substr(0, 40) << '"';
}

}  // namespace
}  // namespace kalu
