// "Datenblatt...": the file the dialog proposes, the ".pdf" a typed name gets, what is written and
// what a failure tells; answered from the script, written by a writer that records.
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "model/file_error.h"
#include "model/join_path.h"
#include "model/texts.h"
#include "report/report_commands.h"
#include "scripted_questions.h"
#include "test_support.h"

namespace kalu::report {
namespace {

struct Written {
    std::vector<std::string> paths;
    std::vector<Document> documents;
    // The returned writer keeps a pointer to this object, so it must not be used after the Written
    // it came from is gone or replaced.
    ReportWriter writer() {
        return [this](const Document& document, const std::string& path) {
            paths.push_back(path);
            documents.push_back(document);
        };
    }
};

class ReportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        project = test::ReferenceProject(0);
        project.ProjectName = "Anlage";
        project.file.ProjectPath = dir.File("Anlage.dr");
        // Copying slot 1 to slot 3 gives two slots in use, so the full sheet has three sections
        // with the overview.
        project.slots[3] = project.slots[1];
    }
    test::TempDir dir;
    Project project;
    Session session;
    test::ScriptedQuestions questions;
    Written written;
};

// The proposed file sits in the project's directory, named after the project, with the slot added
// when one slot is asked for. The typed name "blatt" gets ".pdf" appended, and the written path is
// also returned.
TEST_F(ReportCommands, TheDialogProposesTheSheetBesideTheProjectAndANameGetsPdf) {
    struct Case {
        std::vector<Int16> slots;
        const char* proposed;
        std::size_t sections;
        Language language = Language::German;
        const char* title = "Datenblatt speichern";
        const char* filter = "PDF-Dateien  *.pdf|*.pdf";
    };
    for (const Case& c : {Case{{}, "Anlage_Datenblatt.pdf", 3}, Case{{3}, "Anlage_Datenblatt_WT3.pdf", 1},
                          Case{{}, "Anlage_DataSheet.pdf", 3, Language::English, "Save data sheet", "PDF files  *.pdf|*.pdf"},
                          Case{{3}, "Anlage_DataSheet_HX3.pdf", 1, Language::English, "Save data sheet",
                               "PDF files  *.pdf|*.pdf"}}) {
        SCOPED_TRACE(c.proposed);
        const test::LanguageScope scope(c.language);
        // Calls and writes are reset, so each case sees only its own single question and single
        // write.
        questions.calls.clear();
        written = {};
        questions.AnswerText(dir.File("blatt"));
        const auto path = SaveReport(project, session, questions, {c.slots, "/usr/bin", ','}, written.writer());
        ASSERT_EQ(questions.calls.size(), 1u);
        EXPECT_NE(questions.calls[0].file.title.find(c.title), std::string::npos);
        EXPECT_EQ(questions.calls[0].file.initialFile, JoinPath(dir.path().string(), c.proposed));
        EXPECT_EQ(questions.calls[0].file.filter, c.filter);
        ASSERT_EQ(written.paths.size(), 1u);
        EXPECT_EQ(written.paths[0], dir.File("blatt.pdf"));
        EXPECT_EQ(path, written.paths[0]);
        EXPECT_EQ(written.documents[0].sections.size(), c.sections);
    }
}

TEST_F(ReportCommands, CancelWritesNothingAndAFailureIsTold) {
    questions.AnswerCancel();
    // Cancelling the file question returns false and never calls the writer.
    EXPECT_FALSE(SaveReport(project, session, questions, {}, written.writer()));
    EXPECT_TRUE(written.paths.empty());

    questions.AnswerText(dir.File("voll.pdf"));
    const ReportWriter failing = [](const Document&, const std::string& path) {
        throw FileError(path, "Kein Platz auf dem Datenträger");
    };
    EXPECT_FALSE(SaveReport(project, session, questions, {}, failing));
    // The cancelled question is call 0 and the second file question is call 1, so the failure
    // message is call 2.
    ASSERT_EQ(questions.calls.size(), 3u);
    EXPECT_EQ(questions.calls[2].kind, test::AskedKind::Message);
    // The writer's FileError becomes a message that names the path followed by the error's own
    // text.
    EXPECT_EQ(questions.calls[2].text,
              "Fehler beim Speichern von " + dir.File("voll.pdf") + ": Kein Platz auf dem Datenträger");
}

TEST_F(ReportCommands, TheHeatUpWindowsLastRangeGoesWithItsSlot) {
    session.HeatUpRangeWt = 3;
    session.HeatUpFrom = 20;
    session.HeatUpTo = 50;
    // The session's last heat-up range goes with its slot, HeatUpRangeWt. The separator is passed
    // through, and the program version is always filled in.
    const ReportRequest request = RequestFor(session, {{1, 3}, "", '.'});
    ASSERT_TRUE(request.heatUp);
    EXPECT_EQ(request.heatUpSlot, 3);
    EXPECT_EQ(request.heatUp->from, 20);
    EXPECT_EQ(request.heatUp->to, 50);
    EXPECT_EQ(request.separator, '.');
    EXPECT_FALSE(request.programVersion.empty());
    // A default session has no heat-up window, so the request carries no range.
    EXPECT_FALSE(RequestFor(Session{}, {}).heatUp) << "the defaults without a heat-up window";
}

}  // namespace
}  // namespace kalu::report
