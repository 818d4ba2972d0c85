#pragma once

#include <string>
#include <vector>

#include "model/language.h"
#include "model/texts.h"

namespace kalu {
struct CalcOutcome;
}

// Every text a calculation can give the user, in one place: the design window, the batch tool
// and the help text's test read them here. Each is German, its identity in the catalogue
// (model/texts.h); the calculation translates it when it makes the message. A message that takes
// values is one sentence with placeholders (k...Text), so that each language orders its words;
// the words the help explains are kept beside it as they stand in the German sentence.
namespace kalu::calc::message {

// Errors of the plausibility checks (red line, the status becomes 0).
inline constexpr const char* kDiameters = ToTranslate("Di <-> De ??");
inline constexpr const char* kMaterial = ToTranslate("Material ??");
inline constexpr const char* kFluid = ToTranslate("Fluid ??");
inline constexpr const char* kTemperatures = ToTranslate("Temperaturen ??");
inline constexpr const char* kMassFlow1 = ToTranslate("qm,1 ??");
inline constexpr const char* kCorrection = ToTranslate("Fh2,cor ??");
inline constexpr const char* kIterationFailed = ToTranslate("Iteration gescheitert");
inline constexpr const char* kFluid1TooLow = ToTranslate("Tstoffwert Fluid 1 zu tief");
inline constexpr const char* kFluid1TooHigh = ToTranslate("Tstoffwert Fluid 1 zu hoch");
inline constexpr const char* kFluid2TooLow = ToTranslate("Tstoffwert Fluid 2 zu tief");
inline constexpr const char* kFluid2TooHigh = ToTranslate("Tstoffwert Fluid 2 zu hoch");

// An automatic row used outside its property functions' range: the temperature named (%1), then
// the limit (%2), as in "Tf1 liegt unter der Grenze von Fluid 1: -13,1 °C (Propylenglykol 30%
// gefriert)".
inline constexpr const char* kMeanTemperature1 = "Tf1";
inline constexpr const char* kFilmTemperature2 = ToTranslate("Filmtemperatur");
inline constexpr const char* kBelowFluid1LimitText = ToTranslate("%1 liegt unter der Grenze von Fluid 1: %2");
inline constexpr const char* kAboveFluid1LimitText = ToTranslate("%1 liegt über der Grenze von Fluid 1: %2");

// Hints (orange line); "soll" is followed by the temperature the values should belong to.
inline constexpr const char* kIterationInexact = ToTranslate("Iteration ungenau");
inline constexpr const char* kFluid1ShouldText = ToTranslate("Tstoffwert Fluid 1 soll %1");
inline constexpr const char* kFluid2ShouldText = ToTranslate("Tstoffwert Fluid 2 soll %1");

// Heat-up of the store (calc/heat_up.h). "nicht berechenbar:" is followed by the slot's error.
inline constexpr const char* kHeatUpEndNotBetween =
    ToTranslate("Endtemperatur liegt nicht zwischen Starttemperatur und T1,in");
inline constexpr const char* kHeatUpEndTooClose = ToTranslate("Endtemperatur weniger als 0,1 K von T1,in entfernt");
inline constexpr const char* kHeatUpNoStore = ToTranslate("Kein Speichervolumen V");
inline constexpr const char* kHeatUpNoDuty = ToTranslate("Keine Wärmeleistung");
inline constexpr const char* kHeatUpNotCalculableText = ToTranslate("Wärmeübertrager nicht berechenbar: %1");
// A start or end where the store's fluid is no liquid or its row's values do not hold: the end
// named (%1), then the limit and its cause (%2), as in "Starttemperatur liegt unter der Grenze
// von Fluid 2: 0 °C (Wasser gefriert)". The design's check of an automatic fluid 2 names the film
// temperature the same way.
inline constexpr const char* kHeatUpStart = ToTranslate("Starttemperatur");
inline constexpr const char* kHeatUpEnd = ToTranslate("Endtemperatur");
inline constexpr const char* kBelowFluid2LimitText = ToTranslate("%1 liegt unter der Grenze von Fluid 2: %2");
inline constexpr const char* kAboveFluid2LimitText = ToTranslate("%1 liegt über der Grenze von Fluid 2: %2");
// The limit of a fluid row: the temperature (%1, "0 °C"), the fluid (%2, its name in the table),
// and for a row's own range the row's name and its range (%2 to %4).
inline constexpr const char* kLimitFreezesText = ToTranslate("%1 (%2 gefriert)");
inline constexpr const char* kLimitBoilsText = ToTranslate("%1 (%2 siedet)");
inline constexpr const char* kLimitDataEndText = ToTranslate("%1 (%2: Ende der Stoffwerte)");
inline constexpr const char* kLimitRowRangeText = ToTranslate("%1 (Bereich der Fluidzeile \"%2\": %3 bis %4 °C)");
// The goal seek of a heat-up time when the store cannot go from the start to the end.
inline constexpr const char* kSeekHeatUpUnreachableText =
    ToTranslate("Temperaturbereich des Speichers nicht erreichbar: %1");

// Goal seek (calc/goal_seek.h) and continuous output (calc/continuous_output.h).
inline constexpr const char* kSeekFound = ToTranslate("gefunden");
inline constexpr const char* kSeekNoSolution = ToTranslate("Keine Lösung im Bereich");
inline constexpr const char* kSeekNoSolutionText = ToTranslate("Keine Lösung im Bereich %1 bis %2");
inline constexpr const char* kSeekNotMonotonic = ToTranslate("Das Ergebnis ändert sich im Bereich nicht monoton");
// The value tried (%1) and why the calculation has no result there (%2).
inline constexpr const char* kSeekFailsText = ToTranslate("Die Berechnung scheitert bei %1: %2");
// How far from the target the closest value stays (%1).
inline constexpr const char* kSeekStaircaseText =
    ToTranslate("Ziel nur bis auf %1 erreicht: das Ergebnis springt hier in Stufen der Iteration (0,02 K)");
// The root lies between values the design window can show (whole kg/h; seven digits for the
// others), and none of them meets the target within its accuracy.
inline constexpr const char* kSeekNotShowable =
    ToTranslate("Kein Wert, den das Eingabefeld zeigt, trifft das Ziel genau genug");
inline constexpr const char* kSeekInputUnused = ToTranslate("Diese Eingabe gilt bei der Berechnungsart nicht");
inline constexpr const char* kSeekResultIsInput =
    ToTranslate("Dieses Ergebnis ist bei der Berechnungsart eine Eingabe");
inline constexpr const char* kSeekStartFailsText = ToTranslate("Der Wärmeübertrager ist so nicht berechenbar: %1");

// A row the continuous output's state needs instead of the slot's: "Tstoffwert Fluid 2 zu hoch:
// für die Dauerleistung Fluid 2 "Wasser  40°C" wählen". The check's message (%1), the fluid (%2)
// and the row (%3); without a row of the same fluid, the temperature it should have (%2).
inline constexpr const char* kContinuousOutputRowText = ToTranslate("%1: für die Dauerleistung Fluid %2 \"%3\" wählen");
inline constexpr const char* kContinuousOutputAnyRowText =
    ToTranslate("%1: für die Dauerleistung eine Fluidzeile für %2 °C wählen");

// A fault that ends the calculation is shown as this with its description (%1).
inline constexpr const char* kFaultText = ToTranslate("Fehler %1");

// A message with its numbers written with `separator`: the values a message takes are written
// with a decimal comma in every language (the English texts' own numbers with a point), and a
// comma between two digits is one.
std::string WithDecimalSeparator(std::string text, char separator);
// The decimal separator of messages in the language in use: German messages keep their comma
// whatever the number settings, English ones write a point; and a message written with it.
char MessageSeparator();
std::string WithMessageSeparator(std::string text);

// The fixed words of a message between its values (%1 ...), each without the blanks and the
// brackets, quotes and colons around it: what the help explains of it ("liegt unter der Grenze
// von Fluid 1" of "%1 liegt unter der Grenze von Fluid 1: %2").
std::vector<std::string> FixedWordsOf(std::string_view message);

// The text of a fault box, in the language in use.
std::string FaultText(const std::string& description);

// Why a calculation has no result, in one line: the fault's text, else the error line's messages
// separated by ", " (the line frames each with blanks); "" when it has a result.
std::string WhyNoResult(const CalcOutcome& outcome);

// Every message above as the help explains it, each fault as its box shows it, and the text of
// every design warning: in German, and in another language as its catalogue gives them.
std::vector<std::string> AllMessages();
std::vector<std::string> AllMessages(Language language);

}  // namespace kalu::calc::message
