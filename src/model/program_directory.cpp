#include "model/program_directory.h"

#include <filesystem>

#include "model/install_layout.h"

namespace kalu {

std::string ProgramDirectory() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path().string();
    return executable.parent_path().string();
}

std::string DataDirectory() { return DataDirectoryOf(ProgramDirectory()); }

}  // namespace kalu
