#pragma once

// Marks a text of the engine's tables, or of the engine's and the platform's worded texts
// (WordedText.h), that the window shows in the desktop's language. The engine and the tool
// use the text as it is; the window translates it with
// QCoreApplication::translate(context, text), and lupdate collects every text so marked
// (it takes PELORIN_TEXT as its QT_TRANSLATE_NOOP, see src/app/CMakeLists.txt).
#define PELORIN_TEXT(context, text) text
