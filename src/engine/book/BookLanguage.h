#pragma once
#include <span>
#include <string_view>

namespace pelorin {

// A language a book's fixed words are printed in: the words of the pages that the user
// does not write (a title or instructions given are printed as given). Every word is
// UTF-8 and fits the room the layout leaves it (a start or finish word MarkWordEm).
struct BookLanguage {
    const char* code;             // as --language takes it: "de", "pt_BR"
    const char* name;             // the language's own name, as the Worksheets dialog lists it
    const char* answersTitle;     // the answer pages' title unless one is given
    const char* nameLine;         // "Name: ________  Date: ________"
    const char* mazeLabel;        // under a puzzle, after its position: "Maze #%1", %1 its number
    const char* answerLabel;      // under an answer, after its position: "page %1", %1 its puzzle's page
    const char* difficultyLabel;  // after a puzzle's number where labels show it: "difficulty %1", %1 its grade
    char decimalMark;             // in that grade: "4.5", "4,5"
    const char* start;            // the start and finish marks' words
    const char* finish;
};

// English first (the default), then the languages of the window's translations.
std::span<const BookLanguage> BookLanguageTable();
// The language of a code, in any case ("pt_br"); null when there is none.
const BookLanguage* FindBookLanguage(std::string_view code);
// The language of a book's code; English for a code of none.
const BookLanguage& BookLanguageOf(std::string_view code);

}  // namespace pelorin
