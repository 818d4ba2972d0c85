#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/goal_seek.h"
#include "model/language.h"
#include "model/texts.h"
#include "model/types.h"

namespace kalu::cli {

enum class OutputFormat { Text, Json, Csv };

struct HeatUpRange {
    double from;
    double to;
};

struct SeekOption {
    calc::SeekResult result;
    double target;
};

struct CalcOptions {
    std::string projectPath;
    std::optional<std::string> tablesDirectory;  // default: the tool's own directory
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> writePath;
    bool help = false;
    bool version = false;
    std::optional<HeatUpRange> heatUp;
    std::optional<SeekOption> seek;
    std::optional<calc::SeekInput> vary;
    bool continuousOutput = false;
    std::optional<std::string> reportPath;  // the design report as PDF
    std::optional<Int16> reportSlot;        // only this slot in the report
    std::optional<Language> language;       // --lang; else the language settings
};

// The usage text; its English is in the catalogue.
inline constexpr const char* kUsage = ToTranslate(
    "Aufruf: kalu32-calc PROJEKT.dr [--tables VERZEICHNIS] [--json | --csv] [--write AUSGABE.dr]\n"
    "                   [--heat-up VON:BIS] [--seek ERGEBNIS=WERT --vary EINGABE]\n"
    "                   [--continuous-output] [--report DATENBLATT.pdf [--slot N]]\n"
    "                   [--lang de|en]\n"
    "Berechnet jeden Wärmeübertrager des Projekts und gibt die Ergebnisse aus.\n"
    "  --tables VERZEICHNIS  a_Fluide.hlp und a_Material.hlp aus VERZEICHNIS lesen\n"
    "                        (sonst aus dem Verzeichnis des Programms)\n"
    "  --json                Ergebnisse als JSON-Liste, ein Objekt je Wärmeübertrager\n"
    "  --csv                 Ergebnisse als CSV, eine Zeile je Wärmeübertrager\n"
    "  --write AUSGABE.dr    das neu berechnete Projekt nach AUSGABE.dr speichern\n"
    "  --heat-up VON:BIS     Aufheizzeit des Speichers von VON auf BIS °C (Abkühlzeit,\n"
    "                        wenn T1,ein unter VON liegt), mit Energie (aufgenommen oder\n"
    "                        abgegeben) und Verlauf (JSON); VON und BIS, wo Fluid 2\n"
    "                        flüssig ist (Wasser: über 0 und unter 100 °C)\n"
    "  --seek ERGEBNIS=WERT  Zielwertsuche: ERGEBNIS ist Phi (W), T12, T22 (°C), Dp (Pa)\n"
    "                        oder heatUpMinutes (min, braucht --heat-up)\n"
    "  --vary EINGABE        die dafür geänderte Eingabe: Aetot (m2), Qm1h, Qm2h (kg/h)\n"
    "                        oder T11 (°C); das Projekt selbst bleibt unverändert\n"
    "  --continuous-output   Dauerleistung: Heizwasser 80 °C, Trinkwasser 10 -> 45 °C,\n"
    "                        in kW und Litern je Stunde; passt eine Fluidzeile dort\n"
    "                        nicht, die zu wählende Zeile\n"
    "  --report DATENBLATT.pdf  das Datenblatt als PDF: eine Seite mit der Übersicht,\n"
    "                        dann je Wärmeübertrager Eingaben, Stoffwerte, Ergebnisse,\n"
    "                        Meldungen, Aufheizung (VON:BIS von --heat-up, sonst wie\n"
    "                        im Fenster Aufheizung) und Berechnungsgrundlagen\n"
    "  --slot N              nur Wärmeübertrager N in das Datenblatt\n"
    "  --lang de|en          deutsch oder englisch (sonst nach der Spracheinstellung:\n"
    "                        LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
    "Dezimalpunkt oder -komma, in jeder Spracheinstellung: --heat-up 10.5:60\n"
    "Jede Option mit Wert nur einmal.\n"
    "  --version             die Version\n"
    "Beispiel: kalu32-calc Beispiel.dr --json --heat-up 10:60 --seek Phi=20000 --vary Aetot\n");

// The usage text in a language.
inline std::string_view Usage(Language language) { return TrIn(language, kUsage); }

// The language a command line asks for with --lang, else nothing; read before the rest, so that
// even a wrong command line is answered in it.
std::optional<Language> LanguageOption(const std::vector<std::string>& arguments);

// Reads the command line (without the program name). Throws std::invalid_argument with a message
// in the language in use when it is wrong.
CalcOptions ParseCalcOptions(const std::vector<std::string>& arguments);

}  // namespace kalu::cli
