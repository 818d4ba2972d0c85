#include "report_pdf/report_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <memory>

#include "model/file_save.h"
#include "report_pdf/report_painter.h"

namespace kalu::report {

namespace {

// The author and title for readers that show the XMP metadata rather than the information
// dictionary, which Qt fills with the title and the creator only.
QByteArray XmpMetadata(const Document& document) {
    const auto escaped = [](const std::string& text) { return QString::fromUtf8(text.c_str()).toHtmlEscaped().toUtf8(); };
    return QByteArrayLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                             "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>") +
           escaped(document.title) +
           QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title><dc:creator><rdf:Seq><rdf:li>") + escaped(document.author) +
           QByteArrayLiteral("</rdf:li></rdf:Seq></dc:creator><dc:description><rdf:Alt><rdf:li xml:lang='x-default'>") +
           escaped(document.subject) +
           QByteArrayLiteral("</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF></x:xmpmeta>"
                             "<?xpacket end='w'?>");
}

// Qt paints text only within an application. The batch tool has none: it gets one for the call,
// on the offscreen platform, which needs no display and finds the fonts through fontconfig.
class GuiForTheCall {
public:
    GuiForTheCall() {
        if (QCoreApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Its start-up notes (no XDG_RUNTIME_DIR in a batch job) are no concern of the tool's users.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        qInstallMessageHandler(previous);
    }

private:
    int argc_ = 1;
    char name_[12] = "kalu32-calc";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

std::string ReportPdfBytes(const Document& document) {
    const GuiForTheCall gui;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setTitle(QString::fromUtf8(document.title.c_str()));
        writer.setCreator(QString::fromUtf8(document.author.c_str()));
        writer.setDocumentXmpMetadata(XmpMetadata(document));
        PaintReport(document, writer);
    }
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteReportPdf(const Document& document, const std::string& path) { SaveFileBytes(path, ReportPdfBytes(document)); }

}  // namespace kalu::report
