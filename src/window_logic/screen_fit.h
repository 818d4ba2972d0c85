#pragma once

// Where a window opens so that it lies wholly on its screen: small screens (a 1366 x 768 laptop
// with a panel) cannot show every window at its designed size. Pixels, screen coordinates.
namespace kalu::logic {

struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The frame the window manager draws around a window: title bar and borders.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowFit {
    ScreenRect window;      // the window without its frame
    bool shrunk = false;    // smaller than designed: its content scrolls
};

// The window as designed (`window`, without frame) fitted into the screen's free area (without
// panels): where it fits with its frame, its size stays; else it shrinks to the area and its
// content scrolls. A position the program gives (`placed`, a remembered one) is moved so that the
// window and its frame lie within the area (the left border may reach over its edge); without one
// the window manager places the window and only the size is fitted.
WindowFit FitIntoArea(ScreenRect window, FrameMargins frame, ScreenRect area, bool placed);

}  // namespace kalu::logic
