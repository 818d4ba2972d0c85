/*
 * Chooses where a program's configuration file is read from and written to. A data folder that
 * IsInstalledDataDirectory does not count as installed keeps its file beside it, for both reading
 * and writing. An installed program writes into the user's folder. It reads that user file if it
 * exists, and otherwise the file in layout.systemConfigurationDirectory.
 */
#include "model/configuration_location.h"

#include <cstdlib>
#include <filesystem>

#include "model/startup_files.h"

namespace kalu {

// XDG_CONFIG_HOME is used only when its value starts with '/', so an empty or relative value falls
// back to HOME. With HOME=/home/u the result is /home/u/.config/kalu32; with HOME unset or empty
// it is /tmp/.config/kalu32.
std::string UserConfigurationDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return JoinPath(config, "kalu32");
    const char* home = std::getenv("HOME");
    return JoinPath(JoinPath(home && home[0] ? home : "/tmp", ".config"), "kalu32");
}

std::string ConfigurationFileToWrite(const std::string& dataDirectory, const InstallLayout& layout) {
    if (!IsInstalledDataDirectory(dataDirectory, layout)) return JoinPath(dataDirectory, kConfigurationFile);
    return JoinPath(UserConfigurationDirectory(), kConfigurationFile);
}

std::string ConfigurationFileToRead(const std::string& dataDirectory, const InstallLayout& layout) {
    if (!IsInstalledDataDirectory(dataDirectory, layout)) return JoinPath(dataDirectory, kConfigurationFile);
    const std::string own = JoinPath(UserConfigurationDirectory(), kConfigurationFile);
    std::error_code ignored;
    // A failing existence check sets ignored and returns false, so it reads the system-wide file.
    if (std::filesystem::exists(own, ignored)) return own;
    return JoinPath(layout.systemConfigurationDirectory, kConfigurationFile);
}

}  // namespace kalu
