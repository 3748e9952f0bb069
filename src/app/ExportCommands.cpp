#include "ExportCommands.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

#include <exception>
#include <memory>

#include "PanOffsetsZeroed.h"
#include "UserPrompts.h"

namespace {

using pelorin::PictureFormat;

QString DefaultFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString TooLargeMessage(pelorin::PictureSize size, const QString& instead) {
    return QStringLiteral("A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5")
        .arg(size.width)
        .arg(size.height)
        .arg(pelorin::kMaxPngSide)
        .arg(pelorin::kMaxPngPixels)
        .arg(instead);
}

// Runs `draw` with the pan offsets at zero; what it throws becomes the reason it returns.
template <class Draw>
QString DrawnAtTheCorner(pelorin::PelorinState& state, Draw draw) {
    const PanOffsetsZeroed zeroed(state);
    try {
        return draw();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

bool RunExportCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts, ExportMemory& memory) {
    ExportChoice choice;
    choice.format = memory.format;
    choice.file =
        QDir(memory.folder.isEmpty() ? DefaultFolder() : memory.folder)
            .filePath(QStringLiteral("maze-%1.%2").arg(state.MazeNumber).arg(pelorin::PictureSuffix(memory.format)));
    choice.scale = state.View.Zoom;
    choice.pictureUnits = QSize(state.Settings.PictureWidthUnits(), state.Settings.PictureHeightUnits());
    if (!prompts.AskExportFile(parent, choice)) return false;

    if (const auto named = pelorin::PictureFormatOf(choice.file))
        choice.format = *named;
    else
        choice.file += QLatin1Char('.') + pelorin::PictureSuffix(choice.format);
    memory = {QFileInfo(choice.file).absolutePath(), choice.format};

    const pelorin::PictureSize size = pelorin::PictureSizeAt(state.Settings, choice.scale);
    if (choice.format == PictureFormat::Png && !pelorin::RasterSizeAllowed(size)) {
        prompts.ShowMessage(parent, TooLargeMessage(size, QStringLiteral("choose a smaller scale, or SVG or PDF.")));
        return false;
    }
    const QString error =
        DrawnAtTheCorner(state, [&] { return pelorin::SavePicture(state, choice.scale, choice.format, choice.file); });
    if (!error.isEmpty())
        prompts.ShowMessage(parent, QStringLiteral("The picture could not be saved as \"%1\": %2")
                                        .arg(QDir::toNativeSeparators(choice.file), error));
    return true;
}

bool RunCopyCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts) {
    const std::int32_t scale = state.View.Zoom;
    const pelorin::PictureSize size = pelorin::PictureSizeAt(state.Settings, scale);
    if (!pelorin::RasterSizeAllowed(size)) {
        prompts.ShowMessage(parent, TooLargeMessage(size, QStringLiteral("zoom out to copy it, or export it.")));
        return false;
    }
    auto data = std::make_unique<QMimeData>();
    const QString error = DrawnAtTheCorner(state, [&] {
        const QImage image = pelorin::PictureImage(state, scale);
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        if (image.isNull() || !pelorin::WritePicture(state, scale, PictureFormat::Svg, svg))
            return QStringLiteral("not enough memory");
        data->setImageData(image);
        data->setData(QString::fromLatin1(SvgMimeType), svg.data());
        return QString();
    });
    if (error.isEmpty())
        QGuiApplication::clipboard()->setMimeData(data.release());
    else
        prompts.ShowMessage(parent, QStringLiteral("The picture could not be copied: %1").arg(error));
    return true;
}
