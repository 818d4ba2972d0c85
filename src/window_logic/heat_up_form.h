#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/goal_seek.h"
#include "calc/heat_up.h"
#include "model/project.h"
#include "model/texts.h"
#include "window_logic/questions.h"
#include "window_logic/session.h"

namespace kalu::logic {

// The slot the heat-up window shows: the one in the design window, else the one chosen in the
// overview, else slot 1.
Int16 HeatUpSlot(Int16 designSlot, Int16 chosenSlot);

// Start and end temperature the window proposes for a slot: the store from 10 °C cold to 60 °C,
// and where 60 °C does not lie between 10 °C and T1,in, four fifths of the way to T1,in in whole
// degrees.
std::pair<double, double> DefaultHeatUpRange(const HeatExchanger& hx);

enum class HeatUpBox { From, To, Target };

// The entries of the goal seek's lists, "label [unit]", in the order of calc::kSeekResults and
// calc::kSeekInputs, in the language in use.
std::vector<std::string> SeekResultLabels();
std::vector<std::string> SeekInputLabels();

// One axis of the chart: its range, the number of ticks from end to end, and the decimals of
// their labels.
struct ChartAxis {
    double from = 0, to = 1;
    int ticks = 2;
    int decimals = 0;
};

// An axis over low to high with round steps, 1, 2 or 5 times a power of ten, about five of them;
// its ends lie on steps. An empty span counts as one unit.
ChartAxis RoundAxis(double low, double high);

struct ChartPoint {
    double x, y;
};

// The heat-up chart: the store temperature [°C] and the coil's duty [kW] over the time, in minutes
// up to three hours and in hours beyond. The axes have no meaning without points. Its texts are in
// the language in use when it is made.
struct HeatUpChart {
    std::string timeTitle{Tr("Zeit [min]")};
    std::string storeTitle{Tr("Speicher [°C]")}, dutyTitle{Tr("Leistung [kW]")};  // the value axes
    std::string storeName{Tr("Speichertemperatur [°C]")}, dutyName{Tr("Leistung der Heizfläche [kW]")};  // the lines
    unsigned storeColor = 0xC00000, dutyColor = 0x0000C0;  // &H00BBGGRR&: dark blue, dark red
    std::vector<ChartPoint> store, duty;
    ChartAxis time, storeAxis, dutyAxis;  // the duty axis always includes 0
};

struct HeatUpView {
    std::string title;
    std::string slotText;     // "WT 3:  designation"
    std::string designPoint;  // the design point the heat-up starts from
    std::string fromText, toText, targetText;
    bool fromRefused = false, toRefused = false, targetRefused = false;
    std::string time, energy, meanDuty;  // "h:mm", kWh, kW; "" without a result
    // The captions of the three, which name the direction: "Aufheizzeit:", "Energie:" when
    // heating, "Abkühlzeit:", "Energie abgegeben:" when cooling; and the three in one line. Texts
    // are in the language in use when they are made.
    std::string timeCaption{Tr("Aufheizzeit:")}, energyCaption{Tr("Energie:")}, meanDutyCaption{Tr("mittlere Leistung:")};
    std::string summary;
    std::string message;                 // why there is no curve, or a refused text; "" otherwise
    HeatUpChart chart;
    int seekResult = 0, seekInput = 0;   // list positions
    std::string seekAnswer;
    bool canTake = false;
    std::string continuousOutput;  // with the fluids the preset is calculated with
    std::string helpLine{Tr("F1 = Hilfe")};
    // Grows with each recalculation; the chart is redrawn only then.
    unsigned redraws = 0;
};

// The rules of the heat-up window: the heat-up of one slot's store between two temperatures, a
// goal seek on the slot, and the continuous output. Nothing changes the slot but "Übernehmen".
class HeatUpForm {
public:
    HeatUpForm(Project& project, Session& session, char decimalSeparator);

    // Shows session.HeatUpWt (or slot 1) calculated anew; runs when the window becomes active.
    void Activate();
    // Recalculates when the slot or the project's name changed since the last calculation (the
    // design window, the file menu or "Übernehmen" changed it); true when it did.
    bool Follow();
    // A typed text: a number is taken at once and recalculates; another text is refused.
    void Type(HeatUpBox box, const std::string& text);
    void ChooseSeekResult(int position);
    void ChooseSeekInput(int position);
    // "Berechnen": the goal seek with the shown target.
    void Seek();
    // "Übernehmen": writes the value found into the slot, calculates it and marks the project
    // modified.
    void Take();
    // The continuous-output preset.
    void ShowContinuousOutput();

    // The curve as CSV: ";" and a decimal comma when the decimal separator is ",", else "," and
    // ".". A header line with units.
    std::string CurveCsv() const;
    // "CSV speichern...": a save dialog proposes "<project>_Aufheizung.csv" (without a project
    // name "Aufheizung.csv") in FolderBesideProject; a name chosen without ".csv" gets it
    // (CompletedSaveName), and the curve is written there. A failure is told.
    void SaveCsv(Questions& questions, const std::string& programDirectory) const;

    const HeatUpView& view() const { return view_; }
    Int16 slot() const { return slot_; }
    const calc::HeatUp& heatUp() const { return heatUp_; }

private:
    HeatExchanger& Slot();
    // The heat-up of the slot as it is now, with the caption and slot line.
    void Recalculate();
    std::string Number(double value, int decimals) const;

    Project& project_;
    Session& session_;
    char separator_;
    Int16 slot_ = 0;
    double from_ = 10, to_ = 60;
    std::optional<double> target_;
    std::optional<calc::SeekAnswer> answer_;
    calc::HeatUp heatUp_;
    HeatExchanger calculated_;  // the slot as last calculated
    std::string calculatedName_;
    HeatUpView view_;
};

}  // namespace kalu::logic
