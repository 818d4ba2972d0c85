#pragma once

#include <stdexcept>
#include <string>

namespace kalu {

// Opening texts of the file messages; a window shows prefix + path + ": " + description.
inline constexpr const char* kStartupOpenFailure = "Fehler beim Oeffnen von ";
inline constexpr const char* kProjectOpenFailure = "Fehler beim Öffnen von ";
inline constexpr const char* kSaveFailure = "Fehler beim Speichern von ";

// A failed file operation: which file, and what went wrong in German.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string description);

    const std::string& path() const { return path_; }
    const std::string& description() const { return description_; }

    // prefix + path + ": " + description, the text of the message box.
    std::string Message(const std::string& prefix) const;

private:
    std::string path_;
    std::string description_;
};

// German descriptions of the failures the file code reports.
namespace describe {
std::string SystemError(int errorNumber);  // from errno
// What a path names that is not a plain file: folder, pipe, device or socket (st_mode).
std::string NotRegularFile(unsigned mode);
inline constexpr const char* kPastEnd = "Einlesen hinter Dateiende";
inline constexpr const char* kTypeMismatch = "Typen unverträglich";
inline constexpr const char* kOverflow = "Überlauf";
inline constexpr const char* kTooLarge = "Datei zu groß";
inline constexpr const char* kPathNotFound = "Pfad nicht gefunden";
inline constexpr const char* kBadSlotNumber = "Ungültige Nummer eines Wärmeübertragers";
}  // namespace describe

}  // namespace kalu
