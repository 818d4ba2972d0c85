#include "report/report_commands.h"

#include "model/joined.h"
#include "model/number_format.h"
#include "model/program_version.h"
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

std::optional<std::string> SaveReport(const Project& project, const Session& session, logic::Questions& questions,
                                      const ReportScope& scope, const ReportWriter& write) {
    const std::string stem =
        scope.slots.size() == 1 ? Joined({"Datenblatt_WT", std::to_string(scope.slots.front())}) : "Datenblatt";
    return logic::SaveFileFromProject(project, questions, scope.programDirectory,
                                      {"Datenblatt speichern", stem, kPdfExtension, kPdfFilter},
                                      [&](const std::string& path) { write(DesignReport(project, RequestFor(session, scope)), path); });
}

}  // namespace kalu::report
