// An English-speaking user on the virtual desktop (run with the other end-to-end tests).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "end_to_end_fixture.h"

namespace kalu {
namespace {

// An English-speaking user: under LANGUAGE=en every window speaks English and a number is typed
// with a decimal point; F1 in the heat-up window opens the English help at its section; the
// closing question is English, and the file saved is the same format as ever.
TEST_F(EndToEnd, AnEnglishUserEditsSavesAndReadsTheHelp) {
    fs::copy(JoinPath(binDir, "en"), dir.File("en"), fs::copy_options::recursive);
    Start("en");
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Shot("english-main");
    Keys("alt+o");
    ASSERT_FALSE(Focus("^KALU-32      Overview      Projekt$").empty());
    Keys("Home Down");
    Shot("english-overview");
    Keys("Return");
    ASSERT_FALSE(Focus("^KALU-32      Design      Projekt$").empty());
    Shot("english-design-hx2");
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab Tab");  // to T1,in, as in German
    Type("60.5");
    Keys("Tab");
    Shot("english-t1-typed");
    Keys("alt+h");
    ASSERT_FALSE(Focus("Heat-up      Projekt$").empty());
    Shot("english-heat-up");
    Keys("F1");
    ASSERT_FALSE(Focus("^KALU-32      Help").empty());
    Shot("english-help-heat-up");
    Keys("Escape");
    Focus("Heat-up      Projekt$");
    Keys("Escape");
    Focus("^KALU-32      Design      Projekt$");
    Keys("Escape");
    Focus("^KALU-32      Projekt$");
    Keys("ctrl+s");
    Keys("Escape");
    ASSERT_FALSE(Focus("Exit").empty());
    Shot("english-exit-question");
    Keys("Return");
    EXPECT_EQ(WaitForEnd(std::chrono::seconds(20)), 0);
    EXPECT_EQ(Saved().slots[2].T11, 60.5f);
}

}  // namespace
}  // namespace kalu
