#include "model/configuration_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "model/startup_files.h"

namespace kalu {

// A folder without any write permission counts as read-only also for root, who could write it
// all the same: an installed program's folder is left alone.
bool IsWritableDirectory(const std::string& directory) {
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return (info.st_mode & 0222) != 0 && ::access(directory.c_str(), W_OK) == 0;
}

std::string UserConfigurationDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return JoinPath(config, "kalu32");
    const char* home = std::getenv("HOME");
    return JoinPath(JoinPath(home && home[0] ? home : "/tmp", ".config"), "kalu32");
}

std::string ConfigurationFileToWrite(const std::string& programDirectory) {
    std::error_code ignored;
    const bool readOnly = std::filesystem::is_directory(programDirectory, ignored) && !IsWritableDirectory(programDirectory);
    return JoinPath(readOnly ? UserConfigurationDirectory() : programDirectory, kConfigurationFile);
}

std::string ConfigurationFileToRead(const std::string& programDirectory) {
    const std::string file = ConfigurationFileToWrite(programDirectory);
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) return file;
    return JoinPath(programDirectory, kConfigurationFile);
}

}  // namespace kalu
