#include "cli/write_guard.h"

#include "cli/terminal_text.h"
#include "model/file_error.h"
#include "model/joined.h"
#include "model/product_name.h"
#include "model/texts.h"

namespace kalu::cli {

std::optional<std::string> RefuseLostUpdate(const Project& project, const std::string& target) {
    const auto& known = project.file.OnDisk;
    if (!known || !SameFile(project.file.ProjectPath, target)) return std::nullopt;
    switch (ChangeOnDisk(*known, target)) {
        case DiskChange::None: return std::nullopt;
        case DiskChange::Changed:
            return FileError(target, std::string(Tr("seit dem Lesen von einem anderen Programm geändert"))).Message(kSaveFailure);
        case DiskChange::Deleted:
            return FileError(target, std::string(Tr("seit dem Lesen von einem anderen Programm gelöscht"))).Message(kSaveFailure);
    }
    return std::nullopt;
}

std::string LockedTargetWarning(const std::string& target, const LockHolder& holder) {
    // The holder comes from the lock file, which anyone who may write the folder can write.
    return Joined({"kalu32-calc: ",
                   Args(Tr("Warnung: %1 ist in %2 geöffnet von %3; speichert es dort, ist diese Fassung überschrieben."),
                        {ForTerminal(target), kProductName, ForTerminal(HolderText(holder))}),
                   "\n"});
}

}  // namespace kalu::cli
