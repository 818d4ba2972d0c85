#include "cli/write_guard.h"

#include "cli/terminal_text.h"
#include "model/file_error.h"
#include "model/product_name.h"

namespace kalu::cli {

std::optional<std::string> RefuseLostUpdate(const Project& project, const std::string& target) {
    const auto& known = project.file.OnDisk;
    if (!known || !SameFile(project.file.ProjectPath, target)) return std::nullopt;
    switch (ChangeOnDisk(*known, target)) {
        case DiskChange::None: return std::nullopt;
        case DiskChange::Changed:
            return FileError(target, "seit dem Lesen von einem anderen Programm geändert").Message(kSaveFailure);
        case DiskChange::Deleted:
            return FileError(target, "seit dem Lesen von einem anderen Programm gelöscht").Message(kSaveFailure);
    }
    return std::nullopt;
}

std::string LockedTargetWarning(const std::string& target, const LockHolder& holder) {
    // The holder comes from the lock file, which anyone who may write the folder can write.
    return "kalu32-calc: Warnung: " + ForTerminal(target) + " ist in " + std::string(kProductName) + " geöffnet von " +
           ForTerminal(HolderText(holder)) + "; speichert es dort, ist diese Fassung überschrieben.\n";
}

}  // namespace kalu::cli
