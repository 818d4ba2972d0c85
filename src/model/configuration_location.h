#pragma once

#include <string>

#include "model/install_layout.h"

namespace kalu {

// The configuration file of a program in a build tree lives beside it, in its data folder. An
// installed program never writes into its own folders, whoever runs it: each user's file lives
// in $XDG_CONFIG_HOME/kalu32 (default ~/.config/kalu32), and until the user saves one there,
// the system-wide default in the installed configuration folder (/etc/kalu32) is read.
std::string UserConfigurationDirectory();

// The file that the next start reads, and the file that saving writes, for a program whose
// data folder is dataDirectory.
std::string ConfigurationFileToRead(const std::string& dataDirectory, const InstallLayout& layout = BuiltInstallLayout());
std::string ConfigurationFileToWrite(const std::string& dataDirectory, const InstallLayout& layout = BuiltInstallLayout());

}  // namespace kalu
