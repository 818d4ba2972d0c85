#include "model/startup_files.h"

#include <filesystem>

#include "model/configuration_location.h"
#include "model/item_reader.h"
#include "model/item_writer.h"
#include "model/table_rows.h"

namespace kalu {

std::optional<FileError> ReadConfiguration(Project& project, const std::string& dataDirectory,
                                           const InstallLayout& layout) {
    try {
        auto in = ItemReader::Open(ConfigurationFileToRead(dataDirectory, layout));
        in.SkipItems(4);
        project.DataPath = in.ReadText();
        in.SkipItems(2);
        project.LanguageSetting = LanguageChoice::Automatic;
        // The language stands on a line of its own after the four that older readers read.
        if (!in.OnlyBlanksLeft()) {
            try {
                project.LanguageSetting = LanguageChoiceNamed(in.ReadText());
            } catch (const FileError&) {
            }
        }
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

namespace {

// Two header lines, then one row per line; rows after the end of the file stay as they are.
template <typename Rows, typename ReadRow>
void ReadTable(const std::string& path, Rows& rows, ReadRow readRow) {
    auto in = ItemReader::Open(path);
    in.SkipLines(2);
    for (auto& row : rows)
        if (!in.OnlyBlanksLeft()) readRow(in, row);
}

}  // namespace

std::optional<FileError> ReadPropertyTables(Project& project, const std::string& dataDirectory) {
    try {
        ReadTable(JoinPath(dataDirectory, kFluidTableFile), project.fluids, ReadFluidRow);
        ReadTable(JoinPath(dataDirectory, kMaterialTableFile), project.materials, ReadMaterialRow);
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

std::optional<FileError> WriteConfiguration(const Project& project, const std::string& dataDirectory,
                                            const InstallLayout& layout) {
    try {
        ItemWriter out;
        out.Zeros(2).EndList();
        out.Zeros(2).EndList();
        out.Text(project.DataPath).EndList();
        out.Zeros(2).EndList();
        if (project.LanguageSetting != LanguageChoice::Automatic)
            out.Text(std::string(LanguageChoiceName(project.LanguageSetting))).EndList();
        const std::string path = ConfigurationFileToWrite(dataDirectory, layout);
        if (path == JoinPath(UserConfigurationDirectory(), kConfigurationFile)) {
            std::error_code ignored;  // a folder that cannot be made shows as the save's failure
            std::filesystem::create_directories(UserConfigurationDirectory(), ignored);
        }
        out.Save(path);
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

std::string ConfigurationWriteMessage(const FileError& error) {
    return error.path() + " " + error.description();
}

}  // namespace kalu
