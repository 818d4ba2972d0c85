// Where a window opens on a small screen: its size where it fits, else the free area with its
// frame, and a remembered place moved onto the screen.
#include <gtest/gtest.h>

#include "window_logic/screen_fit.h"

namespace kalu::logic {
namespace {

// A 1366 x 768 laptop with a 38 px panel at the top; openbox's frame.
constexpr ScreenRect kLaptop{0, 38, 1366, 730};
constexpr FrameMargins kFrame{1, 22, 1, 4};

TEST(FitIntoArea, KeepsWhatFitsAndShrinksWhatDoesNot) {
    struct Case {
        const char* name;
        ScreenRect window;
        bool placed;
        ScreenRect expected;
        bool shrunk;
    };
    const Case cases[] = {
        {"main window fits", {100, 100, 784, 576}, false, {100, 100, 784, 576}, false},
        {"design window too tall", {0, 0, 784, 721}, false, {0, 0, 784, 730 - 22 - 4}, true},
        {"too wide and too tall", {0, 0, 1600, 900}, false, {0, 0, 1366 - 2, 730 - 26}, true},
        {"exactly fits with its frame", {0, 0, 1364, 704}, false, {0, 0, 1364, 704}, false},
        {"remembered below the screen", {200, 900, 784, 400}, true, {200, 768 - 4 - 400, 784, 400}, false},
        {"remembered under the panel", {200, 10, 784, 400}, true, {200, 38 + 22, 784, 400}, false},
        {"remembered on a screen to the left", {-1500, 100, 784, 400}, true, {0, 100, 784, 400}, false},
        {"remembered at the left edge", {0, 100, 784, 400}, true, {0, 100, 784, 400}, false},
        {"remembered and too tall", {300, 300, 784, 721}, true, {300, 38 + 22, 784, 704}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit fit = FitIntoArea(c.window, kFrame, kLaptop, c.placed);
        EXPECT_EQ(fit.window, c.expected) << fit.window.left << "," << fit.window.top << " " << fit.window.width << "x"
                                         << fit.window.height;
        EXPECT_EQ(fit.shrunk, c.shrunk);
    }
}

TEST(FitIntoArea, AScreenSmallerThanTheFrameLeavesAPixel) {
    const WindowFit fit = FitIntoArea({0, 0, 500, 500}, kFrame, {0, 0, 10, 20}, true);
    EXPECT_EQ(fit.window.width, 8);
    EXPECT_EQ(fit.window.height, 1);
    EXPECT_TRUE(fit.shrunk);
}

}  // namespace
}  // namespace kalu::logic
