/*
 * Opens the picture file named in the session at its own pixel size inside a centred scroll area.
 * The window is sized to the picture plus the scroll area's frame, but to no more than nine tenths
 * of the primary screen's free area. A file that cannot be read or decoded brings a message box,
 * and the window then stays empty at its designed size.
 */
#include "ui/help/picture_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/file_bytes.h"
#include "model/file_error.h"
#include "model/item_reader.h"
#include "model/product_name.h"
#include "model/texts.h"
#include "ui/common/qt_text.h"
#include "ui/common/window_registry.h"
#include "ui/common/twips.h"
#include "window_logic/caption.h"

namespace kalu::ui {

namespace {

// The designed size of an empty picture window.
constexpr int kEmptyWidth = 6000;
constexpr int kEmptyHeight = 4500;

QImage ReadPicture(const std::string& path) {
    // ItemReader's size limit caps the read. QImage::fromData detects the format from the bytes,
    // and a null image becomes the same kind of FileError as an unreadable file.
    const std::string bytes = ReadFileBytes(path, ItemReader::kMaxFileSize);
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (image.isNull()) throw FileError(path, U(QCoreApplication::translate("kalu::ui::PictureWindow", kNotAPicture)));
    return image;
}

}  // namespace

PictureWindow::PictureWindow(const Project& project, const Session& session, Dialogs& dialogs) {
    setObjectName(QLatin1String(logic::RowOf(WindowKind::Picture).objectName));
    setWindowTitle(Q(logic::Caption(project, U(tr("Bild")), session.HelpFile)));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("picBild"));
    auto* scroll = new QScrollArea(client());
    scroll->setWidget(picture);
    scroll->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    QSize size = TwipsSize(kEmptyWidth, kEmptyHeight);
    try {
        const QImage image = ReadPicture(session.HelpFile);
        picture->setPixmap(QPixmap::fromImage(image));
        picture->resize(image.size());
        const int frame = 2 * scroll->frameWidth();
        // For example, a 3000 by 2000 image with a 1-pixel frame wants 3002 by 2002, which a 1920
        // by 1080 free area cuts to 1728 by 972; the scroll bars reach the rest.
        size = image.size() + QSize(frame, frame);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize() * 9 / 10);
    } catch (const FileError& error) {
        dialogs.Tell(error.Message(std::string(Tr(kStartupOpenFailure))), kProductName);
    }
    resize(size);
}

}  // namespace kalu::ui
