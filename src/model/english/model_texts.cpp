// English texts of the project, its files and tables.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    // File messages: the sentences of the message boxes and the openings they replace.
    {"Fehler beim Oeffnen von %1: %2", "Error opening %1: %2"},
    {"Fehler beim Öffnen von %1: %2", "Error opening %1: %2"},
    {"Fehler beim Speichern von %1: %2", "Error saving %1: %2"},
    {"Fehler beim Oeffnen von ", "Error opening "},
    {"Fehler beim Öffnen von ", "Error opening "},
    {"Fehler beim Speichern von ", "Error saving "},

    // Where in a file, and what went wrong.
    {"Zeile %1", "Line %1"},
    {"WT %1", "HX %1"},
    {"Einlesen hinter Dateiende", "Reading past the end of the file"},
    {"keine Zahl", "not a number"},
    {"Überlauf", "Overflow"},
    {"Datei zu groß", "File too large"},
    {"Pfad nicht gefunden", "Path not found"},
    {"Ungültige Nummer eines Wärmeübertragers %1", "Invalid heat exchanger number %1"},
    {"Datei nicht gefunden", "File not found"},
    {"Zugriff verweigert", "Permission denied"},
    {"Datenträger schreibgeschützt", "Disk write-protected"},
    {"Datenträger voll", "Disk full"},
    {"Speicherkontingent überschritten", "Disk quota exceeded"},
    {"Pfad ist ein Verzeichnis", "Path is a folder"},
    {"Dateiname zu lang", "File name too long"},
    {"Schleife symbolischer Verknüpfungen", "Loop of symbolic links"},
    {"Geräte-E/A-Fehler", "Device I/O error"},
    {"Zu viele Dateien geöffnet", "Too many files open"},
    {"Fehler beim Zugriff auf Pfad/Datei (%1)", "Path/file access error (%1)"},
    {"Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)", "Not a regular file but a named pipe (FIFO)"},
    {"Keine gewöhnliche Datei, sondern ein Socket", "Not a regular file but a socket"},
    {"Keine gewöhnliche Datei, sondern eine Gerätedatei", "Not a regular file but a device file"},
    {"Keine gewöhnliche Datei, sondern eine Sonderdatei", "Not a regular file but a special file"},

    // Fields of a heat exchanger's record and columns of the tables, as a file message names them.
    {"Bezeichnung", "Designation"},
    {"Berechnungsart", "Calculation type"},
    {"Iter innen", "Iter inner"},
    {"Iter außen", "Iter outer"},
    {"Dichte", "Density"},
    {"Wärmeleitfähigkeit", "Thermal conductivity"},
    {"Rauigkeit", "Roughness"},

    // The project file and its lock.
    {"Datei  %1  geöffnet      %2", "File  %1  opened      %2"},
    {"%1 auf %2 (Prozess %3) seit %4", "%1 on %2 (process %3) since %4"},
    {"%1 (Sperrdatei %2 wird eben angelegt) seit %3", "%1 (lock file %2 being created) since %3"},
    {"%1 (Sperrdatei %2 nicht lesbar) seit %3", "%1 (lock file %2 not readable) since %3"},

    // Numbers and typed numbers.
    {"nicht endlich", "not finite"},
    {"Eingabe nicht lesbar: %1", "Input not readable: %1"},
    {"Eingabe mehrdeutig: %1 (%2 oder %3?)", "Input ambiguous: %1 (%2 or %3?)"},
    {"Eingabe außerhalb des Zahlenbereichs: %1", "Input outside the number range: %1"},
    {"Eingabe zu genau für %1, speicherbar ist %2", "Input too precise for %1, the field holds %2"},

    // The maker's notice.
    {"Hersteller", "Maker"},
};

}  // namespace

std::span<const TextPair> ModelTexts() { return kTexts; }

}  // namespace kalu::english
