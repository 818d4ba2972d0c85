#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kalu::test {

// A place a project may be saved to, as users meet them, and what a save there must do.
struct SaveTarget {
    std::string name;
    // Makes the target in the folder and gives the path that is saved to.
    std::function<std::string(const std::filesystem::path& folder)> make;
    bool saved = false;
    std::string description;  // of a refused save: the message's text after "path: "
    std::string landsIn;      // of a save: the file that holds the new bytes
    bool needsRoot = false;   // only root can make it (a device node)
};

// Regular, read-only, writable file in a read-only folder, link, dangling link, loop of links,
// FIFO, device node, socket, folder, and a name of 255 bytes.
std::vector<SaveTarget> SaveTargets();

// The bytes every target that is a file holds before the save.
inline constexpr const char* kOldProjectBytes = "KALU-32\r\nder alte Stand, den niemand verlieren darf\r\n";

// What a folder holds, by name: the kind of each entry and, for files, their bytes and for
// links, where they point.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace kalu::test
