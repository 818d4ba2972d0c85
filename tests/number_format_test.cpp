#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "model/item_reader.h"
#include "model/number_format.h"

namespace kalu {
namespace {

struct FixedCase {
    float value;
    Int16 width;
    Int16 decimals;
    const char* expected;  // with "." as separator
};

// The examples of the display rules, plus the thresholds on either side.
constexpr FixedCase kFixedCases[] = {
    {3.14159f, 8, 3, "   3.142"},
    {12345.678f, 8, 3, "12345.68"},
    {9999.998f, 8, 3, "9999.998"},
    {9999.9995f, 8, 3, "10000.00"},
    {9999.999f, 8, 3, "10000.00"},  // the threshold rounded to single is this very value
    {-999.9996f, 8, 3, "-1000.00"},
    {-999.9990f, 8, 3, "-999.999"},
    {114.3f, 4, 1, " 114"},
    {99.94f, 4, 1, "99.9"},
    {99.96f, 4, 1, " 100"},
    {5.0f, 2, 0, " 5"},
    {99.4f, 2, 0, "99"},
    {99.5f, 2, 0, "##"},
    {-9.4f, 2, 0, "-9"},
    {-9.6f, 2, 0, "##"},
    {12345678.0f, 7, 0, "#######"},
    {0.049f, 5, 1, "  0.0"},
    {0.0f, 8, 3, "   0.000"},
    {-0.0004f, 8, 3, "   0.000"},
    {1234.5f, 7, 4, "1234.50"},
    {-1.5f, 4, 2, "-1.5"},
    {123.456f, 10, 4, "  123.4560"},
    {1.0f, 1, 0, "1"},
    {2.5f, 3, 0, "  3"},
    {-2.5f, 3, 0, " -3"},
    {0.125f, 5, 2, " 0.13"},
    {-0.125f, 5, 2, "-0.13"},
    {10.0f, 1, 0, "#"},
};

TEST(FormatFixed, ExamplesWithPeriodAndComma) {
    for (const auto& c : kFixedCases) {
        SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " width " + std::to_string(c.width) +
                     " decimals " + std::to_string(c.decimals));
        const std::string withPeriod = FormatFixed(c.value, c.width, c.decimals, '.');
        EXPECT_EQ(withPeriod, c.expected);
        EXPECT_EQ(withPeriod.size(), static_cast<std::size_t>(c.width));
        std::string withComma = c.expected;
        for (char& ch : withComma)
            if (ch == '.') ch = ',';
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals, ','), withComma);
    }
}

TEST(FormatFixed, NonFiniteValuesShowHashes) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::infinity(), 6, 2), "######");
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::quiet_NaN(), 3, 0), "###");
    EXPECT_EQ(FormatFixed(3e38f, 12, 0), "##########");
}

TEST(MaxMin, TwoAndThreeArguments) {
    EXPECT_EQ(MaxOf(-3, 0), 0.0f);
    EXPECT_EQ(MinOf(-3, 0), -3.0f);
    EXPECT_EQ(MaxOf(1, 5, 3), 5.0f);
    EXPECT_EQ(MinOf(4, 2, 3), 2.0f);
    EXPECT_EQ(MaxOf(1, 2, 7), 7.0f);
    EXPECT_EQ(MinOf(4, 2, -8), -8.0f);
}

struct PlainCase {
    float value;
    const char* expected;
};

TEST(PlainText, ShortestTextWithAtMostSevenDigits) {
    constexpr PlainCase cases[] = {
        {0.0f, "0"},
        {0.5f, "0,5"},
        {-0.5f, "-0,5"},
        {0.1f, "0,1"},
        {21.6f, "21,6"},
        {983.2f, "983,2"},
        {1800.0f, "1800"},
        {0.0001f, "0,0001"},
        {0.00001f, "1E-05"},
        {0.000467f, "0,000467"},
        {1234567.0f, "1234567"},
        {10000000.0f, "1E+07"},
        {15000000.0f, "1,5E+07"},
        {12345678.0f, "1,234568E+07"},
        {1.0f / 3.0f, "0,3333333"},
        {0.2f / 3.6f, "0,05555556"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(PlainText(c.value, ','), c.expected);
    }
    EXPECT_EQ(PlainText(21.6f, '.'), "21.6");
}

// Rounded results are doubles and show with up to fifteen digits: 123456.78 keeps its cents.
TEST(PlainText, DoublesShowFifteenDigits) {
    EXPECT_EQ(PlainTextDouble(RoundTo2(45.678f), ','), "45,68");
    EXPECT_EQ(PlainTextDouble(RoundTo2(123456.78), ','), "123456,78");
    EXPECT_EQ(PlainTextDouble(RoundWhole(0.1f * 3600.0), ','), "360");
    EXPECT_EQ(PlainTextDouble(RoundTo2(-3.005), '.'), "-3");
    EXPECT_EQ(PlainTextDouble(12345678901234.0, '.'), "12345678901234");
    EXPECT_EQ(PlainTextDouble(1e15, '.'), "1E+15");
    EXPECT_EQ(PlainTextDouble(0.0, ','), "0");
}

TEST(FileNumberText, Forms) {
    EXPECT_EQ(FileNumberText(0.5f), "0.5");
    EXPECT_EQ(FileNumberText(-0.5f), "-0.5");
    EXPECT_EQ(FileNumberText(1e-5f), "1E-05");
    EXPECT_EQ(FileNumberText(1.5e7f), "1.5E+07");
    EXPECT_EQ(FileNumberText(123456.789f), "123456.79");
    EXPECT_EQ(FileNumberText(0.2f / 3.6f), "0.05555556");
    EXPECT_EQ(FileNumberText(16777217.0f), "1.6777216E+07");
    EXPECT_EQ(FileNumberText(123456789.0f), "1.2345679E+08");
}

// Every single value written to a file must read back bit for bit.
TEST(FileNumberText, ReadsBackToTheSameSingle) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 200000) {
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value)) continue;
        ++checked;
        const std::string text = FileNumberText(value);
        float back = 0;
        bool overflow = false;
        ASSERT_TRUE(ItemReader::ParseSingle(text, back, overflow)) << text;
        if (value == 0) {
            EXPECT_EQ(back, 0.0f);
        } else {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
        }
    }
}

TEST(Rounding, TwoDecimalsAndWhole) {
    EXPECT_DOUBLE_EQ(RoundTo2(52.344), 52.34);
    EXPECT_DOUBLE_EQ(RoundTo2(52.346), 52.35);
    EXPECT_DOUBLE_EQ(RoundTo2(-1.004), -1.0);
    EXPECT_EQ(PlainText(static_cast<float>(RoundTo2(51.7899f)), ','), "51,79");
    EXPECT_EQ(RoundWhole(64.9), 65.0);
    EXPECT_EQ(RoundWhole(64.5), 65.0);
    EXPECT_EQ(RoundWhole(-2.5), -2.0);
    EXPECT_EQ(RoundWhole(719.4999), 719.0);
}

TEST(DateAndTime, Forms) {
    const std::string date = TodayText();
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '.');
    EXPECT_EQ(date[5], '.');
    const std::string time = TimeOfDayText();
    ASSERT_EQ(time.size(), 5u);
    EXPECT_EQ(time[2], ':');
}

}  // namespace
}  // namespace kalu
