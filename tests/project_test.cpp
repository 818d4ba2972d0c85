/*
 * Tests for the slot field tables and the project-wide helpers built on them. FilledSlot gives
 * every tabled field a different value, so each check can tell a field that was reset or copied
 * from one that was kept. The field tables drive both the filling and the checks: ClearSlot and
 * CopySlot are judged field by field against each entry's cleared flag. ClearProject is checked
 * for what it empties and what it keeps. UpdateSummary is checked for how it counts slots and sets
 * slots[0].Status, and ProjectNameFromPath for how it turns a path into a name.
 */
#include <gtest/gtest.h>

#include "model/project.h"
#include "model/slot_fields.h"

namespace kalu {
namespace {

// A slot whose every field holds a distinct non-zero value.
HeatExchanger FilledSlot(int seed) {
    HeatExchanger slot;
    // One counter runs across all three loops, so values rise across types. With seed 0 the two
    // text fields end in "1" and "2", the eight Int16 fields get 3 to 10, and the singles get
    // 11.25 to 64.25. Seed 1000 starts at 1001, so two filled slots never share a value.
    int next = seed;
    for (const auto& f : kTextFields) slot.*f.member = std::string(f.name) + std::to_string(++next);
    for (const auto& f : kInt16Fields) slot.*f.member = static_cast<Int16>(++next);
    // The added quarter makes any truncation to a whole number show up as a mismatch.
    for (const auto& f : kSingleFields) slot.*f.member = static_cast<Single>(++next) + 0.25f;
    return slot;
}

// The counts pin the tables' sizes. The pairwise loop compares member pointers, so a single field
// listed twice fails with its name; only the single table is checked this way.
TEST(SlotFields, TablesListEveryFieldOnce) {
    EXPECT_EQ(std::size(kTextFields), 2u);
    EXPECT_EQ(std::size(kInt16Fields), 8u);
    EXPECT_EQ(std::size(kSingleFields), 54u);
    for (std::size_t i = 0; i < std::size(kSingleFields); ++i) {
        for (std::size_t j = i + 1; j < std::size(kSingleFields); ++j) {
            EXPECT_NE(kSingleFields[i].member, kSingleFields[j].member) << kSingleFields[i].name;
        }
    }
}

TEST(ClearSlot, ClearsExactlyTheClearedFields) {
    const HeatExchanger before = FilledSlot(0);
    HeatExchanger slot = before;
    ClearSlot(slot);
    // A cleared field must hold its empty or zero value, and every other tabled field must still
    // hold the value FilledSlot gave it.
    for (const auto& f : kTextFields) EXPECT_EQ(slot.*f.member, f.cleared ? "" : before.*f.member) << f.name;
    for (const auto& f : kInt16Fields) EXPECT_EQ(slot.*f.member, f.cleared ? 0 : before.*f.member) << f.name;
    for (const auto& f : kSingleFields) EXPECT_EQ(slot.*f.member, f.cleared ? 0 : before.*f.member) << f.name;
    // The fields a delete leaves alone.
    EXPECT_EQ(slot.Iter1, before.Iter1);
    EXPECT_EQ(slot.Aitot, before.Aitot);
    EXPECT_EQ(slot.Regime, before.Regime);
    // Tsbez and Status started non-empty and non-zero, so these two checks prove the clear reset
    // them.
    EXPECT_EQ(slot.Tsbez, "");
    EXPECT_EQ(slot.Status, 0);
}

// CopySlot copies exactly the fields flagged as cleared and keeps the target's other fields.
// Status is the one flagged field it does not copy but resets.
TEST(CopySlot, TakesOverTheClearedFieldsAndResetsStatus) {
    HeatExchanger from = FilledSlot(0);
    // A true source status makes the reset visible: a plain copy would leave kTrue in the target.
    from.Status = kTrue;
    const HeatExchanger targetBefore = FilledSlot(1000);
    HeatExchanger to = targetBefore;
    CopySlot(from, to);
    for (const auto& f : kSingleFields)
        EXPECT_EQ(to.*f.member, f.cleared ? from.*f.member : targetBefore.*f.member) << f.name;
    for (const auto& f : kInt16Fields) {
        // Status is skipped here because it is checked on its own below.
        if (f.member == &HeatExchanger::Status) continue;
        EXPECT_EQ(to.*f.member, f.cleared ? from.*f.member : targetBefore.*f.member) << f.name;
    }
    EXPECT_EQ(to.Tsbez, from.Tsbez);
    EXPECT_EQ(to.Regime, targetBefore.Regime);
    EXPECT_EQ(to.Status, kFalse);
}

TEST(ClearProject, EmptiesProjectButKeepsTables) {
    Project project;
    project.fluids[0].FluidName = "Wasser  60°C";
    project.materials[3].MaterialName = "Kupfer";
    project.ProjectInfo[0] = "Projekt";
    project.ProjectInfo[35] = "01.02.2026";
    project.AnzWt = 3;
    project.Modified = kTrue;
    project.DataPath = "/home/user/projekte";
    project.file.OpenPath = "/a/b.dr";
    project.file.ProjectPath = "/a/b.dr";
    project.ProjectName = "b";
    // Seed 7 makes every field of every slot non-zero, so a zero after the clear can only come
    // from ClearProject.
    for (auto& slot : project.slots) slot = FilledSlot(7);

    ClearProject(project);

    for (const auto& line : project.ProjectInfo) EXPECT_EQ(line, "");
    EXPECT_EQ(project.AnzWt, 0);
    EXPECT_EQ(project.Modified, kFalse);
    EXPECT_EQ(project.file.OpenPath, "");
    EXPECT_EQ(project.file.ProjectPath, "");
    EXPECT_EQ(project.ProjectName, "");
    // The data path and the fluid and material tables survive the clear; only project content and
    // file paths are emptied.
    EXPECT_EQ(project.DataPath, "/home/user/projekte");
    EXPECT_EQ(project.fluids[0].FluidName, "Wasser  60°C");
    EXPECT_EQ(project.materials[3].MaterialName, "Kupfer");
    for (const auto& slot : project.slots) {
        EXPECT_EQ(slot.Status, 0);
        EXPECT_EQ(slot.Aetot, 0);
        EXPECT_EQ(slot.Tsbez, "");
        // A non-zero Iter2 shows the slots were cleared field by field rather than replaced with
        // default slots.
        EXPECT_NE(slot.Iter2, 0);
    }
}

// As traced here, an empty project gives AnzWt 0 and kFalse. Slot 2 alone, counted and with Status
// kTrue, gives kTrue. Adding slot 40, whose Status stays 0, turns it back to kFalse.
TEST(Summary, CountsPositiveSurfacesAndDerivesProjectStatus) {
    Project project;
    UpdateSummary(project);
    EXPECT_EQ(project.AnzWt, 0);
    EXPECT_EQ(project.slots[0].Status, kFalse);

    // Only a positive Aetot counts a slot, while a name alone or a negative surface still marks it
    // in use.
    project.slots[2].Aetot = 1.5f;
    project.slots[2].Status = kTrue;
    project.slots[9].Tsbez = "nur Bezeichnung";  // listed and saved, not counted
    project.slots[11].Aetot = -1;                // listed and saved, not counted
    UpdateSummary(project);
    EXPECT_EQ(project.AnzWt, 1);
    EXPECT_EQ(project.slots[0].Status, kTrue);
    EXPECT_TRUE(IsInUse(project.slots[9]));
    EXPECT_FALSE(IsCounted(project.slots[9]));
    EXPECT_TRUE(IsInUse(project.slots[11]));
    EXPECT_FALSE(IsCounted(project.slots[11]));
    EXPECT_FALSE(IsInUse(project.slots[12]));

    project.slots[40].Aetot = 2;
    UpdateSummary(project);
    EXPECT_EQ(project.AnzWt, 2);
    EXPECT_EQ(project.slots[0].Status, kFalse);
}

// Slashes, backslashes and a drive colon all end the directory part, and only the last dot of the
// file name starts the extension. A name without a dot, or with nothing before the dot, gives an
// empty name. A dot in a directory name is never taken as the extension.
TEST(ProjectName, FileNameWithoutDirectoryAndExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a/Projekt.dr", "Projekt"},
        {"C:\\Daten\\Speicher 1.dr", "Speicher 1"},
        {"D:Kalu.dr", "Kalu"},
        {"/home/a/v1.2/Anlage.backup.dr", "Anlage.backup"},
        {"Projekt.dr", "Projekt"},
        {"", ""},
        {"/home/a/ohnepunkt", ""},
        {"/home/a/.dr", ""},
        {"/home/a.b/datei", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ProjectNameFromPath(path), name) << path;

    Project project;
    project.file.ProjectPath = "/x/Neu.dr";
    // SetProjectName reads file.ProjectPath, not OpenPath.
    SetProjectName(project);
    EXPECT_EQ(project.ProjectName, "Neu");
}

}  // namespace
}  // namespace kalu
