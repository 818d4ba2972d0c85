#include "model/help_folder.h"

#include <filesystem>
#include <system_error>

#include "model/join_path.h"

namespace kalu {

std::string HelpFolder(const std::string& dataDirectory, Language language) {
    if (language == Language::German) return dataDirectory;
    const std::string english = JoinPath(dataDirectory, "en");
    std::error_code ignored;
    return std::filesystem::is_directory(english, ignored) ? english : dataDirectory;
}

}  // namespace kalu
