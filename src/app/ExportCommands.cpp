#include "ExportCommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <exception>

#include "PanOffsetsZeroed.h"
#include "PictureMimeData.h"
#include "SaveFileDialog.h"
#include "UserPrompts.h"

namespace {

using pelorin::PictureFormat;

// The context of this file's texts in the translations.
struct ExportCommands {
    Q_DECLARE_TR_FUNCTIONS(ExportCommands)
};

// Runs `draw` with the pan offsets at zero; what it throws becomes the reason it returns.
template <class Draw>
QString DrawnAtTheCorner(pelorin::PelorinState& state, Draw draw) {
    const PanOffsetsZeroed zeroed(state);
    try {
        return draw();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return ExportCommands::tr("unknown error");
    }
}

}  // namespace

QString PngInstead() { return ExportCommands::tr("choose a smaller scale, or SVG or PDF."); }

ExportChoice FinalExportChoice(ExportChoice choice) {
    if (const auto named = pelorin::PictureFormatOf(choice.file))
        choice.format = *named;
    else
        choice.file += QLatin1Char('.') + pelorin::PictureSuffix(choice.format);
    return choice;
}

QString PngTooLargeMessage(pelorin::PictureSize size, const QString& instead) {
    return QCoreApplication::translate(
               "ExportCommands",
               "A picture of %1 x %2 pixels is too large for an image (at most %3 a side and %4 pixels): %5")
        .arg(size.width)
        .arg(size.height)
        .arg(pelorin::kMaxPngSide)
        .arg(pelorin::kMaxPngPixels)
        .arg(instead);
}

QString PictureSizeNote(PictureFormat format, pelorin::PictureSize size) {
    const QString pixels = ExportCommands::tr("%1 x %2 pixels").arg(size.width).arg(size.height);
    if (format == PictureFormat::Png && !pelorin::RasterSizeAllowed(size))
        return pixels + ExportCommands::tr(": too large for PNG (at most %1 a side and %2 pixels)")
                            .arg(pelorin::kMaxPngSide)
                            .arg(pelorin::kMaxPngPixels);
    if (format != PictureFormat::Pdf) return pixels;
    const pelorin::PdfPage page = pelorin::PdfPageOf(size);
    const QString limit = ExportCommands::tr("a PDF page is at most %1 pt a side").arg(pelorin::kMaxPdfPagePoints);
    if (!page.ScaledDown()) return pixels + ExportCommands::tr(", one point each (%1)").arg(limit);
    return pixels + ExportCommands::tr(": scaled down to a page of %1 x %2 pt, as %3")
                        .arg(qRound64(page.width))
                        .arg(qRound64(page.height))
                        .arg(limit);
}

bool RunExportCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts, ExportMemory& memory) {
    ExportChoice choice;
    choice.format = memory.format;
    choice.file =
        QDir(StartFolder(memory.folder, QStandardPaths::PicturesLocation))
            .filePath(QStringLiteral("maze-%1.%2").arg(state.MazeNumber).arg(pelorin::PictureSuffix(memory.format)));
    choice.scale = state.View.Zoom;
    choice.pictureUnits = QSize(state.Settings.PictureWidthUnits(), state.Settings.PictureHeightUnits());
    if (!prompts.AskExportFile(parent, choice)) return false;
    choice = FinalExportChoice(choice);
    memory = {QFileInfo(choice.file).absolutePath(), choice.format};

    const pelorin::PictureSize size = pelorin::PictureSizeAt(state.Settings, choice.scale);
    if (choice.format == PictureFormat::Png && !pelorin::RasterSizeAllowed(size)) {
        prompts.ShowMessage(parent, PngTooLargeMessage(size, PngInstead()));
        return false;
    }
    const QString error =
        DrawnAtTheCorner(state, [&] { return pelorin::SavePicture(state, choice.scale, choice.format, choice.file); });
    if (!error.isEmpty())
        prompts.ShowMessage(parent, ExportCommands::tr("The picture could not be saved as \"%1\": %2")
                                        .arg(QDir::toNativeSeparators(choice.file), error));
    return true;
}

bool RunCopyCommand(QWidget* parent, const pelorin::PelorinState& state, TUserPrompts& prompts) {
    const std::int32_t scale = state.View.Zoom;
    const pelorin::PictureSize size = pelorin::PictureSizeAt(state.Settings, scale);
    if (!pelorin::RasterSizeAllowed(size)) {
        prompts.ShowMessage(parent, PngTooLargeMessage(size, ExportCommands::tr("zoom out to copy it, or export it.")));
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(new TPictureMimeData(state, scale));
    return true;
}
