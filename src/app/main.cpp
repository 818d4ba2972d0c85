// kalu32 start-up: reads the configuration and the property tables from the program directory
// and reads the project named on the command line (else the bundled example), then prints a
// short summary of it.
#include <filesystem>
#include <iostream>
#include <string>

#include "model/number_format.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "model/program_directory.h"

namespace {

std::string StripQuotes(std::string argument) {
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    return argument;
}

int CountNamed(const auto& rows, auto name) {
    int count = 0;
    for (const auto& row : rows) count += (row.*name).empty() ? 0 : 1;
    return count;
}

std::string FluidName(const kalu::Project& project, kalu::Int16 row) {
    return row >= 0 && row <= kalu::kMaxFluidRow ? project.fluids[row].FluidName : "?";
}

void PrintSummary(const kalu::Project& project) {
    std::cout << kalu::OpenedStatusLine(project) << "\n";
    std::cout << "Wärmeübertrager: " << project.AnzWt << "   Berechnung: "
              << (project.slots[0].Status == kalu::kTrue ? "OK" : "unvollständig") << "   Speicherdatum: "
              << (project.ProjectInfo[kalu::kInfoSaveDate].empty() ? "." : project.ProjectInfo[kalu::kInfoSaveDate])
              << "\n";
    for (kalu::Int16 n = 1; n <= kalu::kMaxSlot; ++n) {
        const auto& slot = project.slots[n];
        if (!kalu::IsSaved(slot)) continue;
        std::cout << kalu::FormatFixed(n, 3, 0) << "  " << slot.Tsbez << "  A = "
                  << kalu::PlainText(slot.Aetot, ',') << " m²  "
                  << FluidName(project, slot.Fluid1) << " -> " << FluidName(project, slot.Fluid2)
                  << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    kalu::Project project;
    const std::string directory = kalu::ProgramDirectory();

    auto failure = kalu::ReadConfiguration(project, directory);
    if (!failure) failure = kalu::ReadPropertyTables(project, directory);
    if (failure) {
        std::cerr << failure->Message(kalu::kStartupOpenFailure) << "\n";
        if (auto writeFailure = kalu::WriteConfiguration(project, directory))
            std::cerr << kalu::ConfigurationWriteMessage(*writeFailure) << "\n";
        return 1;
    }
    project.Titel = "KALU-32";
    std::cout << project.Titel << "   ROHRWÄRMEÜBERTRAGER IN SPEICHER\n"
              << CountNamed(project.fluids, &kalu::FluidEntry::FluidName) << " Fluide, "
              << CountNamed(project.materials, &kalu::MaterialEntry::MaterialName) << " Materialien aus "
              << directory << "\n";

    const std::string path = argc > 1 ? StripQuotes(argv[1]) : kalu::JoinPath(directory, "Beispiel.dr");
    project.file.OpenPath = std::filesystem::absolute(path).string();
    if (auto readFailure = kalu::ReadProject(project)) {
        std::cerr << readFailure->Message(kalu::kProjectOpenFailure) << "\n";
        return 1;
    }
    PrintSummary(project);
    return 0;
}
