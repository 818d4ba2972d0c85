#include "window_logic/screen_fit.h"

#include <algorithm>

namespace kalu::logic {

namespace {

// The window's extent along one axis: shrunk so that it fits with its frame, and, when placed,
// moved so that it lies in the area with its frame; only the border before it (left) may reach
// over the area's edge, by as much as it is wide, so that a window at the screen's edge stays.
void FitAxis(int& start, int& length, int frameBefore, int frameAfter, int keptBefore, int areaStart, int areaLength,
             bool placed, bool& shrunk) {
    const int room = std::max(1, areaLength - frameBefore - frameAfter);
    if (length > room) {
        length = room;
        shrunk = true;
    }
    if (!placed) return;
    const int first = areaStart + keptBefore;
    const int last = areaStart + areaLength - frameAfter - length;
    start = std::clamp(start, first, std::max(first, last));
}

}  // namespace

WindowFit FitIntoArea(ScreenRect window, FrameMargins frame, ScreenRect area, bool placed) {
    WindowFit fit{window, false};
    FitAxis(fit.window.left, fit.window.width, frame.left, frame.right, 0, area.left, area.width, placed, fit.shrunk);
    FitAxis(fit.window.top, fit.window.height, frame.top, frame.bottom, frame.top, area.top, area.height, placed, fit.shrunk);
    return fit;
}

}  // namespace kalu::logic
