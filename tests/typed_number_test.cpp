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
        {"- 3", 0},        {"\t12", 12},       {"12abc", 12},   {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
}

struct TubeCase {
    const char* text;
    std::optional<Int16> count;
};

TEST(TubeCountFromText, RoundsHalvesToEvenBelow32000) {
    const TubeCase cases[] = {
        {"3", 3},      {"2.5", 2},         {"3.5", 4},          {"2,5", 2},     {"-2.5", -2},
        {"", 0},       {"x", 0},           {"31999.4", 31999},  {"31999.6", 32000},
        {"-31999.9", -32000}, {"32000", std::nullopt}, {"40000", std::nullopt}, {"-32000", std::nullopt},
        {"1e999", std::nullopt},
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
