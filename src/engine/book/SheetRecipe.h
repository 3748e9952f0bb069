#pragma once
#include <string>
#include <vector>

#include "Worksheet.h"

namespace pelorin {

// The options of `pelorin-cli sheet` that make the book again exactly, in UTF-8: the
// maze numbers, every maze setting as fitted, the display flags and every sheet choice
// (the bounds as numbers, whatever difficulty set them). A book with a message list gets
// `--messages MESSAGES` for a file of its messages, one per line (SheetMessageLines).
std::vector<std::string> SheetRecipe(const Worksheet& sheet);

// The recipe as one line a shell reads back as the same arguments.
std::string ShellLine(const std::vector<std::string>& arguments);

// The book's messages in UTF-8, in their order.
std::vector<std::string> SheetMessageLines(const Worksheet& sheet);

// Single-byte text (Latin-1, as messages are kept) in UTF-8.
std::string Latin1ToUtf8(const std::string& text);

}  // namespace pelorin
