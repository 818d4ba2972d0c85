/*
 * Turns a scope passed by a window into a report request and saves the report as a PDF. Choosing
 * the file and handling it goes through `logic::SaveFileFromProject`; its callback builds the
 * document only once a path is known and hands it to the writer.
 */
#include "report/report_commands.h"

#include "model/number_format.h"
#include "model/program_version.h"
#include "model/texts.h"
#include "window_logic/file_commands.h"

namespace kalu::report {

namespace {

constexpr const char* kPdfExtension = ".pdf";
constexpr const char* kPdfFilter = ToTranslate("PDF-Dateien  *.pdf|*.pdf");

}  // namespace

ReportRequest RequestFor(const Session& session, const ReportScope& scope) {
    ReportRequest request;
    request.slots = scope.slots;
    request.separator = scope.separator;
    request.programVersion = ProgramVersion();
    request.date = TodayText();
    // A heat-up range is passed on only when the session names a slot for it, and then for that
    // slot alone; all other slots run over the heat-up defaults.
    if (session.HeatUpRangeWt > 0) {
        request.heatUp = ReportRequest::HeatUpRange{session.HeatUpFrom, session.HeatUpTo};
        request.heatUpSlot = session.HeatUpRangeWt;
    }
    return request;
}

std::optional<std::string> SaveReport(const Project& project, const Session& session, logic::Questions& questions,
                                      const ReportScope& scope, const ReportWriter& write) {
    // "Datenblatt", "Datenblatt_WT3": a text of its own beside the title's "Datenblatt", as a file
    // name is written without a blank.
    const std::string slot = scope.slots.size() == 1 ? Args(Tr("_WT%1"), {std::to_string(scope.slots.front())}) : "";
    const std::string stem = Args(Tr("Datenblatt%1"), {slot});
    const logic::FileFromProject file{std::string(Tr("Datenblatt speichern")), stem, kPdfExtension,
                                      std::string(Tr(kPdfFilter))};
    return logic::SaveFileFromProject(project, questions, scope.programDirectory, file,
                                      [&](const std::string& path) { write(DesignReport(project, RequestFor(session, scope)), path); });
}

}  // namespace kalu::report
