#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "model/texts.h"
#include "window_logic/questions.h"
#include "window_logic/session.h"

namespace kalu::logic {

// The two heading lines above the overview's list, 102 characters each, in the language in use.
std::string OverviewHeading();
std::string OverviewUnits();

// One list line: the slot it stands for and its text.
struct OverviewLine {
    Int16 slot;
    std::string text;
};

// The text of a line, 102 characters, column for column under the headings: number, mark of an
// incomplete calculation ("-") or of design warnings ("!"), designation, surface,
// tubes x Di x De, temperatures, kg/h, kW, kPa, m³.
std::string OverviewLineText(const HeatExchanger& slot, Int16 number, char separator);

// The lines of every slot in use, in ascending order; " 1" for slot 1 alone when none is, so
// slot 1 of an empty project can be chosen.
std::vector<OverviewLine> OverviewLines(const Project& project, char separator);

// The commands of the overview on the slot of the marked line (0 when no line is marked).
// Choosing hands the slot to the design window.
void ChooseSlot(Session& session, Int16 slot);
// Asks for a free target slot and copies the slot's contents there, marked incomplete; the
// project is then modified. True when a copy was made.
bool CopyHeatExchanger(Project& project, Questions& questions, Int16 source);

enum class DeleteOutcome {
    Nothing,        // no slot marked, or the user said No
    ClearedUnused,  // the slot held no heat exchanger and was cleared without a question
    Deleted,        // the user confirmed and the heat exchanger is gone; the project is modified
};

// Asks before emptying a slot that is in use.
DeleteOutcome DeleteHeatExchanger(Project& project, Questions& questions, Int16 slot);

// The overview's messages and titles, in German; shown through Tr.
namespace slot_texts {
inline constexpr const char* kCopyTitle = ToTranslate("WT kopieren");
inline constexpr const char* kMarkToCopy = ToTranslate("Markieren Sie den zu kopierenden WT !");
inline constexpr const char* kImpossibleNumber = ToTranslate("Unmögliche Wahl der neuen WT-Nr.");
inline constexpr const char* kAlreadyThere = ToTranslate("Dieser WT besteht bereits.");
inline constexpr const char* kDeleteTitle = ToTranslate("WT löschen");
inline constexpr const char* kMarkToDelete = ToTranslate("Markieren Sie den zu löschenden WT !");
}  // namespace slot_texts

}  // namespace kalu::logic
