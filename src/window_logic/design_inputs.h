#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/project.h"
#include "model/texts.h"
#include "window_logic/enum_table.h"

namespace kalu::logic {

// The inputs of the design window, in tab order; kDesignInputs below has one row for each.
enum class DesignInput { Tsbez, Calc, Aetot, Par, Dia, De, Material, Fluid1, Fluid2, T11, T22, T12, T21, Fh2, Qm1, Qm2, Vtot };

// The entries of the calculation type list, by the slot's Calc: outlet temperatures given, or mass
// flows given. German; shown through Tr.
inline constexpr const char* kCalcTypes[] = {ToTranslate("T.out eingeben"), ToTranslate("qm eingeben")};

// How an input takes what the user gives it.
enum class InputKind {
    Designation,  // free text
    TypeList,     // the calculation type: taken when moved
    RowList,      // a row of the material or fluid table: taken when the list is left
    Number,       // a typed single
    TubeCount,    // a typed whole number of parallel tubes
    MassFlow,     // a typed kg/h, calculated with in kg/s
};

// How a box shows its field.
enum class ShownAs {
    Text,          // the designation as typed
    Plain,         // the stored number, shortest
    TwoDecimals,   // an outlet temperature the calculation may find: rounded to 0.01 K
    WholePerHour,  // a mass flow, from its kg/s, in whole kg/h
};

// When a box takes input: always, or with the calculation type that has the user give it (and
// not find it). A box the calculation is to find shows nothing after a failed calculation.
enum class GivenWith { Always, OutletTemperatures, MassFlows };

// The look of a control or of its caption, which the window turns into a font.
enum class InputLook {
    Window,       // the window's font
    Bold,         // the bold system font of the number boxes
    BoldWindow,   // the window's font, bold, as the section headings
    FixedPitch,   // the designation's fixed-pitch font
};

// A place on the form in twips (left, top, width); the height follows from the control's kind.
struct TwipsPlace {
    int left = 0, top = 0, width = 0;
};

// One input of the design window: what it stores, how it shows it, where it stands and what the
// user reads beside it. The object name is the control's name that tests and the help rely on.
struct DesignInputRow {
    DesignInput input;
    const char* objectName;
    const char* name;     // as the help line names it in a refusal: "Ae,tot"
    const char* unit;     // "" for none
    const char* caption;  // the label beside it, German (shown through Tr); nullptr for none
    TwipsPlace captionAt;
    InputLook captionLook;
    TwipsPlace at;
    InputLook look;
    InputKind kind;
    ShownAs shown;
    GivenWith given;
    Single HeatExchanger::*number;     // the typed number (kg/h for a mass flow)
    Single HeatExchanger::*perSecond;  // a mass flow in kg/s
    Int16 HeatExchanger::*whole;       // a list position or the tube count
    // What the calculation copies from the chosen row (material: conductivity and roughness).
    // The input checksum holds these rather than the row number.
    std::array<Single HeatExchanger::*, 2> copied;
};

// clang-format off
inline constexpr DesignInputRow kDesignInputs[] = {
    // input              object         name        unit   caption          caption at            caption look           at                    look                 kind                 shown                  given                           number                  perSecond              whole                    copied
    {DesignInput::Tsbez,    "txtTsbez",    ToTranslate("Bezeichnung"), "", nullptr,        {},                   InputLook::Window,  {1920, 1080, 9495},  InputLook::FixedPitch, InputKind::Designation, ShownAs::Text,        GivenWith::Always,             nullptr,                nullptr,               nullptr,                  {}},
    {DesignInput::Calc,     "cboCalc",     ToTranslate("Berechnungsart"), "", ToTranslate("Berechnungsart"), {2760, 1560, 0},  InputLook::Window,  {5040, 1500, 1815},  InputLook::Window,     InputKind::TypeList,    ShownAs::Text,        GivenWith::Always,             nullptr,                nullptr,               &HeatExchanger::Calc,     {}},
    {DesignInput::Aetot,    "txtAetot",    "Ae,tot",   "m2",  "Ae,tot [m2]",  {5040, 2160, 0},      InputLook::Window,  {6000, 2160, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::Aetot,  nullptr,               nullptr,                  {}},
    {DesignInput::Par,      "txtPar",      "Parallel", "",    "Parallel",     {2760, 2640, 0},      InputLook::Window,  {3720, 2640, 855},   InputLook::BoldWindow, InputKind::TubeCount,   ShownAs::Plain,       GivenWith::Always,             nullptr,                nullptr,               &HeatExchanger::Par,      {}},
    {DesignInput::Dia,      "txtDia",      "Di",       "mm",  "Di [mm]",      {5040, 2640, 0},      InputLook::Window,  {6000, 2640, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::Dia,    nullptr,               nullptr,                  {}},
    {DesignInput::De,       "txtDe",       "De",       "mm",  "De [mm]",      {7320, 2640, 0},      InputLook::Window,  {8280, 2640, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::De,     nullptr,               nullptr,                  {}},
    {DesignInput::Material, "cboMaterial", "Material", "",    nullptr,        {},                   InputLook::Window,  {3720, 3120, 5415},  InputLook::Window,     InputKind::RowList,     ShownAs::Text,        GivenWith::Always,             nullptr,                nullptr,               &HeatExchanger::Material, {&HeatExchanger::Lam, &HeatExchanger::K}},
    {DesignInput::Fluid1,   "cboFluid1",   "Fluid 1",  "",    "Fluid 1",      {480, 3720, 0},       InputLook::BoldWindow, {480, 4080, 4095},   InputLook::Window,     InputKind::RowList,     ShownAs::Text,        GivenWith::Always,             nullptr,                nullptr,               &HeatExchanger::Fluid1,   {}},
    {DesignInput::Fluid2,   "cboFluid2",   "Fluid 2",  "",    "Fluid 2",      {7320, 3720, 0},      InputLook::BoldWindow, {7320, 4080, 4095},  InputLook::Window,     InputKind::RowList,     ShownAs::Text,        GivenWith::Always,             nullptr,                nullptr,               &HeatExchanger::Fluid2,   {}},
    {DesignInput::T11,      "txtT11",      "T1,in",    "°C",  "T1,in [°C]",   {2760, 4800, 0},      InputLook::Window,  {3720, 4800, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::T11,    nullptr,               nullptr,                  {}},
    {DesignInput::T22,      "txtT22",      "T2,out",   "°C",  "T2,out [°C]",  {7320, 4800, 0},      InputLook::Window,  {8280, 4800, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::TwoDecimals, GivenWith::OutletTemperatures, &HeatExchanger::T22,    nullptr,               nullptr,                  {}},
    {DesignInput::T12,      "txtT12",      "T1,out",   "°C",  "T1,out [°C]",  {2760, 5760, 0},      InputLook::Window,  {3720, 5760, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::TwoDecimals, GivenWith::OutletTemperatures, &HeatExchanger::T12,    nullptr,               nullptr,                  {}},
    {DesignInput::T21,      "txtT21",      "T2,in",    "°C",  "T2,in [°C]",   {7320, 5760, 0},      InputLook::Window,  {8280, 5760, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::T21,    nullptr,               nullptr,                  {}},
    {DesignInput::Fh2,      "txtFh2",      "Fh2,cor",  "",    "Fh2,cor",      {7320, 6720, 0},      InputLook::Window,  {8280, 6720, 855},   InputLook::Bold,       InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::Fh2,    nullptr,               nullptr,                  {}},
    {DesignInput::Qm1,      "txtQm1",      "qm,1",     "kg/h", "qm,1 [kg/h]", {2760, 7080, 0},      InputLook::Window,  {3720, 7080, 855},   InputLook::Bold,       InputKind::MassFlow,    ShownAs::WholePerHour, GivenWith::MassFlows,         &HeatExchanger::Qm1h,   &HeatExchanger::Qm1,   nullptr,                  {}},
    {DesignInput::Qm2,      "txtQm2",      "qm,2",     "kg/h", "qm,2 [kg/h)", {7320, 7080, 0},      InputLook::Window,  {8280, 7080, 855},   InputLook::Bold,       InputKind::MassFlow,    ShownAs::WholePerHour, GivenWith::MassFlows,         &HeatExchanger::Qm2h,   &HeatExchanger::Qm2,   nullptr,                  {}},
    {DesignInput::Vtot,     "txtVtot",     "V",        "m3",  "V [m3]",       {2760, 9240, 0},      InputLook::Window,  {3720, 9240, 855},   InputLook::Window,     InputKind::Number,      ShownAs::Plain,       GivenWith::Always,             &HeatExchanger::Vtot,   nullptr,               nullptr,                  {}},
};
// clang-format on

inline constexpr std::size_t kDesignInputCount = std::size(kDesignInputs);

constexpr const DesignInputRow& RowOf(DesignInput input) { return kDesignInputs[static_cast<std::size_t>(input)]; }

static_assert(RowsInEnumOrder<&DesignInputRow::input>(kDesignInputs),
              "kDesignInputs holds one row per DesignInput, in the enum's order");

// What a screen reader speaks for an input: its name and unit, "T1,in [°C]", "Fluid 1".
inline std::string SpokenName(const DesignInputRow& row) {
    std::string name(Tr(row.name));
    if (*row.unit) name += std::string(" [") + row.unit + "]";
    return name;
}

// The lists among the inputs; the others are text boxes.
constexpr bool IsList(DesignInput input) {
    const InputKind kind = RowOf(input).kind;
    return kind == InputKind::TypeList || kind == InputKind::RowList;
}

}  // namespace kalu::logic
