#include "save_targets.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <stdexcept>

#include "test_support.h"

namespace kalu::test {

namespace fs = std::filesystem;

namespace {

std::string Old(const fs::path& file, fs::perms mode = fs::perms(0644)) {
    WriteBytes(file.string(), kOldProjectBytes);
    fs::permissions(file, mode);
    return file.string();
}

}  // namespace

std::vector<SaveTarget> SaveTargets() {
    using Make = std::function<std::string(const fs::path&)>;
    const auto saved = [](std::string name, Make make, std::string landsIn) {
        return SaveTarget{std::move(name), std::move(make), true, "", std::move(landsIn), false};
    };
    const auto refused = [](std::string name, Make make, std::string description, bool needsRoot = false) {
        return SaveTarget{std::move(name), std::move(make), false, std::move(description), "", needsRoot};
    };
    const std::string longName = std::string(252, 'x') + ".dr";
    return {
        saved("regular file", [](const fs::path& d) { return Old(d / "p.dr"); }, "p.dr"),
        refused("read-only file", [](const fs::path& d) { return Old(d / "p.dr", fs::perms(0444)); },
                "Zugriff verweigert"),
        saved("writable file in a read-only folder",
              [](const fs::path& d) {
                  const std::string path = Old(d / "p.dr");
                  fs::permissions(d, fs::perms(0555));
                  return path;
              },
              "p.dr"),
        saved("link to a file",
              [](const fs::path& d) {
                  Old(d / "ziel.dr");
                  fs::create_symlink("ziel.dr", d / "link.dr");
                  return (d / "link.dr").string();
              },
              "ziel.dr"),
        saved("link to a file not there yet",
              [](const fs::path& d) {
                  fs::create_symlink("neu.dr", d / "link.dr");
                  return (d / "link.dr").string();
              },
              "neu.dr"),
        refused("loop of links",
                [](const fs::path& d) {
                    fs::create_symlink("b.dr", d / "a.dr");
                    fs::create_symlink("a.dr", d / "b.dr");
                    return (d / "a.dr").string();
                },
                "Schleife symbolischer Verknüpfungen"),
        refused("FIFO",
                [](const fs::path& d) { return MakeFifo((d / "p.dr").string()); },
                "Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)"),
        refused("device node",
                [](const fs::path& d) {
                    // The same device as /dev/null, writable for everyone.
                    if (::mknod((d / "p.dr").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                        throw std::runtime_error("mknod");
                    return (d / "p.dr").string();
                },
                "Keine gewöhnliche Datei, sondern eine Gerätedatei", true),
        refused("socket", [](const fs::path& d) { return MakeSocket((d / "p.dr").string()); },
                "Keine gewöhnliche Datei, sondern ein Socket"),
        refused("folder",
                [](const fs::path& d) {
                    fs::create_directory(d / "p.dr");
                    return (d / "p.dr").string();
                },
                "Pfad ist ein Verzeichnis"),
        saved("name of 255 bytes", [longName](const fs::path& d) { return Old(d / longName); }, longName),
    };
}

std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        std::string& what = contents[entry.path().filename().string()];
        if (fs::is_symlink(status)) what = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status)) what = "file: " + ReadBytes(entry.path().string());
        else what = "kind " + std::to_string(static_cast<int>(status.type()));
    }
    return contents;
}

}  // namespace kalu::test
