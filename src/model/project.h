#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/disk_state.h"
#include "model/language.h"
#include "model/types.h"

namespace kalu {

inline constexpr Int16 kMaxSlot = 50;          // slots 1..50 are heat exchangers; 0 is the project record
inline constexpr Int16 kMaxFluidRow = 150;     // fluid rows 0..150
inline constexpr Int16 kMaxMaterialRow = 50;   // material rows 0..50
inline constexpr Int16 kProjectInfoLines = 36; // project text lines 0..35

// Project text lines with a meaning of their own; all others travel through the file unchanged.
inline constexpr int kInfoOpenText = 0;
inline constexpr int kInfoRemark1 = 24;
inline constexpr int kInfoRemark2 = 25;
inline constexpr int kInfoSaveDate = 35;

struct FluidEntry {
    std::string FluidName;  // "" = empty row; the three characters before "°C" give its temperature
    Single FluidRho = 0;     // kg/m³
    Single FluidCp = 0;      // J/(kg·K)
    Single FluidBeta = 0;    // 1/K
    Single FluidLambda = 0;  // W/(m·K)
    Single FluidEta = 0;     // Pa·s
};

struct MaterialEntry {
    std::string MaterialName;  // "" = empty row
    Single MaterialLam = 0;    // W/(m·K)
    Single MaterialK = 0;      // mm, inner roughness
};

// One heat exchanger slot. Units: °C, mm for diameters and roughness, m², m, kg/s (kg/h for the
// typed mass flows), m³/s, W, Pa, K/min.
struct HeatExchanger {
    std::string Tsbez;
    Flag Status = 0;
    Single Aetot = 0, Dia = 0, De = 0;
    Int16 Par = 0;
    Single Lam = 0, K = 0;
    Single L = 0, Vitot = 0;
    Single Aitot = 0, Aq = 0;
    Int16 Calc = 0, Fluid1 = 0, Fluid2 = 0, Material = 0;
    Single T11 = 0, T12 = 0, T21 = 0, T22 = 0, Fh2 = 0;
    Single Qm1h = 0, Qm1 = 0, Qm2h = 0, Qm2 = 0, Qv1 = 0, Qv2 = 0;
    Single Rho1 = 0, Cp1 = 0, Lambda1 = 0, Eta1 = 0, Pr1 = 0;
    Single Rho2 = 0, Cp2 = 0, Beta2 = 0, Lambda2 = 0, Eta2 = 0, Pr2 = 0;
    Single Dtm = 0;
    Single Tf1 = 0, Tw1 = 0, Re = 0, Nu1 = 0, H1 = 0, Phi1 = 0;
    Single Tf2 = 0, Tw2 = 0, Ra = 0, Nu2 = 0, H2 = 0, Phi2 = 0, Lc2 = 0;
    Single Ue = 0, Phi = 0;
    Single Vv = 0, Pdyn = 0, Lamda = 0, R = 0, Dp = 0;
    Int16 Iter1 = 0, Iter2 = 0;
    Single Vtot = 0, Dt = 0;
    std::string Regime;

    bool operator==(const HeatExchanger&) const = default;
};

// The main window's file state; the project file reader takes its path and table choices here.
struct FileState {
    std::string OpenPath;     // project file to be read next
    std::string ProjectPath;  // where the current project is saved; "" for a new project
    // The file at ProjectPath as last read or saved; a save over it asks when it differs.
    std::optional<DiskState> OnDisk;
    Flag KeepFluids = kFalse;
    Flag KeepMaterials = kFalse;
};

struct Project {
    std::array<HeatExchanger, kMaxSlot + 1> slots{};
    std::array<FluidEntry, kMaxFluidRow + 1> fluids{};
    std::array<MaterialEntry, kMaxMaterialRow + 1> materials{};
    std::array<std::string, kProjectInfoLines> ProjectInfo{};

    Int16 AnzWt = 0;
    Flag Modified = kFalse;
    std::string ProjectName;
    std::string Titel;
    std::string DataPath;
    // The language of the configuration file, taking effect at the next start.
    LanguageChoice LanguageSetting = LanguageChoice::Automatic;

    FileState file;
};

// Sets every field of the slot that New and delete clear to 0 or "".
void ClearSlot(HeatExchanger& slot);

// The fluid row a new heat exchanger starts with on both sides: water whose properties follow the
// temperature ("Wasser  automatisch") where the table has it, else row 0.
inline constexpr const char* kStartingFluidRow = "Wasser  automatisch";
Int16 StartingFluidRow(const Project& project);
// Clears the slot and gives it the starting fluid rows: a new or deleted heat exchanger.
void StartSlot(const Project& project, HeatExchanger& slot);
// Starts every heat exchanger slot 1..50 of a new project so.
void StartSlots(Project& project);

// Takes over every field that New and delete clear; the target's Status becomes 0.
void CopySlot(const HeatExchanger& from, HeatExchanger& to);

// Empties the project lines, the count, all slots 0..50 and the file paths and name, and clears
// Modified. The tables and the fields that New leaves alone stay as they are.
void ClearProject(Project& project);

// A slot counts as a heat exchanger when its surface is positive.
bool IsCounted(const HeatExchanger& slot);
// A slot is in use when it has a designation or a surface other than 0: it is listed, saved,
// asked about before deleting, and never overwritten by a copy.
bool IsInUse(const HeatExchanger& slot);

// Recounts AnzWt and sets the project status (Status of record 0): -1 when there is at least one
// heat exchanger and none of them has Status 0.
void UpdateSummary(Project& project);

// The file name of a path without directory and extension; "" when there is none. Directory
// separators are "/", "\" and ":".
std::string ProjectNameFromPath(const std::string& path);
// Derives ProjectName from ProjectPath.
void SetProjectName(Project& project);

}  // namespace kalu
