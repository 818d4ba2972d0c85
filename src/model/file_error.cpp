#include "model/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace kalu {

FileError::FileError(std::string path, std::string description)
    : std::runtime_error(path + ": " + description),
      path_(std::move(path)),
      description_(std::move(description)) {}

std::string FileError::Message(const std::string& prefix) const {
    return prefix + path_ + ": " + description_;
}

namespace describe {

std::string SystemError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return "Datei nicht gefunden";
        case EACCES:
        case EPERM: return "Zugriff verweigert";
        case EROFS: return "Datenträger schreibgeschützt";
        case ENOSPC: return "Datenträger voll";
        case EDQUOT: return "Speicherkontingent überschritten";
        case EFBIG: return kTooLarge;
        case EISDIR: return "Pfad ist ein Verzeichnis";
        case ENOTDIR: return kPathNotFound;
        case ENAMETOOLONG: return "Dateiname zu lang";
        case ELOOP: return "Schleife symbolischer Verknüpfungen";
        case EIO: return "Geräte-E/A-Fehler";
        case EMFILE:
        case ENFILE: return "Zu viele Dateien geöffnet";
        default:
            return std::string("Fehler beim Zugriff auf Pfad/Datei (") + std::strerror(errorNumber) + ")";
    }
}

std::string NotRegularFile(unsigned mode) {
    if (S_ISDIR(mode)) return SystemError(EISDIR);
    const char* kind = S_ISFIFO(mode)                  ? "eine benannte Pipe (FIFO)"
                       : S_ISSOCK(mode)                ? "ein Socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "eine Gerätedatei"
                                                        : "eine Sonderdatei";
    return std::string("Keine gewöhnliche Datei, sondern ") + kind;
}

}  // namespace describe

}  // namespace kalu
