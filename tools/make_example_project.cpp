// Writes the example project data/Beispiel.dr from the bundled tables:
//   make-example-project DATA_DIR OUTPUT.dr
// Every heat exchanger is calculated before the file is written, so it holds results too.
#include <iostream>
#include <string>

#include "calc/ncalc.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/startup_files.h"

namespace {

using kalu::Int16;
using kalu::Project;

// Returns the first row, scanning 0 through kMaxFluidRow inclusive, whose name equals the given
// text exactly; main does not catch the exception, so an unknown name ends the program.
Int16 FluidRow(const Project& project, const std::string& name) {
    for (Int16 row = 0; row <= kalu::kMaxFluidRow; ++row)
        if (project.fluids[row].FluidName == name) return row;
    throw std::runtime_error("no fluid row " + name);
}

Int16 MaterialRow(const Project& project, const std::string& name) {
    for (Int16 row = 0; row <= kalu::kMaxMaterialRow; ++row)
        if (project.materials[row].MaterialName == name) return row;
    throw std::runtime_error("no material row " + name);
}

// Describes one heat exchanger; a calc of 0 pairs with both outlet temperatures given, a calc of 1
// with both hourly mass flows given, and the unused values stay 0.
struct Example {
    const char* designation;
    float aetot, dia, de;
    Int16 par;
    const char* material;
    const char* fluid1;
    const char* fluid2;
    Int16 calc;
    float t11, t12, t21, t22;
    float qm1h, qm2h;
    float vtot;
};

// Material and fluid names must match the loaded table rows character for character, including the
// double spaces.
constexpr Example kExamples[] = {
    // Drinking water needs a coil that does not corrode: stainless steel, 26.9 x 1.6 mm.
    {"Trinkwasserspeicher 300 l, Heizwendel", 1.5f, 23.7f, 26.9f, 1, "Edelstahl 1.4401 (AISI 316)", "Wasser  60°C",
     "Wasser  50°C", 0, 70, 60, 40, 45, 0, 0, 0.3f},
    {"Pufferspeicher 1000 l, Wärmepumpe", 3.0f, 26.0f, 28.0f, 2, "Kupfer Cu-DHP", "Wasser  50°C", "Wasser  40°C", 1,
     55, 0, 40, 0, 1800, 1800, 1.0f},
    {"Solarspeicher 500 l, Solar-WT unten", 1.8f, 28.5f, 33.7f, 1, "Stahl unlegiert",
     "Propylenglykol 40%  50°C", "Wasser  40°C", 0, 60, 45, 35, 45, 0, 0, 0.5f},
    {"Solarspeicher 500 l, Nachheizung oben", 0.8f, 28.5f, 33.7f, 1, "Stahl unlegiert", "Wasser  70°C",
     "Wasser  60°C", 1, 75, 0, 50, 0, 900, 600, 0.5f},
};

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 means the tables could not be read or the file could not be
    // written.
    if (argc != 3) {
        std::cerr << "usage: make-example-project DATA_DIR OUTPUT.dr\n";
        return 2;
    }
    Project project;
    project.Titel = "KALU-32";
    // The tables must be loaded before the loop, because the row lookups search them.
    if (auto error = kalu::ReadPropertyTables(project, argv[1])) {
        std::cerr << error->Message(kalu::kStartupOpenFailure) << "\n";
        return 1;
    }
    project.ProjectInfo[kalu::kInfoOpenText] = "Beispielprojekt";
    project.ProjectInfo[kalu::kInfoRemark1] = "Beispiel: Trinkwasser-, Puffer- und Solarspeicher";
    project.ProjectInfo[kalu::kInfoRemark2] = "WT 1 und 3: Austrittstemperaturen, WT 2 und 4: Massenströme vorgegeben";
    project.ProjectInfo[kalu::kInfoSaveDate] = "13.12.2026";

    Int16 n = 0;
    for (const auto& e : kExamples) {
        // The pre-increment fills slots 1 to 4 and leaves slot 0 untouched.
        auto& s = project.slots[++n];
        s.Tsbez = e.designation;
        s.Aetot = e.aetot, s.Dia = e.dia, s.De = e.de, s.Par = e.par;
        s.Material = MaterialRow(project, e.material);
        s.Fluid1 = FluidRow(project, e.fluid1);
        s.Fluid2 = FluidRow(project, e.fluid2);
        s.Calc = e.calc;
        s.T11 = e.t11, s.T12 = e.t12, s.T21 = e.t21, s.T22 = e.t22;
        s.Fh2 = 0.8f;
        // The per-second flow is the hourly value over 3600, for example 1800 becomes 0.5.
        s.Qm1h = e.qm1h, s.Qm1 = e.qm1h / 3600.0f;
        s.Qm2h = e.qm2h, s.Qm2 = e.qm2h / 3600.0f;
        s.Vtot = e.vtot;
        // Each slot is calculated as soon as it is filled, so a fault names the first failing
        // example.
        const auto outcome = kalu::Ncalc(project, n);
        if (outcome.fault) throw std::runtime_error(std::string("calculation fault: ") + *outcome.fault);
    }
    // The summary is rebuilt only after every slot has its results.
    kalu::UpdateSummary(project);
    if (auto error = kalu::WriteProject(project, argv[2])) {
        std::cerr << error->Message(kalu::kSaveFailure) << "\n";
        return 1;
    }
    return 0;
}
