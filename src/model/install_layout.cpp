#include "model/install_layout.h"

#include <cstdlib>
#include <filesystem>

namespace kalu {

namespace {

// Compared as the file system resolves them, so /usr/bin and a link to it count as the same.
bool SameFolder(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

}  // namespace

const InstallLayout& BuiltInstallLayout() {
    static const InstallLayout layout{KALU_INSTALLED_BINDIR, KALU_INSTALLED_DATADIR, KALU_INSTALLED_SYSCONFDIR};
    return layout;
}

std::string DataDirectoryOf(const std::string& programDirectory, const InstallLayout& layout) {
    return SameFolder(programDirectory, layout.programDirectory) ? layout.dataDirectory : programDirectory;
}

std::string FallbackProjectFolder(const std::string& dataDirectory, const InstallLayout& layout) {
    if (!IsInstalledDataDirectory(dataDirectory, layout)) return dataDirectory;
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? home : "/";
}

bool IsInstalledDataDirectory(const std::string& dataDirectory, const InstallLayout& layout) {
    return dataDirectory == layout.dataDirectory;
}

}  // namespace kalu
