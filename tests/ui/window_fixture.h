#pragma once

#include <memory>
#include <string>

class QWidget;

#include "model/project.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/common/window_registry.h"
#include "window_logic/session.h"

namespace kalu::test {

// What every window test holds: a temporary folder, the project, the session, scripted answers
// and the window registry. A test class derives from it after QObject, calls Begin in init() and
// End in cleanup(), so every test ends with the same checks.
class WindowFixture {
protected:
    // A project as the program has it after start: its title set.
    static Project Titled(Project project = {});

    // Fresh state for one test, with `start` as the project.
    void Begin(Project start);
    // Closes every window, then fails the test when a question went unanswered or a scripted
    // answer was never asked for.
    void End();

    // A window the test does not look into: an empty widget, counted in `count` each time it is
    // made.
    void StandIn(ui::WindowKind kind, int& count);

    std::string Dir() const { return dir->path().string(); }

    // Activates another window and then `window` again, as a click into another program and back
    // does; false when an activation did not come.
    static bool SwitchAwayAndBack(QWidget& window);

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<Project> project;
    std::unique_ptr<Session> session;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ui::WindowRegistry> windows;
};

}  // namespace kalu::test
