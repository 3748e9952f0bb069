#include "PrintQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cmath>

namespace {

// Where Qt's print dialog leaves the CUPS options it has no property of its own for (page
// set, pages per sheet, banners, priority, ...): name, value, name, value.
constexpr auto kDialogCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Two-sided on "auto" turns landscape pages over their short edge, so that the backs are
// the right way up.
const char* SidesOf(const QPrinter& printer, bool landscape) {
    switch (printer.duplex()) {
        case QPrinter::DuplexNone: return "one-sided";
        case QPrinter::DuplexLongSide: return "two-sided-long-edge";
        case QPrinter::DuplexShortSide: return "two-sided-short-edge";
        case QPrinter::DuplexAuto: break;
    }
    return landscape ? "two-sided-short-edge" : "two-sided-long-edge";
}

// The options of a job, freed with it.
class JobOptions {
public:
    JobOptions() = default;
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    void Add(const QByteArray& name, const QByteArray& value) {
        count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
    }
    int Count() const { return count_; }
    cups_option_t* Options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

}  // namespace

QString SubmitPdf(const QPrinter& printer, const QString& file, const QString& title, const PrintedPaper& paper) {
    const QString chosen = printer.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName() : printer.printerName();
    if (chosen.isEmpty()) return QCoreApplication::translate("PrintQueue", "no printer is chosen");
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, chosen.toLocal8Bit().constData(), nullptr);
    if (!dest) return QString::fromLocal8Bit(cupsLastErrorString());

    JobOptions job;
    job.Add("copies", QByteArray::number(printer.copyCount()));
    job.Add("multiple-document-handling",
            printer.collateCopies() ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies");
    job.Add("sides", SidesOf(printer, paper.landscape));
    if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty())
        job.Add("page-ranges", printer.pageRanges().toString().toLatin1());
    if (printer.colorMode() == QPrinter::GrayScale) job.Add("print-color-mode", "monochrome");
    // Sizes in hundredths of millimetres; one that is no standard size gets a name that
    // says its size ("custom_6.125x9.25in_6.125x9.25in").
    const auto hundredths = [](double points) { return int(std::lround(points * 2540 / 72)); };
    const pwg_media_t* media = pwgMediaForSize(hundredths(paper.widthPoints), hundredths(paper.heightPoints));
    if (!media) {
        cupsFreeDests(1, dest);
        return QCoreApplication::translate("PrintQueue", "the print system has no paper of this size");
    }
    job.Add("media", media->pwg);
    const QStringList dialogOptions = printer.printEngine()->property(kDialogCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2)
        job.Add(dialogOptions[i].toLocal8Bit(), dialogOptions[i + 1].toLocal8Bit());

    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, QFile::encodeName(file).constData(),
                                  title.toUtf8().constData(), job.Count(), job.Options());
    cupsFreeDests(1, dest);
    return id > 0 ? QString() : QString::fromLocal8Bit(cupsLastErrorString());
}
