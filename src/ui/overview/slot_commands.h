#pragma once

#include "model/project.h"
#include "ui/common/dialogs.h"

namespace kalu::ui {

// The copy dialogue: asks for a free target slot and copies the slot's contents there, marked
// incomplete. True when a copy was made.
bool CopyHeatExchanger(Project& project, Dialogs& dialogs, Int16 source);

enum class DeleteOutcome {
    Nothing,       // no slot marked, or the user said No
    ClearedUnused, // the slot held no heat exchanger and was cleared without a question
    Deleted,       // the user confirmed and the heat exchanger is gone
};

// The delete dialogue: asks before emptying a slot that is in use.
DeleteOutcome DeleteHeatExchanger(Project& project, Dialogs& dialogs, Int16 slot);

namespace slot_texts {
inline constexpr const char* kCopyTitle = "WT kopieren";
inline constexpr const char* kMarkToCopy = "Markieren Sie den zu kopierenden WT !";
inline constexpr const char* kImpossibleNumber = "Unmögliche Wahl der neuen WT-Nr.";
inline constexpr const char* kAlreadyThere = "Dieser WT besteht bereits.";
inline constexpr const char* kDeleteTitle = "WT löschen";
inline constexpr const char* kMarkToDelete = "Markieren Sie den zu löschenden WT !";
}  // namespace slot_texts

}  // namespace kalu::ui
