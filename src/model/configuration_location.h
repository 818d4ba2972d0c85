#pragma once

#include <string>

namespace kalu {

// The configuration file lives beside the program while the program's folder can be written,
// as it always did. An installed program's folder cannot: then the file lives in the user's
// configuration folder, $XDG_CONFIG_HOME/kalu32 (default ~/.config/kalu32), and until the user
// saves one there, the file installed beside the program is read.
bool IsWritableDirectory(const std::string& directory);
std::string UserConfigurationDirectory();

// The file that the next start reads, and the file that saving writes. A program folder that
// does not exist at all is no installed one: its path is kept, and the failure names it.
std::string ConfigurationFileToRead(const std::string& programDirectory);
std::string ConfigurationFileToWrite(const std::string& programDirectory);

}  // namespace kalu
