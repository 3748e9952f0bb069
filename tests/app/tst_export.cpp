// Export Picture and Copy Picture: the files and the clipboard decoded by real tools, the
// dialog's answers, what is remembered, and failures that leave nothing behind.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

#include "ExportCommands.h"
#include "FormFixture.h"
#include "PictureMimeData.h"
#include "QtCanvas.h"
#include "ShapeSettingsFor.h"
#include "SvgDecode.h"

using pelorin::PictureFormat;
using pelorin::test::RasteriseSvg;
using pelorin::test::RunTool;
using pelorin::test::XmlProblems;

namespace {

// The picture as the test draws it itself: the state's pass at `scale` with the offsets
// at zero on a white image, from a random source of its own.
QImage Expected(const pelorin::PelorinState& state, int scale) {
    pelorin::RandomSource random;
    pelorin::PelorinState copy = state;
    copy.Random = &random;
    copy.View.OffsetX = copy.View.OffsetY = 0;
    QImage image(scale * copy.Settings.PictureWidthUnits(), scale * copy.Settings.PictureHeightUnits(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pelorin::QtCanvas canvas(painter);
    copy.DrawMaze(canvas, scale);
    return image;
}

// A few places of the default maze's picture at `scale` with the solution shown: the
// border's corner, the top wall above the second cell, and the solution line coming in
// through the entrance (gray), which the pan offsets would all move.
void CheckPlaces(const QImage& image, int scale) {
    const int left = scale * 23, top = scale * 23, cell = scale * 36;
    QCOMPARE(image.pixel(1, 1) & 0xFFFFFFu, 0xFFFFFFu);
    QCOMPARE(image.pixel(left + cell + cell / 2, top) & 0xFFFFFFu, 0x000000u);
    QCOMPARE(image.pixel(left - cell / 4, top + cell / 2) & 0xFFFFFFu, 0x808080u);
}

// The field of pdfinfo's report, e.g. "Pages".
QString PdfField(const QByteArray& report, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(report)).captured(1).trimmed();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

ExportChoice Answer(const QString& file, PictureFormat format, int scale) {
    ExportChoice choice;
    choice.file = file;
    choice.format = format;
    choice.scale = scale;
    return choice;
}

// Writes to files of the process beyond `bytes` fail (EFBIG) while it lives, as on a
// full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// The window with a view that export must ignore: zoomed, panned, solution shown.
void SetUpView(FormFixture& fx) {
    fx.form.OptShowSolutionExecute();
    fx.form.ZoomInExecute();
    fx.form.ZoomInExecute();
    fx.state().View.OffsetX = -300;
    fx.state().View.OffsetY = 40;
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesEachFormat_data();
    void exportWritesEachFormat();
    void exportOfAShapeDrawsItsCells_data();
    void exportOfAShapeDrawsItsCells();
    void exportOffersAndRemembers();
    void cancelledExportDoesNothing();
    void failingExportShowsOneMessageAndLeavesNothing_data();
    void failingExportShowsOneMessageAndLeavesNothing();
    void realExportDialog();
    void realExportDialogAsksAboutTheFileItWillWrite();
    void realExportDialogChecksTheSizeAsTheScaleChanges();
    void copyOffersPngAndSvgDrawnWhenAsked();
    void copyOfTooLargeAPictureSaysSo();
};

void ExportTest::exportWritesEachFormat_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("png") << int(PictureFormat::Png);
    QTest::newRow("svg") << int(PictureFormat::Svg);
    QTest::newRow("pdf") << int(PictureFormat::Pdf);
}

// At scale 2 while the window shows zoom 3, panned: the file has the picture at 2 with
// the offsets at zero, and the window keeps its view.
void ExportTest::exportWritesEachFormat() {
    QFETCH(int, format);
    FormFixture fx;
    SetUpView(fx);
    QTemporaryDir dir;
    const auto chosen = PictureFormat(format);
    const QString file = dir.filePath(QStringLiteral("picture.") + pelorin::PictureSuffix(chosen));
    fx.prompts.exportAnswers = {Answer(file, chosen, 2)};
    const QString caption = fx.caption();
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(fx.prompts.messages, QStringList());
    QCOMPARE(FilesIn(dir.path()), QStringList{QFileInfo(file).fileName()});  // no temporary file left
    QCOMPARE(fx.state().View.Zoom, 3);
    QCOMPARE(fx.state().View.OffsetX, -300);
    QCOMPARE(fx.state().View.OffsetY, 40);
    QCOMPARE(fx.caption(), caption);
    QCOMPARE(fx.form.paints, paints);  // the window itself is not repainted
    const QImage expected = Expected(fx.state(), 2);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    if (chosen == PictureFormat::Png) {
        const QImage png = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), QSize(2 * 910, 2 * 694));
        CheckPlaces(png, 2);
        QCOMPARE(png, expected);
    } else if (chosen == PictureFormat::Svg) {
        QCOMPARE(XmlProblems(bytes), QString());
        QVERIFY(bytes.contains("<title>" + caption.toUtf8() + "</title>"));
        QByteArray errors;
        const QImage svg = RasteriseSvg(bytes, &errors);
        QVERIFY2(!svg.isNull(), errors.constData());
        QCOMPARE(svg.size(), expected.size());
        CheckPlaces(svg, 2);
    } else {
        const auto info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-")}, bytes);
        QVERIFY2(info.exitCode == 0, info.err.constData());
        QCOMPARE(PdfField(info.out, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(PdfField(info.out, QStringLiteral("Page size")), QStringLiteral("1820 x 1388 pts"));
        QCOMPARE(PdfField(info.out, QStringLiteral("Title")), caption);
    }
}

void ExportTest::exportOfAShapeDrawsItsCells_data() { exportWritesEachFormat_data(); }

// A hexagon at scale 2 in each format, decoded by the tools that read it: the picture's
// size, paper outside the hexagon's corners, and the solution line (gray) through the
// centre of a cell of the path.
void ExportTest::exportOfAShapeDrawsItsCells() {
    QFETCH(int, format);
    FormFixture fx;
    fx.state().ApplySettings(shape_test::Polygon(pelorin::ShapeKind::Hexagon, 4));
    SetUpView(fx);
    fx.form.RepaintMaze();
    QTemporaryDir dir;
    const auto chosen = PictureFormat(format);
    const QString file = dir.filePath(QStringLiteral("hexagon.") + pelorin::PictureSuffix(chosen));
    fx.prompts.exportAnswers = {Answer(file, chosen, 2)};
    QTest::keyClick(&fx.form, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(fx.prompts.messages, QStringList());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    QImage picture;
    if (chosen == PictureFormat::Png) {
        picture = QImage::fromData(bytes, "PNG");
    } else if (chosen == PictureFormat::Svg) {
        QCOMPARE(XmlProblems(bytes), QString());
        QByteArray errors;
        picture = RasteriseSvg(bytes, &errors);
        QVERIFY2(!picture.isNull(), errors.constData());
    } else {
        const auto ppm = RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                              QStringLiteral("72"), QStringLiteral("-")}, bytes);
        QVERIFY2(ppm.exitCode == 0, ppm.err.constData());
        picture = QImage::fromData(ppm.out, "PNG");
    }
    QVERIFY(!picture.isNull());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(2 * fx.state().Settings.PictureWidthUnits(), 2 * fx.state().Settings.PictureHeightUnits()));
    QCOMPARE(picture.pixel(1, 1) & 0xFFFFFFu, 0xFFFFFFu);
    QCOMPARE(picture.pixel(picture.width() - 2, picture.height() - 2) & 0xFFFFFFu, 0xFFFFFFu);
    const pelorin::GeneratedMaze& maze = fx.state().Pass;
    const pelorin::GridPoint centre = maze.Grid->centre[std::size_t(maze.PathCells[1])];
    const QColor line = picture.pixelColor(int(2 * centre.x), int(2 * centre.y));
    QVERIFY2(std::abs(line.red() - 0x80) < 0x30 && line.red() == line.green() && line.green() == line.blue(),
             qPrintable(line.name()));
}

// The first export offers the zoom and a PNG named after the maze; the next offers the
// folder and format chosen last. The name's extension decides the format; a name without
// one gets the chosen format's.
void ExportTest::exportOffersAndRemembers() {
    FormFixture fx;
    fx.form.ZoomInExecute();
    QTemporaryDir dir;
    const QString name = QStringLiteral("maze-%1").arg(fx.state().MazeNumber);
    fx.prompts.exportAnswers = {Answer(dir.filePath(QStringLiteral("plain")), PictureFormat::Svg, 1),
                                Answer(dir.filePath(QStringLiteral("named.pdf")), PictureFormat::Png, 1), std::nullopt};
    fx.form.FileExport->trigger();
    fx.form.FileExport->trigger();
    fx.form.FileExport->trigger();
    QCOMPARE(fx.prompts.messages, QStringList());
    QCOMPARE(fx.prompts.exportsOffered.size(), 3);
    const ExportChoice& first = fx.prompts.exportsOffered[0];
    QCOMPARE(QFileInfo(first.file).fileName(), name + QStringLiteral(".png"));
    QCOMPARE(first.format, PictureFormat::Png);
    QCOMPARE(first.scale, 2);
    QCOMPARE(first.pictureUnits, QSize(910, 694));
    const ExportChoice& second = fx.prompts.exportsOffered[1];
    QCOMPARE(second.file, QDir(dir.path()).filePath(name + QStringLiteral(".svg")));
    QCOMPARE(second.format, PictureFormat::Svg);
    const ExportChoice& third = fx.prompts.exportsOffered[2];
    QCOMPARE(third.file, QDir(dir.path()).filePath(name + QStringLiteral(".pdf")));
    QCOMPARE(third.format, PictureFormat::Pdf);

    QCOMPARE(FilesIn(dir.path()), QStringList({QStringLiteral("named.pdf"), QStringLiteral("plain.svg")}));
    QFile svg(dir.filePath(QStringLiteral("plain.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
    QFile pdf(dir.filePath(QStringLiteral("named.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
}

void ExportTest::cancelledExportDoesNothing() {
    FormFixture fx;
    const auto random = fx.random.State();
    const int paints = fx.form.paints;
    fx.prompts.exportAnswers = {std::nullopt};
    fx.form.FileExport->trigger();
    QCOMPARE(fx.prompts.exportsOffered.size(), 1);
    QCOMPARE(fx.prompts.messages, QStringList());
    QCOMPARE(fx.random.State(), random);  // no pass ran
    QCOMPARE(fx.form.paints, paints);
}

void ExportTest::failingExportShowsOneMessageAndLeavesNothing_data() {
    QTest::addColumn<QString>("target");  // within the test's folder
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("said");
    auto row = [](const char* name, const char* target, PictureFormat format, int scale, const char* how,
                  const char* said) {
        QTest::newRow(name) << QString::fromLatin1(target) << int(format) << scale << QString::fromLatin1(how)
                            << QString::fromLatin1(said);
    };
    const auto png = PictureFormat::Png, svg = PictureFormat::Svg, pdf = PictureFormat::Pdf;
    row("missing folder", "missing/maze.png", png, 1, "", "could not be saved");
    row("a folder in the way", "in-the-way.svg", svg, 1, "folder", "could not be saved");
    row("read-only folder", "maze.pdf", pdf, 1, "read-only", "could not be saved");
    row("full while writing a PNG", "maze.png", png, 3, "full", "saved as \"%1\": File too large");
    row("full while writing an SVG", "maze.svg", svg, 1, "full", "saved as \"%1\": File too large");
    row("full while writing a PDF", "maze.pdf", pdf, 1, "full", "saved as \"%1\": File too large");
    row("PNG too large", "maze.png", png, 60, "", "too large");
}

// One message, and the folder as it was: an earlier file of the name keeps its bytes.
void ExportTest::failingExportShowsOneMessageAndLeavesNothing() {
    QFETCH(QString, target);
    QFETCH(int, format);
    QFETCH(int, scale);
    QFETCH(QString, how);
    QFETCH(QString, said);
    if (how == QLatin1String("read-only") && geteuid() == 0) QSKIP("root writes into read-only folders");
    FormFixture fx;
    QTemporaryDir dir;
    const QString file = dir.filePath(target);
    if (how == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(target));
    if (how == QLatin1String("full")) {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const QStringList before = FilesIn(dir.path());
    if (how == QLatin1String("read-only")) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    fx.prompts.exportAnswers = {Answer(file, PictureFormat(format), scale)};
    {
        std::optional<FileSizeLimit> full;
        if (how == QLatin1String("full")) full.emplace(1000);
        fx.form.FileExport->trigger();
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fx.prompts.messages.size(), 1);
    said.replace(QStringLiteral("%1"), QDir::toNativeSeparators(file));
    QVERIFY2(fx.prompts.messages[0].contains(said), qPrintable(fx.prompts.messages[0]));
    QCOMPARE(FilesIn(dir.path()), before);
    if (how == QLatin1String("full")) {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }
}

// Qt's own save dialog: the suggestion, the scale below the file types, another file type
// renaming the file, and what it answers.
void ExportTest::realExportDialog() {
    FormFixture fx(true);
    fx.form.ZoomInExecute();
    QTemporaryDir dir;
    bool checked = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* scale = dialog.findChild<QSpinBox*>();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(scale && types && name);
        QCOMPARE(scale->value(), 2);
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("PNG image (*.png)"));
        QCOMPARE(name->text(), QStringLiteral("maze-%1.png").arg(fx.state().MazeNumber));
        dialog.setDirectory(dir.path());
        name->setText(QStringLiteral("chosen.png"));
        scale->setValue(3);
        bool sizeShown = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            sizeShown = sizeShown || label->text() == QStringLiteral("2730 x 2082 pixels");
        QVERIFY(sizeShown);
        const int svg = types->findText(QStringLiteral("SVG drawing (*.svg)"));
        types->setCurrentIndex(svg);
        emit types->activated(svg);  // as chosen by the user
        QCOMPARE(name->text(), QStringLiteral("chosen.svg"));
        checked = true;
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    fx.form.FileExport->trigger();
    QVERIFY(checked);
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("chosen.svg")});
    QFile svg(dir.filePath(QStringLiteral("chosen.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QImage picture = RasteriseSvg(svg.readAll());
    QCOMPARE(picture.size(), QSize(3 * 910, 3 * 694));
}

// Qt's own save dialog asks about the file that will be written: "f.jpg" with PNG chosen
// is written as "f.jpg.png", so that is the one asked about; No keeps the dialog open,
// Yes replaces the file.
void ExportTest::realExportDialogAsksAboutTheFileItWillWrite() {
    FormFixture fx(true);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("f.jpg.png"));
    {
        QFile earlier(existing);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    QStringList asked;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("PNG image (*.png)"));
        dialog.setDirectory(dir.path());
        name->setText(QStringLiteral("f.jpg"));
        SaveAnsweringNoThenYes(dialog, asked);
    });
    fx.form.FileExport->trigger();
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].contains(QDir::toNativeSeparators(existing)), qPrintable(asked[0]));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("f.jpg.png")});
    QCOMPARE(QImage(existing, "PNG").size(), QSize(910, 694));
}

// As the scale and the file type change, the dialog says what the picture will be. A PNG
// is refused there once too large (its pixels: 14 is the largest scale of this maze),
// keeping the name and the scale; a PDF wider than a page may be (16 and more here) is
// said to be scaled down, to the page size written.
void ExportTest::realExportDialogChecksTheSizeAsTheScaleChanges() {
    FormFixture fx(true);
    QTemporaryDir dir;
    QStringList refused;
    QString scaledDown;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* scale = dialog.findChild<QSpinBox*>();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("pictureSizeNote"));
        QVERIFY(scale && types && name && note);
        dialog.setDirectory(dir.path());
        name->setText(QStringLiteral("big.png"));
        scale->setValue(14);
        QCOMPARE(note->text(), QStringLiteral("12740 x 9716 pixels"));
        scale->setValue(15);
        QVERIFY2(note->text().startsWith(QStringLiteral("13650 x 10410 pixels: too large for PNG")),
                 qPrintable(note->text()));
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            refused << box.text();
            box.accept();
        });
        static_cast<QDialog&>(dialog).accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(name->text(), QStringLiteral("big.png"));
        QCOMPARE(scale->value(), 15);

        const int pdf = types->findText(QStringLiteral("PDF document (*.pdf)"));
        types->setCurrentIndex(pdf);
        emit types->activated(pdf);  // as chosen by the user
        emit types->textActivated(types->itemText(pdf));
        QCOMPARE(name->text(), QStringLiteral("big.pdf"));
        QCOMPARE(note->text(),
                 QStringLiteral("13650 x 10410 pixels, one point each (a PDF page is at most 14400 pt a side)"));
        scale->setValue(16);
        scaledDown = note->text();
        static_cast<QDialog&>(dialog).accept();
    });
    fx.form.FileExport->trigger();
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused[0].contains(QStringLiteral("too large")), qPrintable(refused[0]));
    const QRegularExpression said(
        QStringLiteral("^14560 x 11104 pixels: scaled down to a page of (\\d+) x (\\d+) pt, as a PDF page is at most "
                       "14400 pt a side$"));
    const auto page = said.match(scaledDown);
    QVERIFY2(page.hasMatch(), qPrintable(scaledDown));
    QFile written(dir.filePath(QStringLiteral("big.pdf")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const auto info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-")}, written.readAll());
    const auto size = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"))
                          .match(PdfField(info.out, QStringLiteral("Page size")));
    QVERIFY(size.hasMatch());
    QCOMPARE(qRound(size.captured(1).toDouble()), page.captured(1).toInt());
    QCOMPARE(qRound(size.captured(2).toDouble()), page.captured(2).toInt());
    QVERIFY(page.captured(1).toInt() <= 14400);
}

// The picture at the zoom with the offsets at zero, as PNG and SVG only, each drawn when a
// program asks for it, from the window as it was when copied; the window's random source
// takes no draw.
void ExportTest::copyOffersPngAndSvgDrawnWhenAsked() {
    FormFixture fx;
    SetUpView(fx);
    QGuiApplication::clipboard()->clear();
    const auto random = fx.random.State();
    QTest::keyClick(&fx.form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(fx.prompts.messages, QStringList());
    const auto* data = dynamic_cast<const TPictureMimeData*>(QGuiApplication::clipboard()->mimeData());
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList({QStringLiteral("image/png"), QStringLiteral("image/svg+xml")}));
    QCOMPARE(data->Made(), QStringList());
    QCOMPARE(fx.random.State(), random);
    QCOMPARE(fx.state().View.OffsetX, -300);
    QCOMPARE(fx.state().View.OffsetY, 40);
    const QImage expected = Expected(fx.state(), 3);

    fx.form.FileNewExecute();  // the window moves on; the clipboard keeps what was copied
    const QImage png =
        QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(data->Made(), QStringList{QStringLiteral("image/png")});
    QCOMPARE(png.size(), QSize(3 * 910, 3 * 694));
    CheckPlaces(png, 3);
    QCOMPARE(png, expected);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    QCOMPARE(XmlProblems(svg), QString());
    const QImage drawn = RasteriseSvg(svg);
    QCOMPARE(drawn.size(), png.size());
    CheckPlaces(drawn, 3);
}

void ExportTest::copyOfTooLargeAPictureSaysSo() {
    FormFixture fx;
    auto* before = new QMimeData;
    before->setText(QStringLiteral("before"));
    QGuiApplication::clipboard()->setMimeData(before);
    fx.state().View.Zoom = 40;  // 36400 pixels across
    fx.form.CopyPicture->trigger();
    QCOMPARE(fx.prompts.messages.size(), 1);
    QVERIFY2(fx.prompts.messages[0].contains(QStringLiteral("36400 x 27760")), qPrintable(fx.prompts.messages[0]));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
