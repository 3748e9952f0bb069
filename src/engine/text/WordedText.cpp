#include "WordedText.h"

namespace pelorin {

std::string FilledIn(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < arguments.size()) {
            text += arguments[std::size_t(next - '1')];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace pelorin
