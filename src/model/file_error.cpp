#include "model/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "model/joined.h"

namespace kalu {

namespace {

std::string Described(const std::string& reason, const FilePlace& place) {
    if (place.line <= 0) return reason;
    std::string text = Args(Tr("Zeile %1"), {std::to_string(place.line)});
    if (place.slot > 0) text += Joined({", ", Args(Tr("WT %1"), {std::to_string(place.slot)})});
    if (!place.field.empty()) text += Joined({", ", Tr(place.field)});
    return Joined({text, ": ", reason});
}

}  // namespace

FileError::FileError(std::string path, std::string reason, FilePlace place)
    : std::runtime_error(path + ": " + Described(reason, place)),
      path_(std::move(path)),
      reason_(std::move(reason)),
      place_(std::move(place)),
      description_(Described(reason_, place_)) {}

std::string FileError::Message(const std::string& prefix) const {
    for (const auto& [opening, sentence] : {std::pair{kStartupOpenFailure, ToTranslate("Fehler beim Oeffnen von %1: %2")},
                                            std::pair{kProjectOpenFailure, ToTranslate("Fehler beim Öffnen von %1: %2")},
                                            std::pair{kSaveFailure, ToTranslate("Fehler beim Speichern von %1: %2")}})
        if (prefix == opening) return Args(Tr(sentence), {path_, description_});
    return Joined({prefix, path_, ": ", description_});
}

namespace describe {

std::string SystemError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return std::string(Tr("Datei nicht gefunden"));
        case EACCES:
        case EPERM: return std::string(Tr("Zugriff verweigert"));
        case EROFS: return std::string(Tr("Datenträger schreibgeschützt"));
        case ENOSPC: return std::string(Tr("Datenträger voll"));
        case EDQUOT: return std::string(Tr("Speicherkontingent überschritten"));
        case EFBIG: return std::string(Tr(kTooLarge));
        case EISDIR: return std::string(Tr("Pfad ist ein Verzeichnis"));
        case ENOTDIR: return std::string(Tr(kPathNotFound));
        case ENAMETOOLONG: return std::string(Tr("Dateiname zu lang"));
        case ELOOP: return std::string(Tr("Schleife symbolischer Verknüpfungen"));
        case EIO: return std::string(Tr("Geräte-E/A-Fehler"));
        case EMFILE:
        case ENFILE: return std::string(Tr("Zu viele Dateien geöffnet"));
        default: return Args(Tr("Fehler beim Zugriff auf Pfad/Datei (%1)"), {std::strerror(errorNumber)});
    }
}

std::string NotRegularFile(unsigned mode) {
    if (S_ISDIR(mode)) return SystemError(EISDIR);
    if (S_ISFIFO(mode)) return std::string(Tr("Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)"));
    if (S_ISSOCK(mode)) return std::string(Tr("Keine gewöhnliche Datei, sondern ein Socket"));
    if (S_ISCHR(mode) || S_ISBLK(mode)) return std::string(Tr("Keine gewöhnliche Datei, sondern eine Gerätedatei"));
    return std::string(Tr("Keine gewöhnliche Datei, sondern eine Sonderdatei"));
}

}  // namespace describe

}  // namespace kalu
