#pragma once
#include <string>

#include <QString>

namespace pelorin::cli {

// Text made safe for one line of a terminal: control characters (C0, DEL, C1), the line
// and paragraph separators, the invisible format characters beyond Latin-1 (byte-order
// mark, direction overrides, zero widths) and the bytes of an argument that were not
// UTF-8 are shown as escapes (\n, \r, \t, \xNN, \uNNNN), so that nothing a user typed can
// break the line, hide in it or steer the terminal. Everything else, backslashes too, is
// kept as it is: Latin-1 text changes only in its control characters.
QString EscapeControls(const QString& text);

// 'text', escaped, in UTF-8: how messages quote what they were given.
std::string Quoted(const QString& text);

}  // namespace pelorin::cli
