#pragma once
#include <QByteArray>
#include <QString>

#include "Worksheet.h"

namespace pelorin {

// The title a book's PDF carries: the sheet's title, or a name for the book without one.
QString SheetDocumentTitle(const Worksheet& sheet);

// The book's XMP metadata packet: title, description and creating program, and what
// makes the book again exactly: pelorin:FirstMaze, pelorin:Options (the options of
// `pelorin-cli sheet`, one shell line, see SheetRecipe) and, for a book with a message
// list, pelorin:Messages (the messages in order, one rdf:li each, escaped as
// SheetMessageLines escapes them).
QByteArray SheetXmpMetadata(const Worksheet& sheet, const QString& creator);

}  // namespace pelorin
