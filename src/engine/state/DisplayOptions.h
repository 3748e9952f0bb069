#pragma once
#include <string>

#include "LetterLanguages.h"

namespace pelorin {

// What the picture shows: the drawing style, the layers and the message laid along the
// solution path.
struct DisplayOptions {
    bool IsTraditional = true;
    bool ShowLetters = false;
    bool ShowMsg = false;
    bool Hilight = false;
    bool ShowSolution = false;
    std::string Message;  // single-byte text
    // Whose letter frequencies the filler follows; the same draws in every language.
    LetterLanguage LettersLanguage = LetterLanguage::English;
};

}  // namespace pelorin
