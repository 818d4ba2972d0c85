/*
 * Shows the help file read-only in a text box without line wrap, with one button that switches its
 * font between 9 and 10 points and one that prints the text. The constructor builds the controls,
 * then Load reads the file and may jump to a requested section. The stored size, position and font
 * size are applied only when that read succeeds. resizeEvent keeps the text box and buttons fitted
 * to the window, and closeEvent writes size, position and font size back into the session's window
 * settings.
 */
#include "ui/help/help_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>

#include "model/file_error.h"
#include "model/help_print.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/texts.h"
#include "ui/common/designed_font.h"
#include "ui/common/qt_text.h"
#include "ui/common/window_registry.h"
#include "ui/common/remembered_position.h"
#include "ui/common/twips.h"
#include "ui/common/widget_colors.h"
#include "ui/help/qt_text_printer.h"
#include "window_logic/caption.h"

namespace kalu::ui {

namespace {

// Designed window size and button row, in the units that TwipsSize, TwipsRect and Px convert.
// kZoomedMinimumWidth is the outer width the window grows to when the larger font is chosen.
constexpr int kDesignedWidth = 10380;
constexpr int kDesignedHeight = 8415;
constexpr int kButtonTop = 8100;
constexpr int kZoomedMinimumWidth = 11500;

// Below this outer height the controls stay where they are.
constexpr int kSmallestLaidOutHeight = 1200;

constexpr Single kSmallSize = 9;
constexpr Single kLargeSize = 10;

const char* const kDesignedTextFont = "Lucida Console";

}  // namespace

HelpWindow::HelpWindow(Project& project, Session& session, Dialogs& dialogs) : project_(project), session_(session), dialogs_(dialogs) {
    setObjectName(QLatin1String(logic::RowOf(WindowKind::Help).objectName));
    setWindowTitle(Q(logic::Caption(project_, U(tr("Hilfe")), session_.HelpFile)));
    resize(TwipsSize(kDesignedWidth, kDesignedHeight));
    PaintBackground(client(), Qt::white);

    txtHlp_ = new QPlainTextEdit(client());
    txtHlp_->setAccessibleName(tr("Hilfetext"));
    txtHlp_->setObjectName(QStringLiteral("txtHlp"));
    txtHlp_->setGeometry(TwipsRect(120, 0, 10200, 8175));
    txtHlp_->setReadOnly(true);
    txtHlp_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHlp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHlp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHlp_->setFont(DesignedFont(QString::fromLatin1(kDesignedTextFont), kSmallSize));

    cmdZoom_ = new QPushButton(QStringLiteral("+"), client());
    cmdZoom_->setObjectName(QStringLiteral("cmdZoom"));
    cmdZoom_->setAccessibleName(tr("Schrift vergrößern"));
    cmdZoom_->setGeometry(TwipsRect(4200, kButtonTop, 735, 315));
    cmdZoom_->setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    connect(cmdZoom_, &QPushButton::clicked, this, &HelpWindow::Zoom);

    cmdPrint_ = new QPushButton(tr("&Drucken"), client());
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->setGeometry(TwipsRect(4920, kButtonTop, 1215, 315));
    cmdPrint_->setFont(DesignedFont(QStringLiteral("Calibri"), 9.75));
    connect(cmdPrint_, &QPushButton::clicked, this, &HelpWindow::Print);

    // A file that cannot be read leaves the window at its designed size with viewerFontSize_ still
    // 0, while the text box keeps the 9-point font set above. A stored size above 1 is used as it
    // is, and one above 9.5 counts as the larger font, so the button offers "-".
    if (!Load()) return;
    RestoreGeometry();
    const WindowSettings& stored = session_.windows;
    if (stored.HelpFontSize > 1) {
        viewerFontSize_ = stored.HelpFontSize;
        if (viewerFontSize_ > 9.5f) cmdZoom_->setText(QStringLiteral("-"));
    } else {
        viewerFontSize_ = kSmallSize;
    }
    ApplyFontSize();
}

bool HelpWindow::Load() {
    try {
        help_ = LoadHelpText(session_.HelpFile);
    } catch (const FileError& error) {
        dialogs_.Tell(error.Message(std::string(Tr(kStartupOpenFailure))), kProductName);
        return false;
    }
    txtHlp_->setPlainText(Q(help_.display));
    if (!session_.HelpSection.empty()) {
        const auto line = SectionLine(help_.display, session_.HelpSection);
        // The section is a one-time request: clearing it, found or not, keeps a later opening of
        // the window from jumping there again.
        session_.HelpSection.clear();
        if (line) {
            txtHlp_->setTextCursor(QTextCursor(txtHlp_->document()->findBlockByNumber(*line)));
            // The viewer scrolls by lines: the found line at the top, once the text is laid out
            // in the window's size.
            const int top = *line;
            txtHlp_->verticalScrollBar()->setValue(top);
            // The timer runs once the event loop has laid out the text. With txtHlp_ as context
            // object, the call is dropped if the text box is already gone.
            QTimer::singleShot(0, txtHlp_, [text = txtHlp_, top] { text->verticalScrollBar()->setValue(top); });
        }
    }
    return true;
}

void HelpWindow::RestoreGeometry() {
    const WindowSettings& stored = session_.windows;
    // Stored sizes of 4500 or less high or 7500 or less wide, such as 0 on a first run, keep the
    // current outer size.
    const int height = stored.HelpHeight > 4500 ? stored.HelpHeight : OuterHeightTwips();
    const int width = stored.HelpWidth > 7500 ? stored.HelpWidth : OuterWidthTwips();
    ResizeOuterTwips(width, height);
    RestorePosition(*this, stored.HelpLeft, stored.HelpTop);
}

void HelpWindow::Zoom() {
    // Toggles 10 back to 9, and anything else (9, or 0 after a failed load) to 10. Growing the
    // font widens a window narrower than 11500; shrinking never narrows it.
    if (viewerFontSize_ > 9.5f) {
        viewerFontSize_ = kSmallSize;
        cmdZoom_->setText(QStringLiteral("+"));
    } else {
        viewerFontSize_ = kLargeSize;
        if (OuterWidthTwips() < kZoomedMinimumWidth) ResizeOuterTwips(kZoomedMinimumWidth, OuterHeightTwips());
        cmdZoom_->setText(QStringLiteral("-"));
    }
    ApplyFontSize();
}

void HelpWindow::ApplyFontSize() {
    QFont font = txtHlp_->font();
    font.setPointSizeF(viewerFontSize_);
    txtHlp_->setFont(font);
}

void HelpWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.ChoosePrinter(printer)) return;
    try {
        // The printer object lives inside the try block, so when PrintHelpText throws, its
        // destructor aborts the unfinished job before the catch below.
        QtTextPrinter output(printer);
        PrintHelpText(help_, HelpPrintSettings{}, HelpClosingLine(project_.Titel, TodayText()), output);
    } catch (const PrintFailure&) {
        // A printer that fails ends the printing without a message.
    }
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    KaluWindow::resizeEvent(event);
    const int height = OuterHeightTwips();
    const int width = OuterWidthTwips();
    // Otherwise the text box fills the width less 300 and the height less 825, and both buttons
    // keep their x and sit 900 above the bottom. For the designed height of 8415 the buttons land
    // at 7515.
    if (height < kSmallestLaidOutHeight) return;
    txtHlp_->resize(std::max(0, Px(width - 300)), std::max(0, Px(height - 825)));
    cmdZoom_->move(cmdZoom_->x(), Px(height - 900));
    cmdPrint_->move(cmdPrint_->x(), Px(height - 900));
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    WindowSettings& stored = session_.windows;
    stored.HelpHeight = OuterHeightTwips();
    stored.HelpWidth = OuterWidthTwips();
    StorePosition(*this, stored.HelpLeft, stored.HelpTop);
    // Stored before the base class closes, so the next help window gets this size, position and
    // font size back.
    stored.HelpFontSize = viewerFontSize_;
    KaluWindow::closeEvent(event);
}

}  // namespace kalu::ui
