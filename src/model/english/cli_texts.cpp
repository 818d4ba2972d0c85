// English texts of the batch tool.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

// The first pair is the whole --help text. Option spellings such as --heat-up, --seek, --vary and
// the result and input names (Phi, T12, Aetot, Qm1h) are the same in both languages, and only the
// explanations and placeholders like VON:BIS / FROM:TO change. The lines keep the same column
// layout so the help stays aligned. The messages below use %1 for the text the user typed or the
// option concerned, and each English text keeps the same placeholders as its German one. The table
// headings keep their units in brackets unchanged.
constexpr TextPair kTexts[] = {
    // --help
    {"Aufruf: kalu32-calc PROJEKT.dr [--tables VERZEICHNIS] [--json | --csv] [--write AUSGABE.dr]\n"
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
     "Beispiel: kalu32-calc Beispiel.dr --json --heat-up 10:60 --seek Phi=20000 --vary Aetot\n",
     "Usage: kalu32-calc PROJECT.dr [--tables FOLDER] [--json | --csv] [--write OUTPUT.dr]\n"
     "                   [--heat-up FROM:TO] [--seek RESULT=VALUE --vary INPUT]\n"
     "                   [--continuous-output] [--report DATASHEET.pdf [--slot N]]\n"
     "                   [--lang de|en]\n"
     "Calculates every heat exchanger of the project and prints the results.\n"
     "  --tables FOLDER       read a_Fluide.hlp and a_Material.hlp from FOLDER\n"
     "                        (else from the program's folder)\n"
     "  --json                results as a JSON list, one object per heat exchanger\n"
     "  --csv                 results as CSV, one line per heat exchanger\n"
     "  --write OUTPUT.dr     save the recalculated project as OUTPUT.dr\n"
     "  --heat-up FROM:TO     heat-up time of the store from FROM to TO °C (cool-down\n"
     "                        time when T1,in lies below FROM), with the energy (taken\n"
     "                        up or given off) and the curve (JSON); FROM and TO where\n"
     "                        fluid 2 is liquid (water: above 0 and below 100 °C)\n"
     "  --seek RESULT=VALUE   goal seek: RESULT is Phi (W), T12, T22 (°C), Dp (Pa)\n"
     "                        or heatUpMinutes (min, needs --heat-up)\n"
     "  --vary INPUT          the input changed for it: Aetot (m2), Qm1h, Qm2h (kg/h)\n"
     "                        or T11 (°C); the project itself stays unchanged\n"
     "  --continuous-output   continuous output: heating water at 80 °C, drinking water\n"
     "                        10 -> 45 °C, in kW and litres per hour; where a fluid row\n"
     "                        does not fit there, the row to choose\n"
     "  --report DATASHEET.pdf  the data sheet as PDF: a page with the overview, then\n"
     "                        for each heat exchanger its inputs, property values,\n"
     "                        results, messages, heat-up (FROM:TO of --heat-up, else as\n"
     "                        in the heat-up window) and the correlations used\n"
     "  --slot N              only heat exchanger N in the data sheet\n"
     "  --lang de|en          German or English (else by the language settings:\n"
     "                        LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
     "Decimal point or comma, in every language setting: --heat-up 10.5:60\n"
     "Each option with a value only once.\n"
     "  --version             the version\n"
     "Example: kalu32-calc Beispiel.dr --json --heat-up 10:60 --seek Phi=20000 --vary Aetot\n"},
    // The command line
    {"--json und --csv schließen einander aus", "--json and --csv exclude each other"},
    {"Zahl", "number"},
    {"%1: keine Zahl: \"%2\"", "%1: not a number: \"%2\""},
    {"--heat-up braucht VON:BIS, etwa 10:60, nicht \"%1\"", "--heat-up needs FROM:TO, such as 10:60, not \"%1\""},
    {"--seek braucht ERGEBNIS=WERT, etwa Phi=20000, nicht \"%1\"",
     "--seek needs RESULT=VALUE, such as Phi=20000, not \"%1\""},
    {"--seek: unbekanntes Ergebnis \"%1\" (Phi, T12, T22, Dp oder heatUpMinutes)",
     "--seek: unknown result \"%1\" (Phi, T12, T22, Dp or heatUpMinutes)"},
    {"--slot: keine Nummer eines Wärmeübertragers (1 bis 50): \"%1\"",
     "--slot: not the number of a heat exchanger (1 to 50): \"%1\""},
    {"--vary: unbekannte Eingabe \"%1\" (Aetot, Qm1h, Qm2h oder T11)",
     "--vary: unknown input \"%1\" (Aetot, Qm1h, Qm2h or T11)"},
    {"%1 mehrfach angegeben", "%1 given more than once"},
    {"%1 braucht einen Wert", "%1 needs a value"},
    {"--lang: de oder en, nicht \"%1\"", "--lang: de or en, not \"%1\""},
    {"Unbekannte Option: %1", "Unknown option: %1"},
    {"Nur eine Projektdatei angeben, nicht auch %1", "Name only one project file, not also %1"},
    {"Keine Projektdatei angegeben", "No project file named"},
    {"--slot gehört zu --report", "--slot goes with --report"},
    {"--seek und --vary gehören zusammen", "--seek and --vary go together"},
    {"--seek heatUpMinutes=… braucht --heat-up VON:BIS", "--seek heatUpMinutes=… needs --heat-up FROM:TO"},
    // Reading, calculating, saving
    {"--slot: Wärmeübertrager %1 ist leer", "--slot: heat exchanger %1 is empty"},
    {"Ausgabe konnte nicht geschrieben werden", "The output could not be written"},
    {"seit dem Lesen von einem anderen Programm geändert", "changed by another program since it was read"},
    {"seit dem Lesen von einem anderen Programm gelöscht", "deleted by another program since it was read"},
    {"Warnung: %1 ist in %2 geöffnet von %3; speichert es dort, ist diese Fassung überschrieben.",
     "Warning: %1 is open in %2 by %3; if it is saved there, this version is overwritten."},
    // The text table
    {"Nr", "No"},
    {"T1,aus [°C]", "T1,out [°C]"},
    {"T2,aus [°C]", "T2,out [°C]"},
    {"Tstoff1 [°C]", "Tprop1 [°C]"},
    {"Tstoff2 [°C]", "Tprop2 [°C]"},
    {"Abkühlen [min]", "Cool-down [min]"},
    {"Aufh./Abk. [min]", "Heat/cool [min]"},
    {"Aufheizen [min]", "Heat-up [min]"},
    {"Energie [kWh]", "Energy [kWh]"},
    {"Warnungen", "Warnings"},
    {"Meldungen", "Messages"},
    {"Abkühlung: %1", "Cool-down: %1"},
    {"Aufheizung: %1", "Heat-up: %1"},
    {"Abkühlzeit %1 min von %2 auf %3 °C, %4 kWh abgegeben, mittlere Leistung %5 kW",
     "Cool-down time %1 min from %2 to %3 °C, %4 kWh given off, mean duty %5 kW"},
    {"Aufheizzeit %1 min von %2 auf %3 °C, %4 kWh aufgenommen, mittlere Leistung %5 kW",
     "Heat-up time %1 min from %2 to %3 °C, %4 kWh taken up, mean duty %5 kW"},
    {"Zielwertsuche %1 = %2 %3 mit %4: %5 (erreicht %6) %7", "Goal seek %1 = %2 %3 varying %4: %5 (achieved %6) %7"},
    {"Zielwertsuche %1 = %2 %3 mit %4: %5", "Goal seek %1 = %2 %3 varying %4: %5"},
    {"Dauerleistung (%1): %2", "Continuous output (%1): %2"},
    {"Dauerleistung (%1): %2 kW, %3 l/h", "Continuous output (%1): %2 kW, %3 l/h"},
};

}  // namespace

// Returns the constexpr array as a span that is valid for the whole run.
std::span<const TextPair> CliTexts() { return kTexts; }

}  // namespace kalu::english
