#pragma once

#include <optional>
#include <string>

#include "model/file_error.h"
#include "model/install_layout.h"
#include "model/join_path.h"
#include "model/project.h"

namespace kalu {

// The three files read at every start, in this order: the configuration (see
// configuration_location.h) and the tables of the data folder, which is the program's own
// folder in a build tree and the installed data folder otherwise (install_layout.h).
inline constexpr const char* kConfigurationFile = "UserR.txt";
inline constexpr const char* kFluidTableFile = "a_Fluide.hlp";
inline constexpr const char* kMaterialTableFile = "a_Material.hlp";

// Reads DataPath and the language setting from the configuration file of the program with the data folder dataDirectory.
std::optional<FileError> ReadConfiguration(Project& project, const std::string& dataDirectory,
                                           const InstallLayout& layout = BuiltInstallLayout());

// Fills the working fluid and material tables from the table files in dataDirectory; rows
// after the last row of a file stay as they are. On failure the rows read so far stay.
std::optional<FileError> ReadPropertyTables(Project& project, const std::string& dataDirectory);

// Writes the configuration file anew with the current DataPath and, when one is chosen, the
// language on a fifth line, which readers of four lines pass over.
std::optional<FileError> WriteConfiguration(const Project& project, const std::string& dataDirectory,
                                            const InstallLayout& layout = BuiltInstallLayout());

// The message box text of a failed configuration write: the path, one blank, the description.
std::string ConfigurationWriteMessage(const FileError& error);

}  // namespace kalu
