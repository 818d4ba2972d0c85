#pragma once

#include <string>

namespace kalu {

// Where an installed program keeps its files. The install rules fix these folders when the
// program is built; a program started from any other folder (a build tree) keeps every file
// beside itself instead.
struct InstallLayout {
    std::string programDirectory;        // the installed programs (/usr/bin)
    std::string dataDirectory;           // tables, help texts, example project (/usr/share/kalu32)
    std::string systemConfigurationDirectory;  // the system-wide default configuration (/etc/kalu32)
};

// The layout this program was built for.
const InstallLayout& BuiltInstallLayout();

// The folder of the tables, help texts and example project of the program that lies in
// programDirectory: the installed data folder when it lies where it was installed to, else the
// program's own folder.
std::string DataDirectoryOf(const std::string& programDirectory, const InstallLayout& layout = BuiltInstallLayout());

// True when dataDirectory is the installed data folder: the program is an installed one.
bool IsInstalledDataDirectory(const std::string& dataDirectory, const InstallLayout& layout = BuiltInstallLayout());

// Where file dialogs start when no default folder for projects is configured: the user's home
// folder for an installed program, whose own folders are no place for projects; the program's
// folder in a build tree.
std::string FallbackProjectFolder(const std::string& dataDirectory, const InstallLayout& layout = BuiltInstallLayout());

}  // namespace kalu
