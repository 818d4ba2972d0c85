#pragma once

#include <stdexcept>
#include <string>

#include "model/texts.h"

namespace kalu {

// Opening texts of the file messages; a window shows prefix + path + ": " + description
// (FileError::Message, which puts the three below into the language in use as whole sentences).
inline constexpr const char* kStartupOpenFailure = ToTranslate("Fehler beim Oeffnen von ");
inline constexpr const char* kProjectOpenFailure = ToTranslate("Fehler beim Öffnen von ");
inline constexpr const char* kSaveFailure = ToTranslate("Fehler beim Speichern von ");

// Where in a file a failure lies: the line (from 1), and within a heat exchanger's record the slot
// (1..50), and the field as the windows name it ("T1,in"); 0 and "" where none.
struct FilePlace {
    int line = 0;
    int slot = 0;
    std::string field;
};

// A failed file operation: which file, where in it, and what went wrong, in the language in use
// when it failed.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string reason, FilePlace place = {});

    const std::string& path() const { return path_; }
    int line() const { return place_.line; }
    int slot() const { return place_.slot; }
    const std::string& field() const { return place_.field; }
    // What went wrong, without the place: "keine Zahl".
    const std::string& reason() const { return reason_; }
    // The place and the reason, "Zeile 265, WT 3, T1,in: keine Zahl"; the reason alone for a
    // failure that lies in no line.
    const std::string& description() const { return description_; }

    // prefix + path + ": " + description, the text of the message box; for one of the prefixes
    // above that sentence in the language in use.
    std::string Message(const std::string& prefix) const;

private:
    std::string path_;
    std::string reason_;
    FilePlace place_;
    std::string description_;
};

// Descriptions of the failures the file code reports: the functions in the language in use, the
// constants German, translated where a failure is raised (Tr).
namespace describe {
std::string SystemError(int errorNumber);  // from errno
// What a path names that is not a plain file: folder, pipe, device or socket (st_mode).
std::string NotRegularFile(unsigned mode);
inline constexpr const char* kPastEnd = ToTranslate("Einlesen hinter Dateiende");
inline constexpr const char* kNotANumber = ToTranslate("keine Zahl");
inline constexpr const char* kOverflow = ToTranslate("Überlauf");
inline constexpr const char* kTooLarge = ToTranslate("Datei zu groß");
inline constexpr const char* kPathNotFound = ToTranslate("Pfad nicht gefunden");
// The number read (%1).
inline constexpr const char* kBadSlotNumber = ToTranslate("Ungültige Nummer eines Wärmeübertragers %1");
}  // namespace describe

}  // namespace kalu
