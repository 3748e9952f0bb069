#include "SheetRecipe.h"

#include <string_view>

namespace pelorin {

namespace {

std::string Option(const char* name) {
    std::string option = "--";
    option.append(name);
    return option;
}

void Add(std::vector<std::string>& args, const char* name, const std::string& value) {
    args.push_back(Option(name));
    args.push_back(value);
}

void AddNumber(std::vector<std::string>& args, const char* name, std::int64_t value) {
    Add(args, name, std::to_string(value));
}

void AddFlag(std::vector<std::string>& args, const char* name, bool set) {
    if (set) args.push_back(Option(name));
}

// Characters a shell takes literally outside quotes.
bool ShellPlain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_@%+=:,./-").find(char(c)) != std::string_view::npos;
}

std::string NumberList(const std::vector<std::int32_t>& numbers) {
    std::string list;
    for (const std::int32_t n : numbers) {
        if (!list.empty()) list += ',';
        list += std::to_string(n);
    }
    return list;
}

}  // namespace

std::string Latin1ToUtf8(const std::string& text) {
    std::string utf8;
    for (const unsigned char c : text) {
        if (c < 0x80) {
            utf8 += char(c);
        } else {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::vector<std::string> SheetRecipe(const Worksheet& sheet) {
    std::vector<std::string> args;
    if (sheet.Mazes.empty())
        AddNumber(args, "maze", sheet.FirstMaze);
    else
        Add(args, sheet_option::Mazes, NumberList(sheet.Mazes));
    for (const SettingEntry& entry : SettingTable()) AddNumber(args, entry.option, sheet.Settings.*entry.field);
    if (const AlgorithmEntry* algorithm = FindAlgorithm(sheet.Settings.Algorithm))
        Add(args, "algorithm", algorithm->name);
    args.push_back("--no-auto-correct");  // the settings above are fitted already
    const DisplayOptions& d = sheet.Display;
    AddFlag(args, "box", !d.IsTraditional);
    AddFlag(args, "letters", d.ShowLetters && sheet.Messages.empty());
    if (!d.Message.empty() && sheet.Messages.empty()) Add(args, "message", Latin1ToUtf8(d.Message));
    AddFlag(args, "show-message", d.ShowMsg && sheet.Messages.empty());
    AddFlag(args, "highlight", d.Hilight);
    if (!sheet.Messages.empty()) Add(args, sheet_option::Messages, "MESSAGES");
    AddFlag(args, sheet_option::Grow, sheet.Grow);
    if (sheet.MinSolutionLength) AddNumber(args, MinSolutionLength.option, sheet.MinSolutionLength);
    if (sheet.MaxSolutionLength) AddNumber(args, MaxSolutionLength.option, sheet.MaxSolutionLength);
    AddNumber(args, SheetCount.option, sheet.Count);
    AddNumber(args, sheet_option::PerPage, sheet.PerPage);
    Add(args, sheet_option::Paper, sheet.Paper);
    AddFlag(args, sheet_option::Landscape, sheet.Landscape);
    AddNumber(args, SheetMarginMm.option, sheet.MarginMm);
    if (!sheet.Title.empty()) Add(args, sheet_option::Title, sheet.Title);
    if (!sheet.Instructions.empty()) Add(args, sheet_option::Instructions, sheet.Instructions);
    AddFlag(args, sheet_option::NameLine, sheet.NameLine);
    AddFlag(args, sheet_option::Answers, sheet.Answers);
    return args;
}

std::string ShellLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& arg : arguments) {
        if (!line.empty()) line += ' ';
        bool plain = !arg.empty();
        for (const unsigned char c : arg)
            if (!ShellPlain(c)) plain = false;
        if (plain) {
            line += arg;
            continue;
        }
        line += '\'';
        for (const char c : arg) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

std::vector<std::string> SheetMessageLines(const Worksheet& sheet) {
    std::vector<std::string> lines;
    for (const SheetMessage& m : sheet.Messages) lines.push_back(Latin1ToUtf8(m.text));
    return lines;
}

}  // namespace pelorin
