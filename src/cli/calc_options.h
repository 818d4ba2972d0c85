#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalu::cli {

enum class OutputFormat { Text, Json, Csv };

struct CalcOptions {
    std::string projectPath;
    std::optional<std::string> tablesDirectory;  // default: the tool's own directory
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> writePath;
    bool help = false;
};

inline constexpr const char* kUsage =
    "Aufruf: kalu32-calc PROJEKT.dr [--tables VERZEICHNIS] [--json | --csv] [--write AUSGABE.dr]\n"
    "Berechnet jeden Wärmeübertrager des Projekts und gibt die Ergebnisse aus.\n"
    "  --tables VERZEICHNIS  a_Fluide.hlp und a_Material.hlp aus VERZEICHNIS lesen\n"
    "                        (sonst aus dem Verzeichnis des Programms)\n"
    "  --json                Ergebnisse als JSON-Liste, ein Objekt je Wärmeübertrager\n"
    "  --csv                 Ergebnisse als CSV, eine Zeile je Wärmeübertrager\n"
    "  --write AUSGABE.dr    das neu berechnete Projekt nach AUSGABE.dr speichern\n";

// Reads the command line (without the program name). Throws std::invalid_argument with a German
// message when it is wrong.
CalcOptions ParseCalcOptions(const std::vector<std::string>& arguments);

}  // namespace kalu::cli
