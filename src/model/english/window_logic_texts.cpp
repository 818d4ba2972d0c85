// English texts of the windows' rules (src/window_logic).
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    // The file commands.
    {"Neues Projekt", "New project"},
    {"Residente Daten %1 löschen?", "Discard the data of %1 held in memory?"},
    {"Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?", "Caution: unsaved data will be lost.  Exit?"},
    {"Beenden", "Exit"},
    {"Beenden ?", "Exit?"},
    {"NICHT gespeichert: Dateiname inkorrekt", "NOT saved: incorrect file name"},
    {"%1 existiert bereits.\nSoll die Datei ersetzt werden?", "%1 already exists.\nDo you want to replace it?"},
    {"Oeffnen KALU", "Open KALU"},
    {"Speichern", "Save"},
    {"Speichern unter", "Save As"},
    {"KALU-Dateien  *.dr|*.dr", "KALU files  *.dr|*.dr"},
    {"%1 ist bereits geöffnet von %2.", "%1 has already been opened by %2."},
    {"Was dort gespeichert wird, kann hier Gespeichertes überschreiben und umgekehrt.\n\nTrotzdem öffnen?",
     "What is saved there can overwrite what is saved here, and vice versa.\n\nOpen it anyway?"},
    {"Die Datei\n%1\n%2", "The file\n%1\n%2"},
    {"wurde seit dem Öffnen von einem anderen Programm geändert.", "has been changed by another program since it was opened."},
    {"wurde seit dem Öffnen von einem anderen Programm gelöscht oder umbenannt.",
     "has been deleted or renamed by another program since it was opened."},
    {"Trotzdem überschreiben?", "Overwrite it anyway?"},
    {"Trotzdem neu anlegen?", "Create it anew anyway?"},
    {"„Nein“ lässt die Datei unverändert. Beide Fassungen behalten Sie mit „Speichern unter“ unter einem anderen "
     "Namen.",
     "“No” leaves the file unchanged. To keep both versions, save under another name with “Save As”."},
    {"Datei  %1  %2", "File  %1  %2"},
    {"NICHT gespeichert (von anderem Programm geändert; beide Fassungen: „Speichern unter“)",
     "NOT saved (changed by another program; to keep both versions: “Save As”)"},
    {"Datei  %1  gespeichert  %2", "File  %1  saved  %2"},

    // The overview: its heading keeps the columns of the lines below it.
    {"     Wärmeübertrager                   Ae,tot   Rohr.....     T1...  T2...   qm,1     Ø     dp      V ",
     "     Heat exchanger                    Ae,tot   Tubes....     T1...  T2...   qm,1   Phi     dp      V "},
    {"WT kopieren", "Copy HX"},
    {"Markieren Sie den zu kopierenden WT !", "Select the HX to copy!"},
    {"WT %1 kopieren auf WT-Nr.:", "Copy HX %1 to HX no.:"},
    {"Unmögliche Wahl der neuen WT-Nr.", "Impossible choice of the new HX no."},
    {"Dieser WT besteht bereits.", "This HX already exists."},
    {"WT löschen", "Delete HX"},
    {"Markieren Sie den zu löschenden WT !", "Select the HX to delete!"},
    {"Wollen Sie WT %1 wirklich löschen?", "Do you really want to delete HX %1?"},

    // The design window.
    {"Auslegung", "Design"},
    {" F1 = Hilfe", " F1 = Help"},
    {"%1 nur %2 bis %3", "%1 only %2 to %3"},
    {"Details", "Details"},
    {"-Details", "-Details"},
    {"T.out eingeben", "Enter T.out"},
    {"qm eingeben", "Enter qm"},
    {"Tstoff[°C]", "Tprop[°C]"},

    // The heat-up window.
    {"Aufheizung", "Heat-up"},
    {"F1 = Hilfe", "F1 = Help"},
    {"WT %1:  %2", "HX %1:  %2"},
    {"Auslegung:  Phi = %1 kW,  T1,in = %2 °C,  T1,out = %3 °C,  qm,1 = %4 kg/h,  V = %5 m3",
     "Design:  Phi = %1 kW,  T1,in = %2 °C,  T1,out = %3 °C,  qm,1 = %4 kg/h,  V = %5 m3"},
    {"Auslegung:  -", "Design:  -"},
    {"Start", "Start"},
    {"Ende", "End"},
    {"Aufheizzeit:", "Heat-up time:"},
    {"Abkühlzeit:", "Cool-down time:"},
    {"Energie:", "Energy:"},
    {"Energie abgegeben:", "Energy given off:"},
    {"mittlere Leistung:", "Mean Phi:"},
    {"Zeit [min]", "Time [min]"},
    {"Zeit [h]", "Time [h]"},
    {"Speicher [°C]", "Tank [°C]"},
    {"Leistung [kW]", "Phi [kW]"},
    {"Speichertemperatur [°C]", "Tank temperature [°C]"},
    {"Leistung der Heizfläche [kW]", "Phi of the heating surface [kW]"},
    {"Bitte einen Zielwert eingeben.", "Please enter a target value."},
    {"%1 = %2 %3  ergibt  %4 %5", "%1 = %2 %3  gives  %4 %5"},
    {"%1  (gefunden)", "%1  (found)"},
    {"%1.  Am nächsten: %2", "%1.  Closest: %2"},
    {"Übernommen.", "Applied."},
    {"Dauerleistung (%1):  %2", "Continuous output (%1):  %2"},
    {"Dauerleistung (%1):  %2 kW  =  %3 l/h  bei qm,1 = %4 kg/h",
     "Continuous output (%1):  %2 kW  =  %3 l/h  at qm,1 = %4 kg/h"},
    {"CSV speichern", "Save CSV"},
    {"CSV-Dateien  *.csv|*.csv", "CSV files  *.csv|*.csv"},

    // The words of the bundled fluid and material tables, as the windows show a row's name.
    {"Wasser", "Water"},
    {"Propylenglykol", "Propylene glycol"},
    {"Ethylenglykol", "Ethylene glycol"},
    {"Glykol", "Glycol"},
    {"automatisch", "automatic"},
    {"Kupfer", "Copper"},
    {"Messing", "Brass"},
    {"Stahl", "Steel"},
    {"Stahl unlegiert", "Carbon steel"},
    {"Stahl verzinkt", "Galvanised steel"},
    {"Edelstahl", "Stainless steel"},
    {"Titan", "Titanium"},
};

}  // namespace

std::span<const TextPair> WindowLogicTexts() { return kTexts; }

}  // namespace kalu::english
