#include <gtest/gtest.h>

#include <cmath>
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
}

TEST(LeadingNumber, AsWrittenInATableNameWithoutExponentAndBlanksWithin) {
    constexpr LeadingCase cases[] = {
        {" 60", 60}, {"6 0", 60}, {"- 1", -1}, {"1e2", 1}, {"r 5", 0}, {"7.5", 7.5}, {"5 -", 5}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text, {.exponent = false, .blanksWithin = true}), c.value) << '"' << c.text << '"';
}

struct TypedCase {
    const char* text;
    std::optional<double> value;
};

TEST(ReadTypedNumber, TakesCommaOrPointAndRefusesEverythingElse) {
    const TypedCase cases[] = {
        {"21,6", 21.6},     {"21.6", 21.6},   {"-3", -3},          {"2e-3", 0.002},     {"1,5E3", 1500},
        {" 7 ", 7},         {"+4", 4},        {",5", 0.5},         {"5.", 5},           {"1.500", 1.5},
        {"1,500", 1.5},     {"0", 0},         {"-0,0", 0},         {"1E+2", 100},       {"\t12", 12},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1,2.3", std::nullopt}, {"1.500,5", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt},  {"3e", std::nullopt}, {"e3", std::nullopt}, {"- 3", std::nullopt},
        {"1 000", std::nullopt}, {"1e999", std::nullopt}, {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = ReadTypedNumber(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(ReadTypedNumber("1e-400"), 0.0);  // below a double's range: zero, as typed
}

TEST(ReadTypedSingle, RefusesNumbersBeyondASingle) {
    EXPECT_EQ(ReadTypedSingle("1e30"), 1e30f);
    EXPECT_EQ(ReadTypedSingle("-1e38"), -1e38f);
    EXPECT_GT(*ReadTypedSingle("1e-45"), 0.0f);  // the smallest single, not zero
    EXPECT_EQ(ReadTypedSingle("1e39"), std::nullopt);
    EXPECT_EQ(ReadTypedSingle("-4e38"), std::nullopt);
    EXPECT_EQ(ReadTypedSingle("x"), std::nullopt);
}

struct TubeCase {
    const char* text;
    std::optional<Int16> count;
};

TEST(TubeCountFromText, RoundsHalvesToEvenAndRefusesTheWholeTextOutsideItsRange) {
    const TubeCase cases[] = {
        {"3", 3},            {"2.5", 2},           {"3.5", 4},            {"3,5", 4},    {"2,5", 2},
        {"1", 1},            {"0,6", 1},           {"31999.4", 31999},    {"31999", 31999},
        {"", std::nullopt},  {"x", std::nullopt},  {"3x", std::nullopt},  {"0", std::nullopt},
        {"0.4", std::nullopt}, {"-2", std::nullopt}, {"31999.6", std::nullopt}, {"32000", std::nullopt},
        {"40000", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TubeCountFromText(c.text), c.count) << '"' << c.text << '"';
}

TEST(SlotNumberFromText, RoundsHalvesToEvenWithin16Bits) {
    const TubeCase cases[] = {
        {"8.5", 8},   {"9.5", 10},  {"12abc", 12},     {"abc", 0},        {"0", 0},           {"51", 51},
        {" \t7", 7}, {"-3", -3},   {"32767", 32767},  {"32767.5", std::nullopt}, {"-32768.4", -32768},
        {"40000", std::nullopt},    {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotNumberFromText(c.text), c.count) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kalu
