#pragma once
#include <cstdint>
#include <functional>

#include <QPageLayout>
#include <QString>

#include "SheetBook.h"

class QIODevice;
class QPagedPaintDevice;

namespace pelorin {

// Told after every page with the pages done and the book's page count; returning false
// stops the book there.
using SheetProgress = std::function<bool(std::int32_t done, std::int32_t total)>;

// The page layout of the book's printed page (its paper or trim size, turned, with its
// bleed), without margins (the sheet's margins are its own, see LayOutSheetPage).
QPageLayout SheetPaperLayout(const Worksheet& sheet);

struct SheetWriteResult {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Written;
    QString error;  // why it failed
};

// Writes the book to `file` as a PDF: vector walls, real and searchable text, each font
// embedded once, the pages streamed out as they are done, and XMP metadata that makes
// the book again (SheetXmpMetadata). The file is replaced only once the book is complete
// (QSaveFile): a failed write, a cancel or a ChainError (which passes on) leave whatever
// was there before and nothing else. A book in an order other than the chain's grades all
// its mazes first, telling `grading` after each (returning false cancels it).
SheetWriteResult WriteSheetPdf(const Worksheet& sheet, const QString& file, const QString& creator,
                               const SheetProgress& progress, const ChainProgress& grading = {});

// The same PDF written to a device open for writing, which may be sequential (a pipe, a
// checked device in front of one): Written or Cancelled by the progress, or Failed when
// the PDF cannot be started. Write errors are the device's to keep and report. Throws
// ChainError.
SheetWriteResult WriteSheetPdf(const Worksheet& sheet, QIODevice& out, const QString& creator,
                               const SheetProgress& progress, const ChainProgress& grading = {});

}  // namespace pelorin
