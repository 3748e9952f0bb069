#pragma once
// The names of parameterised GoogleTest cases, made from the words that describe them:
// letters and digits stay, anything else becomes "_".
#include <cctype>
#include <string>

inline std::string TestNameOf(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// For INSTANTIATE_TEST_SUITE_P: each case named after its parameter's `what`.
inline constexpr auto NamedByWhat = [](const auto& info) { return TestNameOf(info.param.what); };
