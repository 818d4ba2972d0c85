/*
 * Runs the copy and delete dialogues on project slots. Each first checks that a slot from 1 to
 * kMaxSlot is marked, then asks the user through Dialogs, and changes the slot only after that.
 * Refusals are shown as messages under the dialogue's title.
 */
#include "ui/overview/slot_commands.h"

#include "model/typed_number.h"
#include "ui/common/qt_text.h"
#include "ui/overview/overview_lines.h"

namespace kalu::ui {

bool CopyHeatExchanger(Project& project, Dialogs& dialogs, Int16 source) {
    const QString title = QString::fromUtf8(slot_texts::kCopyTitle);
    if (source <= 0 || source > kMaxSlot) {
        dialogs.ShowMessage(QString::fromUtf8(slot_texts::kMarkToCopy), title);
        return false;
    }
    const auto answer =
        dialogs.InputBox(QStringLiteral("WT %1 kopieren auf WT-Nr.:").arg(source), title, QString());
    // Cancel and an empty answer end the copy silently, with no message.
    if (!answer || answer->isEmpty()) return false;
    const auto target = SlotNumberFromText(U(*answer));
    // Copying slot 3 onto 3, onto 0, or onto a text that reads as no number all give the same
    // message.
    if (!target || *target < 1 || *target == source || *target > kMaxSlot) {
        dialogs.ShowMessage(QString::fromUtf8(slot_texts::kImpossibleNumber), title);
        return false;
    }
    HeatExchanger& to = project.slots[static_cast<std::size_t>(*target)];
    // An occupied target is never overwritten.
    if (IsInUse(to)) {
        dialogs.ShowMessage(QString::fromUtf8(slot_texts::kAlreadyThere), title);
        return false;
    }
    CopySlot(project.slots[static_cast<std::size_t>(source)], to);
    return true;
}

DeleteOutcome DeleteHeatExchanger(Project& project, Dialogs& dialogs, Int16 slot) {
    const QString title = QString::fromUtf8(slot_texts::kDeleteTitle);
    if (slot <= 0 || slot > kMaxSlot) {
        dialogs.ShowMessage(QString::fromUtf8(slot_texts::kMarkToDelete), title);
        return DeleteOutcome::Nothing;
    }
    HeatExchanger& target = project.slots[static_cast<std::size_t>(slot)];
    // Only a slot in use is asked about, with Yes as the default; an unused slot is cleared at
    // once.
    const bool inUse = IsInUse(target);
    if (inUse && !dialogs.AskYesNo(QStringLiteral("Wollen Sie WT %1 wirklich löschen?").arg(slot), title,
                                   BoxIcon::None, DefaultButton::Yes))
        return DeleteOutcome::Nothing;
    ClearSlot(target);
    return inUse ? DeleteOutcome::Deleted : DeleteOutcome::ClearedUnused;
}

}  // namespace kalu::ui
