#include "Worksheet.h"

namespace pelorin {

DisplayOptions Worksheet::DisplayFor(std::int32_t index, bool answer) const {
    DisplayOptions display = Display;
    display.ShowSolution = answer;
    if (!Messages.empty()) {
        display.ShowLetters = true;
        display.ShowMsg = true;
        display.Message = Messages.at(std::size_t(index)).text;
    }
    if (answer && display.ShowLetters && display.ShowMsg) display.Hilight = true;
    return display;
}

}  // namespace pelorin
