// English texts of the calculation, its plausibility checks and warnings.
//
// A message's numbers come in as values; a number written into a text itself takes a decimal
// point here, where the German writes a comma (message::WithDecimalSeparator turns either into
// the separator shown). The words a help text explains (message::AllMessages) stand in the
// English sentence as they stand in the German one.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    // Plausibility checks: errors (red line).
    {"Di <-> De ??", "Di <-> De ??"},
    {"Material ??", "Material ??"},
    {"Fluid ??", "Fluid ??"},
    {"Temperaturen ??", "Temperatures ??"},
    {"qm,1 ??", "qm,1 ??"},
    {"Fh2,cor ??", "Fh2,cor ??"},
    {"Iteration gescheitert", "Iteration failed"},
    {"Tstoffwert Fluid 1 zu tief", "Tprop fluid 1 too low"},
    {"Tstoffwert Fluid 1 zu hoch", "Tprop fluid 1 too high"},
    {"Tstoffwert Fluid 2 zu tief", "Tprop fluid 2 too low"},
    {"Tstoffwert Fluid 2 zu hoch", "Tprop fluid 2 too high"},

    // An automatic row beyond its range, and the limits of fluid rows.
    {"Filmtemperatur", "Film temperature"},
    {"%1 liegt unter der Grenze von Fluid 1: %2", "%1 is below the limit of fluid 1: %2"},
    {"%1 liegt über der Grenze von Fluid 1: %2", "%1 is above the limit of fluid 1: %2"},
    {"%1 liegt unter der Grenze von Fluid 2: %2", "%1 is below the limit of fluid 2: %2"},
    {"%1 liegt über der Grenze von Fluid 2: %2", "%1 is above the limit of fluid 2: %2"},
    {"%1 (%2 gefriert)", "%1 (%2 freezes)"},
    {"%1 (%2 siedet)", "%1 (%2 boils)"},
    {"%1 (%2: Ende der Stoffwerte)", "%1 (%2: end of the property data)"},
    {"%1 (Bereich der Fluidzeile \"%2\": %3 bis %4 °C)", "%1 (range of the fluid row \"%2\": %3 to %4 °C)"},

    // Plausibility checks: hints (orange line).
    {"Iteration ungenau", "Iteration inexact"},
    {"Tstoffwert Fluid 1 soll %1", "Tprop fluid 1 should be %1"},
    {"Tstoffwert Fluid 2 soll %1", "Tprop fluid 2 should be %1"},

    // Faults that end a calculation.
    {"Fehler %1", "Error: %1"},
    {"%1 bei %2", "%1 in %2"},
    {"Division durch Null", "Division by zero"},
    {"Ungültiger Prozeduraufruf oder ungültiges Argument", "Invalid procedure call or argument"},
    {"Index außerhalb des gültigen Bereichs", "Subscript out of range"},

    // Heat-up.
    {"Endtemperatur liegt nicht zwischen Starttemperatur und T1,in",
     "End temperature is not between start temperature and T1,in"},
    {"Endtemperatur weniger als 0,1 K von T1,in entfernt", "End temperature less than 0.1 K from T1,in"},
    {"Kein Speichervolumen V", "No tank volume V"},
    {"Keine Wärmeleistung", "No heat output"},
    {"Wärmeübertrager nicht berechenbar: %1", "Heat exchanger cannot be calculated: %1"},
    {"Starttemperatur", "Start temperature"},
    {"Endtemperatur", "End temperature"},
    {"Aufheizzeit", "Heat-up time"},

    // Goal seek.
    {"gefunden", "found"},
    {"Keine Lösung im Bereich %1 bis %2", "No solution in the range %1 to %2"},
    {"Keine Lösung im Bereich", "No solution in the range"},
    {"Das Ergebnis ändert sich im Bereich nicht monoton", "The result does not change monotonically in the range"},
    {"Die Berechnung scheitert bei %1: %2", "The calculation fails at %1: %2"},
    {"Ziel nur bis auf %1 erreicht: das Ergebnis springt hier in Stufen der Iteration (0,02 K)",
     "Target reached only within %1: the result jumps here in steps of the iteration (0.02 K)"},
    {"Kein Wert, den das Eingabefeld zeigt, trifft das Ziel genau genug",
     "No value the input box shows meets the target closely enough"},
    {"Diese Eingabe gilt bei der Berechnungsart nicht", "This input does not apply to the calculation type"},
    {"Dieses Ergebnis ist bei der Berechnungsart eine Eingabe", "This result is an input in the calculation type"},
    {"Der Wärmeübertrager ist so nicht berechenbar: %1", "The heat exchanger cannot be calculated as it is: %1"},
    {"Temperaturbereich des Speichers nicht erreichbar: %1", "Temperature range of the tank cannot be reached: %1"},

    // Continuous output.
    {"%1: für die Dauerleistung Fluid %2 \"%3\" wählen", "%1: for the continuous output choose fluid %2 \"%3\""},
    {"%1: für die Dauerleistung eine Fluidzeile für %2 °C wählen",
     "%1: for the continuous output choose a fluid row for %2 °C"},
    {"Heizwasser", "heating water"},
    {"Trinkwasser", "drinking water"},

    // Design warnings: the hint, the limit in words, and where the limit comes from.
    {"v > 2 m/s", "v > 2 m/s"},
    {"mittlere Geschwindigkeit in einem Rohr über 2 m/s", "mean velocity in a tube above 2 m/s"},
    {"DIN 1988-300, Tabelle 3 (Fließgeschwindigkeit bis 2 m/s)", "DIN 1988-300, table 3 (flow velocity up to 2 m/s)"},
    {"dp > 100 kPa", "dp > 100 kPa"},
    {"Druckverlust über 100 kPa (10 m Förderhöhe)", "pressure drop above 100 kPa (10 m pump head)"},
    {"Förderhöhe üblicher Umwälzpumpen für Heiz- und Solarkreise",
     "pump head of usual circulating pumps for heating and solar circuits"},
    {"Re im Übergangsbereich", "Re in transition region"},
    {"2320 < Re < 3000 (Pr1 >= 1,5) bzw. 2320 < Re < 1e4 (Pr1 < 1,5): turbulent gerechnet unterhalb des "
     "Bereichs der Gleichung von Gnielinski",
     "2320 < Re < 3000 (Pr1 >= 1.5) or 2320 < Re < 1e4 (Pr1 < 1.5): calculated as turbulent below the range of "
     "Gnielinski's equation"},
    {"V. Gnielinski, Forsch. Ing.-Wes. 41 (1975) 8-16; VDI-Wärmeatlas, Kapitel G1 (Übergangsbereich)",
     "V. Gnielinski, Forsch. Ing.-Wes. 41 (1975) 8-16; VDI-Wärmeatlas, chapter G1 (transition region)"},
    {"Re außerhalb Gnielinski", "Re outside Gnielinski"},
    {"Re über 1e6 (Pr1 >= 1,5) bzw. über 5e6 (Pr1 < 1,5)", "Re above 1e6 (Pr1 >= 1.5) or above 5e6 (Pr1 < 1.5)"},
    {"Pr1 außerhalb Gnielinski", "Pr1 outside Gnielinski"},
    {"Pr1 außerhalb 0,5..500 bei turbulenter Strömung", "Pr1 outside 0.5..500 in turbulent flow"},
    {"Ra außerhalb Churchill-Chu", "Ra outside Churchill-Chu"},
    {"Ra (mit De) außerhalb 1e-5..1e12", "Ra (with De) outside 1e-5..1e12"},
    {"Di in mm?", "Di in mm?"},
    {"Di unter 4 mm oder De über 170 mm", "Di below 4 mm or De above 170 mm"},
    {"Rohrmaße nach DIN EN 1057, DIN EN 10220, DIN EN 10217-7", "tube sizes to DIN EN 1057, DIN EN 10220, DIN EN 10217-7"},
    {"Wandstärke?", "Wall thickness?"},
    {"Wandstärke (De - Di)/2 unter 0,3 mm oder über 10 mm", "wall thickness (De - Di)/2 below 0.3 mm or above 10 mm"},
    {"L > 100 m je Rohr", "L > 100 m per tube"},
    {"Rohrlänge je parallelem Rohr über 100 m", "tube length per parallel tube above 100 m"},
    {"übliche Wendellängen in Speichern; meist Ae,tot oder Parallel falsch",
     "usual coil lengths in tanks; mostly Ae,tot or Parallel wrong"},

    // Correlations and property sources as a report names them.
    {"0,5 <= Pr <= 1,5 mit 1e4 <= Re <= 5e6; 1,5 <= Pr <= 500 mit 3e3 <= Re <= 1e6",
     "0.5 <= Pr <= 1.5 with 1e4 <= Re <= 5e6; 1.5 <= Pr <= 500 with 3e3 <= Re <= 1e6"},
    {"Nusselt/Graetz und Lévêque (laminar)", "Nusselt/Graetz and Lévêque (laminar)"},
    {"VDI-Wärmeatlas, Kapitel G1", "VDI-Wärmeatlas, chapter G1"},
    {"Churchill-Chu (freie Konvektion am waagrechten Zylinder)",
     "Churchill-Chu (free convection at a horizontal cylinder)"},
    {"S. W. Churchill, H. H. S. Chu, Int. J. Heat Mass Transfer 18 (1975) 1049-1053; VDI-Wärmeatlas, Kapitel F2",
     "S. W. Churchill, H. H. S. Chu, Int. J. Heat Mass Transfer 18 (1975) 1049-1053; VDI-Wärmeatlas, chapter F2"},
    {"1e-5 <= Ra (mit De) <= 1e12, jede Prandtl-Zahl", "1e-5 <= Ra (with De) <= 1e12, any Prandtl number"},
    {"Colebrook-White (Rohrreibung, turbulent)", "Colebrook-White (pipe friction, turbulent)"},
    {"Hagen-Poiseuille (Rohrreibung, laminar)", "Hagen-Poiseuille (pipe friction, laminar)"},
    {"bei Re = 2320 gerechnet, mit Re/2320 verkleinert", "calculated at Re = 2320, scaled down by Re/2320"},
    {"Druckverlust", "Pressure drop"},
    {"Stoffwerte Fluid 1", "Properties of fluid 1"},
    {"Stoffwerte Fluid 2", "Properties of fluid 2"},
    {"Stoffwerttabelle a_Fluide.hlp", "Property table a_Fluide.hlp"},
    {"Werte der gewählten Zeile", "values of the chosen row"},
    {"die Temperatur im Namen der Zeile", "the temperature in the row's name"},
    {"Glykol-Wasser, Stoffwerte nach ASHRAE", "Glycol-water, properties after ASHRAE"},
    {"ASHRAE Handbook - Fundamentals 2001 (SI), Secondary Coolants; Anpassung CoolProp APG/AEG (I. H. Bell "
     "et al., Ind. Eng. Chem. Res. 53 (2014) 2498-2508)",
     "ASHRAE Handbook - Fundamentals 2001 (SI), Secondary Coolants; fit of CoolProp APG/AEG (I. H. Bell "
     "et al., Ind. Eng. Chem. Res. 53 (2014) 2498-2508)"},
    {"10 bis 60 Vol.-%, vom Gefrierpunkt (frühestens -35 °C) bis 100 °C",
     "10 to 60 % by volume, from the freezing point (-35 °C at the lowest) to 100 °C"},
    {"Wasser, Stoffwerte nach IAPWS", "Water, properties after IAPWS"},
    {"IAPWS R7-97(2012) (IF97, Gebiet 1: rho, cp, beta); IAPWS R12-08 (eta); IAPWS R15-11 (lambda)",
     "IAPWS R7-97(2012) (IF97, region 1: rho, cp, beta); IAPWS R12-08 (eta); IAPWS R15-11 (lambda)"},
    {"0,01 bis 150 °C bei 0,3 MPa", "0.01 to 150 °C at 0.3 MPa"},
};

}  // namespace

// Returns the whole constexpr array as a span; it lives for the whole run, and its order is the
// order written above.
std::span<const TextPair> CalcTexts() { return kTexts; }

}  // namespace kalu::english
