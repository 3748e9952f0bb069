#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

// `format` with each %1 to %9 replaced by its argument, in one pass: what an argument holds
// is never read as a placeholder. A % before anything else stays.
std::string FilledIn(std::string_view format, const std::vector<std::string>& arguments);

// A text the tool says in English and the window in the desktop's language: a fixed text
// of `context` marked PELORIN_TEXT (TranslatableText.h), with %1 to %9 standing for its
// arguments; or, without a context, a text that is the same in every language (a number,
// a name, what the user gave). An argument may be worded in turn, as a count with its noun.
class WordedText {
public:
    WordedText() = default;
    // Not explicit: wherever a worded text goes, a plain one may.
    WordedText(std::string plain) : format_(std::move(plain)) {}
    WordedText(const char* plain) : format_(plain) {}
    WordedText(const char* context, const char* format, std::vector<WordedText> arguments = {})
        : context_(context), format_(format), arguments_(std::move(arguments)) {}

    // The text in a language: `translate(context, format)` gives a format in it as UTF-8.
    template <typename Translate>
    std::string Said(const Translate& translate) const {
        if (!context_) return format_;
        std::vector<std::string> said;
        said.reserve(arguments_.size());
        for (const WordedText& argument : arguments_) said.push_back(argument.Said(translate));
        return FilledIn(translate(context_, format_.c_str()), said);
    }
    std::string English() const {
        return Said([](const char*, const char* format) { return std::string(format); });
    }
    bool empty() const { return !context_ && format_.empty(); }

private:
    const char* context_ = nullptr;
    std::string format_;
    std::vector<WordedText> arguments_;
};

// "1 cell", "2 cells": a count with its noun, where `one` and `many` are texts of `context`
// with %1 for the count.
inline WordedText CountedText(const char* context, std::int64_t count, const char* one, const char* many) {
    return {context, count == 1 ? one : many, {std::to_string(count)}};
}

// An error of one line that the window says in the desktop's language; what() is its
// English, as the tool says it.
class WordedError : public std::runtime_error {
public:
    explicit WordedError(WordedText text)
        : std::runtime_error(text.English()), text_(std::make_shared<const WordedText>(std::move(text))) {}
    const WordedText& Text() const { return *text_; }

private:
    std::shared_ptr<const WordedText> text_;  // shared, so that the error copies without throwing
};

}  // namespace pelorin
