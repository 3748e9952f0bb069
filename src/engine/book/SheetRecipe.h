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

// The recipe as one command a POSIX shell reads back as the same arguments, with nothing
// an XML text cannot carry: a control character (but a line feed, kept inside its quotes)
// is written as the output of printf ("'a'"$(printf '\001')"'b'"), so that the record of
// a book holds every byte of its texts.
std::string ShellLine(const std::vector<std::string>& arguments);

// The book's messages in UTF-8, in their order, escaped as printf's "%b" reads them back:
// a backslash as "\\", a control character as the octal escapes of its bytes ("\0001"),
// so that `printf '%b\n' LINE...` makes the messages file again, byte for byte.
std::vector<std::string> SheetMessageLines(const Worksheet& sheet);

// Single-byte text (Latin-1, as messages are kept) in UTF-8.
std::string Latin1ToUtf8(const std::string& text);

}  // namespace pelorin
