#include <gtest/gtest.h>

#include "model/text_codec.h"

namespace kalu {
namespace {

TEST(TextCodec, ReadsUtf8AsItIsAndWindows1252Otherwise) {
    EXPECT_EQ(DecodeFileText("Wasser  60\xC2\xB0" "C"), "Wasser  60°C");
    EXPECT_EQ(DecodeFileText("Wasser  60\xB0" "C"), "Wasser  60°C");
    EXPECT_EQ(DecodeFileText("W\xE4rme \x80 \x84x\x93"), "Wärme € „x“");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF" "abc"), "abc");
    // Bytes the code page leaves undefined still come through.
    EXPECT_EQ(EncodeFileText(DecodeFileText("\x81\x8D\xFF")), "\x81\x8D\xFF");
}

TEST(TextCodec, WritesWindows1252WhenEverythingFitsElseUtf8) {
    EXPECT_EQ(EncodeFileText("Wärmeübertrager 60°C €"), "W\xE4rme\xFC" "bertrager 60\xB0" "C \x80");
    EXPECT_EQ(EncodeFileText("plain"), "plain");
    EXPECT_EQ(EncodeFileText("Wärme Δt"), "Wärme Δt");
}

TEST(TextCodec, RejectsBrokenUtf8) {
    EXPECT_TRUE(IsValidUtf8("Δ°"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));      // cut short
}

}  // namespace
}  // namespace kalu
