#include "window_logic/heat_up_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "calc/calc_messages.h"
#include "calc/continuous_output.h"
#include "calc/ncalc.h"
#include "model/file_error.h"
#include "model/file_save.h"
#include "model/join_path.h"
#include "model/joined.h"
#include "model/product_name.h"
#include "model/text_codec.h"
#include "model/typed_number.h"
#include "window_logic/caption.h"
#include "window_logic/file_commands.h"
#include "window_logic/shown_table_name.h"

namespace kalu::logic {

namespace {

inline constexpr double kColdWater = 10;
inline constexpr double kWarmStore = 60;
// Above this the time axis counts hours.
inline constexpr double kMinutesAxisLimit = 180;
inline constexpr const char* kCsvFilter = ToTranslate("CSV-Dateien  *.csv|*.csv");
inline constexpr const char* kCsvExtension = ".csv";

template <typename Text>
std::string Labelled(const Text& text) {
    return Joined({Tr(text.label), " [", text.unit, "]"});
}

std::string Fixed(double value, int decimals, char separator) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string result(text, end);
    if (result.find_first_not_of("-0.") == std::string::npos && result.front() == '-') result.erase(0, 1);
    for (char& c : result)
        if (c == '.') c = separator;
    return result;
}

// "h:mm", rounded to the minute.
std::string HoursAndMinutes(double minutes) {
    const long whole = std::lround(minutes);
    const long m = whole % 60;
    return Joined({std::to_string(whole / 60), m < 10 ? ":0" : ":", std::to_string(m)});
}

// 1, 2 or 5 times a power of ten, about a fifth of the span.
double RoundStep(double span) {
    if (!(span > 0)) return 1;
    const double raw = span / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power) return factor * power;
    return 10 * power;
}

HeatUpChart ChartOf(const std::vector<calc::HeatUpPoint>& curve) {
    HeatUpChart chart;
    if (curve.empty()) return chart;
    const bool hours = curve.back().minutes > kMinutesAxisLimit;
    const double perUnit = hours ? 60 : 1;
    if (hours) chart.timeTitle = Tr("Zeit [h]");
    double lowT = curve.front().store, highT = lowT;
    double lowKW = 0, highKW = 0;
    for (const calc::HeatUpPoint& point : curve) {
        const double x = point.minutes / perUnit, kW = point.phi / 1000;
        chart.store.push_back({x, point.store});
        chart.duty.push_back({x, kW});
        lowT = std::min(lowT, point.store), highT = std::max(highT, point.store);
        lowKW = std::min(lowKW, kW), highKW = std::max(highKW, kW);
    }
    chart.time = RoundAxis(0, chart.store.back().x);
    chart.storeAxis = RoundAxis(lowT, highT);
    chart.dutyAxis = RoundAxis(lowKW, highKW);
    return chart;
}

}  // namespace

ChartAxis RoundAxis(double low, double high) {
    if (!(high > low)) high = low + 1;
    const double step = RoundStep(high - low);
    ChartAxis axis;
    axis.from = std::floor(low / step) * step;
    axis.to = std::ceil(high / step) * step;
    axis.ticks = static_cast<int>(std::lround((axis.to - axis.from) / step)) + 1;
    axis.decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return axis;
}

Int16 HeatUpSlot(Int16 designSlot, Int16 chosenSlot) {
    if (designSlot >= 1 && designSlot <= kMaxSlot) return designSlot;
    if (chosenSlot >= 1 && chosenSlot <= kMaxSlot) return chosenSlot;
    return 1;
}

std::pair<double, double> DefaultHeatUpRange(const HeatExchanger& hx) {
    const double inlet = hx.T11;
    const double direction = inlet > kColdWater ? 1 : -1;
    if ((kWarmStore - kColdWater) * direction > 0 && (inlet - kWarmStore) * direction >= 1)
        return {kColdWater, kWarmStore};
    return {kColdWater, std::round(kColdWater + 0.8 * (inlet - kColdWater))};
}

std::vector<std::string> SeekResultLabels() {
    std::vector<std::string> labels;
    for (const calc::SeekResultText& result : calc::kSeekResults) labels.push_back(Labelled(result));
    return labels;
}

std::vector<std::string> SeekInputLabels() {
    std::vector<std::string> labels;
    for (const calc::SeekInputText& input : calc::kSeekInputs) labels.push_back(Labelled(input));
    return labels;
}

HeatUpForm::HeatUpForm(Project& project, Session& session, char decimalSeparator)
    : project_(project), session_(session), separator_(decimalSeparator) {}

HeatExchanger& HeatUpForm::Slot() { return project_.slots[static_cast<std::size_t>(slot_)]; }

std::string HeatUpForm::Number(double value, int decimals) const { return Fixed(value, decimals, separator_); }

void HeatUpForm::Activate() {
    const Int16 wanted = HeatUpSlot(session_.HeatUpWt, 0);
    if (wanted != slot_) {
        slot_ = wanted;
        std::tie(from_, to_) = DefaultHeatUpRange(Slot());
        view_.fromText = Number(from_, 1);
        view_.toText = Number(to_, 1);
        view_.fromRefused = view_.toRefused = false;
        answer_.reset();
    }
    Recalculate();
}

bool HeatUpForm::Follow() {
    if (slot_ < 1 || (Slot() == calculated_ && project_.ProjectName == calculatedName_)) return false;
    Recalculate();
    return true;
}

void HeatUpForm::Type(HeatUpBox box, const std::string& text) {
    const TypedReading<double> typed = CheckTypedNumber(text);
    const std::optional<double>& value = typed.value;  // a reading is always finite
    const bool taken = value.has_value();
    switch (box) {
        case HeatUpBox::From:
            view_.fromText = text;
            view_.fromRefused = !taken;
            if (taken) from_ = *value;
            break;
        case HeatUpBox::To:
            view_.toText = text;
            view_.toRefused = !taken;
            if (taken) to_ = *value;
            break;
        case HeatUpBox::Target:
            view_.targetText = text;
            view_.targetRefused = !taken;
            target_ = taken ? value : std::nullopt;
            return;
    }
    if (taken) Recalculate();
    else view_.message = RefusalText(typed.refusal, box == HeatUpBox::From ? Tr("Start") : Tr("Ende"), text);
}

void HeatUpForm::Recalculate() {
    calculated_ = Slot();
    calculatedName_ = project_.ProjectName;
    view_.title = Caption(project_, Tr("Aufheizung"), project_.ProjectName);
    view_.slotText = Args(Tr("WT %1:  %2"), {std::to_string(slot_), Slot().Tsbez});
    heatUp_ = calc::HeatUpOf(Slot(), project_, from_, to_);
    session_.HeatUpRangeWt = slot_;
    session_.HeatUpFrom = from_;
    session_.HeatUpTo = to_;
    const bool cooling = heatUp_.cooling || (heatUp_.error && double{Slot().T11} < from_);
    view_.timeCaption = cooling ? Tr("Abkühlzeit:") : Tr("Aufheizzeit:");
    view_.energyCaption = cooling ? Tr("Energie abgegeben:") : Tr("Energie:");
    view_.meanDutyCaption = Tr("mittlere Leistung:");
    const calc::DesignPoint& design = heatUp_.design;
    if (design.qm1 > 0)
        view_.designPoint =
            Args(Tr("Auslegung:  Phi = %1 kW,  T1,in = %2 °C,  T1,out = %3 °C,  qm,1 = %4 kg/h,  V = %5 m3"),
                 {Number(design.phi / 1000, 2), Number(design.t11, 1), Number(design.t12, 1), Number(design.qm1 * 3600, 1),
                  Number(design.vtot, 3)});
    else
        view_.designPoint = Tr("Auslegung:  -");
    if (heatUp_.error) {
        view_.message = ShownTableName(calc::message::WithDecimalSeparator(*heatUp_.error, separator_));
        view_.time = view_.energy = view_.meanDuty = view_.summary = "";
    } else {
        view_.message = view_.fromRefused || view_.toRefused ? view_.message : "";
        view_.time = Joined({HoursAndMinutes(heatUp_.minutes), " h"});
        view_.energy = Joined({Number(heatUp_.energyKWh, 2), " kWh"});
        view_.meanDuty = Joined({Number(heatUp_.meanKW, 2), " kW"});
        auto part = [](const std::string& caption, const std::string& value) {
            return Joined({caption.substr(0, caption.size() - 1), " ", value});
        };
        view_.summary = Joined({part(view_.timeCaption, view_.time), ",  ", part(view_.energyCaption, view_.energy), ",  ",
                                part(view_.meanDutyCaption, view_.meanDuty)});
    }
    view_.chart = ChartOf(heatUp_.curve);
    ++view_.redraws;
}

void HeatUpForm::ChooseSeekResult(int position) {
    if (position >= 0 && position < static_cast<int>(std::size(calc::kSeekResults))) view_.seekResult = position;
    answer_.reset();
    view_.canTake = false;
}

void HeatUpForm::ChooseSeekInput(int position) {
    if (position >= 0 && position < static_cast<int>(std::size(calc::kSeekInputs))) view_.seekInput = position;
    answer_.reset();
    view_.canTake = false;
}

void HeatUpForm::Seek() {
    answer_.reset();
    view_.canTake = false;
    if (!target_) {
        view_.seekAnswer = Tr("Bitte einen Zielwert eingeben.");
        return;
    }
    const calc::SeekResultText& result = calc::kSeekResults[view_.seekResult];
    const calc::SeekInputText& input = calc::kSeekInputs[view_.seekInput];
    answer_ = calc::GoalSeek(Slot(), project_, {result.result, *target_, input.input, from_, to_});
    const std::string reached = Args(Tr("%1 = %2 %3  ergibt  %4 %5"), {Tr(input.label), Number(answer_->value, 4), input.unit,
                                                                      Number(answer_->achieved, 2), result.unit});
    // The reason's numbers in the separator of the others.
    const std::string reason = ShownTableName(calc::message::WithDecimalSeparator(answer_->reason, separator_));
    if (answer_->found)
        view_.seekAnswer = Args(Tr("%1  (gefunden)"), {reached});
    else if (answer_->achieved != 0)
        view_.seekAnswer = Args(Tr("%1.  Am nächsten: %2"), {reason, reached});
    else
        view_.seekAnswer = reason;
    view_.canTake = answer_->found;
}

void HeatUpForm::Take() {
    if (!answer_ || !answer_->found) return;
    calc::SetInput(Slot(), calc::kSeekInputs[view_.seekInput].input, answer_->value);
    Ncalc(project_, slot_);
    UpdateSummary(project_);
    project_.Modified = kTrue;
    answer_.reset();
    view_.canTake = false;
    view_.seekAnswer = Tr("Übernommen.");
    Recalculate();
}

void HeatUpForm::ShowContinuousOutput() {
    const calc::ContinuousOutput output = calc::ContinuousOutputOf(Slot(), project_);
    // The preset names the fluids by their table names, which are shown in the language in use.
    const std::string preset = ShownTableName(calc::message::WithDecimalSeparator(calc::PresetText(output), separator_));
    if (output.error)
        view_.continuousOutput =
            Args(Tr("Dauerleistung (%1):  %2"), {preset, ShownTableName(calc::message::WithDecimalSeparator(*output.error, separator_))});
    else
        view_.continuousOutput =
            Joined({Args(Tr("Dauerleistung (%1):  %2 kW  =  %3 l/h  bei qm,1 = %4 kg/h"),
                         {preset, Number(output.kW, 1), Number(output.litresPerHour, 0), Number(output.qm1 * 3600, 1)}),
                    output.hint.empty() ? "" : "   ", ShownTableName(calc::message::WithDecimalSeparator(output.hint, separator_))});
}

std::string HeatUpForm::CurveCsv() const {
    const bool comma = separator_ == ',';
    const char* field = comma ? ";" : ",";
    // The headings in the language in use, as the chart names the columns; the file is for people,
    // in their number format.
    std::string text = Joined({Tr("Zeit [min]"), field, Tr("Speicher [°C]"), field, "Phi [W]", field, "T1,out [°C]\r\n"});
    for (const calc::HeatUpPoint& point : heatUp_.curve)
        text += Joined({Fixed(point.minutes, 3, separator_), field, Fixed(point.store, 3, separator_), field,
                        Fixed(point.phi, 1, separator_), field, Fixed(point.t12, 3, separator_), "\r\n"});
    return text;
}

void HeatUpForm::SaveCsv(Questions& questions, const std::string& programDirectory) const {
    const FileFromProject file{std::string(Tr("CSV speichern")), std::string(Tr("Aufheizung")), kCsvExtension,
                               std::string(Tr(kCsvFilter))};
    SaveFileFromProject(project_, questions, programDirectory, file,
                        [this](const std::string& path) { SaveFileBytes(path, EncodeFileText(CurveCsv())); });
}

}  // namespace kalu::logic
