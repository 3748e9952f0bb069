#pragma once
#include <cstdint>

namespace pelorin {

// One numeric setting of `Owner`: where it lives, how the dialog and the headless tool
// name it, its range and its start-up value.
template <class Owner>
struct NumberSetting {
    std::int32_t Owner::*field;
    const char* label;   // the dialog's label, "&" before its access key
    const char* option;  // the headless tool's option
    const char* about;   // what it is, for the tool's help
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t initial;
};

}  // namespace pelorin
