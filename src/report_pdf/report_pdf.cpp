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

// Qt 6.4 writes no author into the PDF's information dictionary, only the title, the creator and
// itself as producer. The producer entry becomes the author: the same number of bytes, blanks
// making up the rest, so that every offset in the file's cross-reference table stays right. A file
// that does not look as expected stays as it is.
void PutAuthor(QByteArray& pdf, const std::string& author) {
    const QByteArray key = QByteArrayLiteral("\n/Producer (");
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(QByteArrayLiteral(")\n"), start + key.size());
    if (start < 0 || start > 1024 || end < 0) return;
    QByteArray entry = QByteArrayLiteral("\n/Author (\xfe\xff");
    for (const char16_t unit : QString::fromUtf8(author.c_str()).toStdU16String()) {
        if (unit == u'(' || unit == u')' || unit == u'\\') return;
        entry.append(static_cast<char>(unit >> 8)).append(static_cast<char>(unit & 0xFF));
    }
    entry.append(')');
    const qsizetype length = end + 1 - start;
    if (entry.size() > length) return;
    pdf.replace(start, length, entry + QByteArray(length - entry.size(), ' '));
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
    QByteArray bytes = buffer.data();
    PutAuthor(bytes, document.author);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteReportPdf(const Document& document, const std::string& path) { SaveFileBytes(path, ReportPdfBytes(document)); }

}  // namespace kalu::report
