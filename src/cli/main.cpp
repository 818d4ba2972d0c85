// kalu32-calc: calculates every heat exchanger of a project file without the windows and prints
// the results as a table, JSON or CSV; optionally saves the recalculated project.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/calc_options.h"
#include "cli/slot_results.h"
#include "cli/terminal_text.h"
#include "cli/write_guard.h"
#include "model/file_error.h"
#include "model/file_save.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/program_directory.h"
#include "model/program_version.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/project_lock.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "report/design_report.h"
#include "report_pdf/report_pdf.h"

namespace {

constexpr int kBadInput = 2;

int Fail(const std::string& message) {
    // Messages name paths and quote files; neither may steer the terminal.
    std::cerr << "kalu32-calc: " << kalu::cli::ForTerminal(message) << "\n";
    return kBadInput;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// The design report of the project (or of the one slot asked for) as a PDF at the report path.
std::optional<std::string> WriteReport(const kalu::Project& project, const kalu::cli::CalcOptions& options) {
    kalu::report::ReportRequest request;
    if (options.reportSlot) request.slots = {*options.reportSlot};
    if (options.heatUp) request.heatUp = kalu::report::ReportRequest::HeatUpRange{options.heatUp->from, options.heatUp->to};
    request.programVersion = kalu::ProgramVersion();
    request.date = kalu::TodayText();
    // The decimal separator of the language, as the windows write numbers in it.
    request.separator = kalu::LanguageInUse() == kalu::Language::English ? '.' : ',';
    try {
        kalu::report::WriteReportPdf(kalu::report::DesignReport(project, request), AbsolutePath(*options.reportPath));
    } catch (const kalu::FileError& error) {
        return error.Message(kalu::kSaveFailure);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    kalu::ReportFileSizeLimitAsError();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const kalu::Language language =
        kalu::cli::LanguageOption(arguments).value_or(kalu::LanguageOfEnvironment([](const char* name) { return std::getenv(name); }));
    // Before any text is made, the command line's complaints too.
    kalu::UseLanguage(language);
    kalu::cli::CalcOptions options;
    try {
        options = kalu::cli::ParseCalcOptions(arguments);
    } catch (const std::invalid_argument& wrong) {
        std::cerr << "kalu32-calc: " << kalu::cli::ForTerminal(wrong.what()) << "\n" << kalu::cli::Usage(language);
        return kBadInput;
    }
    if (options.help) {
        std::cout << kalu::cli::Usage(language);
        return 0;
    }
    if (options.version) {
        std::cout << "kalu32-calc " << KALU_VERSION << "\n";
        return 0;
    }

    kalu::Project project;
    // Saved projects begin with the program's title, as the program saves them.
    project.Titel = kalu::kProductName;
    const std::string tables = options.tablesDirectory.value_or(kalu::DataDirectory());
    if (auto failure = kalu::ReadPropertyTables(project, tables))
        return Fail(failure->Message(kalu::kStartupOpenFailure));

    project.file.OpenPath = AbsolutePath(options.projectPath);
    // The project may come from a pipe: kalu32-calc <(…)
    if (auto failure = kalu::ReadProject(project, kalu::FileKinds::RegularOrPipe))
        return Fail(failure->Message(kalu::kProjectOpenFailure));

    if (options.reportPath) {
        // The report calculates each slot on a copy, as the design window calculates it.
        if (options.reportSlot && !kalu::IsInUse(project.slots[static_cast<std::size_t>(*options.reportSlot)]))
            return Fail(kalu::Args(kalu::Tr("--slot: Wärmeübertrager %1 ist leer"), {std::to_string(*options.reportSlot)}));
        if (auto failure = WriteReport(project, options)) return Fail(*failure);
    }

    const auto results = kalu::cli::CalculateSavedSlots(project, options);
    switch (options.format) {
        case kalu::cli::OutputFormat::Json: std::cout << kalu::cli::JsonText(results, options); break;
        case kalu::cli::OutputFormat::Csv: std::cout << kalu::cli::CsvText(results, options); break;
        // With a report, the table only when asked for.
        case kalu::cli::OutputFormat::Text:
            if (!options.reportPath) std::cout << kalu::cli::TextTable(results, options);
            break;
    }

    if (options.writePath) {
        const std::string target = AbsolutePath(*options.writePath);
        if (auto refusal = kalu::cli::RefuseLostUpdate(project, target)) return Fail(*refusal);
        if (auto holder = kalu::OtherHolder(target)) std::cerr << kalu::cli::LockedTargetWarning(target, *holder);
        project.ProjectInfo[kalu::kInfoSaveDate] = kalu::TodayText();
        if (auto failure = kalu::WriteProject(project, target)) return Fail(failure->Message(kalu::kSaveFailure));
    }
    std::cout.flush();
    return std::cout ? 0 : Fail(std::string(kalu::Tr("Ausgabe konnte nicht geschrieben werden")));
}
