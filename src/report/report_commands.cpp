#include "report/report_commands.h"

#include "model/file_error.h"
#include "model/join_path.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/program_version.h"
#include "window_logic/caption.h"
#include "window_logic/file_commands.h"

namespace kalu::report {

namespace {

constexpr const char* kPdfExtension = ".pdf";
constexpr const char* kPdfFilter = "PDF-Dateien  *.pdf|*.pdf";

}  // namespace

ReportRequest RequestFor(const Session& session, const ReportScope& scope) {
    ReportRequest request;
    request.slots = scope.slots;
    request.separator = scope.separator;
    request.programVersion = ProgramVersion();
    request.date = TodayText();
    if (session.HeatUpRangeWt > 0) {
        request.heatUp = ReportRequest::HeatUpRange{session.HeatUpFrom, session.HeatUpTo};
        request.heatUpSlot = session.HeatUpRangeWt;
    }
    return request;
}

std::string ProposedReportFile(const Project& project, const ReportScope& scope) {
    const std::string one = scope.slots.size() == 1 ? Joined({"_WT", std::to_string(scope.slots.front())}) : "";
    return Joined({project.ProjectName.empty() ? "" : project.ProjectName + "_", "Datenblatt", one, kPdfExtension});
}

std::optional<std::string> SaveReport(const Project& project, const Session& session, logic::Questions& questions,
                                      const ReportScope& scope, const ReportWriter& write) {
    const std::string title = logic::Caption(project, "Datenblatt speichern");
    const std::string proposed = JoinPath(logic::FolderBesideProject(project, scope.programDirectory), ProposedReportFile(project, scope));
    const auto chosen = questions.ChooseFileToSave({title, proposed, kPdfFilter});
    if (!chosen) return std::nullopt;
    const auto target = logic::CompletedSaveName(*chosen, kPdfExtension, questions, title);
    if (!target) return std::nullopt;
    try {
        write(DesignReport(project, RequestFor(session, scope)), *target);
    } catch (const FileError& error) {
        questions.Tell(error.Message(kSaveFailure), kProductName);
        return std::nullopt;
    }
    return target;
}

}  // namespace kalu::report
