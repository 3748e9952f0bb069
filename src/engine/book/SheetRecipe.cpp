#include "SheetRecipe.h"

#include <cstdio>
#include <string_view>

#include "LetterLanguages.h"
#include "SheetPlan.h"
#include "ShapeTable.h"
#include "Utf8Text.h"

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

// Characters a record writes as escapes: the control characters but the line feed, which
// a quoted word and an XML text keep as they are, and the two non-characters. XML cannot
// carry the others: its writers drop them, and its readers take a carriage return for a
// line feed.
bool WrittenAsEscape(char32_t c) { return (IsControlCharacter(c) && c != '\n') || c == 0xFFFE || c == 0xFFFF; }

// "\ooo" for each byte: the octal escape printf takes in its format and "%b" in its
// arguments (after "\0").
std::string OctalBytes(std::string_view bytes, const char* prefix) {
    std::string escaped;
    for (const unsigned char byte : bytes) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%s%03o", prefix, unsigned(byte));
        escaped += octal;
    }
    return escaped;
}

// One argument quoted for a POSIX shell: in single quotes, with each run of characters
// written as escapes inserted as the output of printf, which gives back their exact bytes.
std::string Quote(std::string_view arg) {
    std::string quoted = "'";
    for (std::size_t i = 0, length = 0; i < arg.size(); i += length) {
        const char32_t c = DecodeUtf8At(arg, i, length);
        if (WrittenAsEscape(c)) {
            std::size_t end = i + length;
            for (std::size_t next = 0; end < arg.size() && WrittenAsEscape(DecodeUtf8At(arg, end, next));) end += next;
            quoted += "'\"$(printf '" + OctalBytes(arg.substr(i, end - i), "\\") + "')\"'";
            length = end - i;
        } else if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += arg.substr(i, length);
        }
    }
    return quoted + "'";
}

std::string NumberList(const std::vector<std::int32_t>& numbers) {
    std::string list;
    for (const std::int32_t n : numbers) {
        if (!list.empty()) list += ',';
        list += std::to_string(n);
    }
    return list;
}

// A shape other than the rectangle: its name, the numbers and outline that apply to it
// and the algorithm, and a mask's source. Settings every shape takes (loops, the growing
// tree's mix) are recorded only where they differ from their defaults, so that a book
// without them records its command as it always has.
void AddShape(std::vector<std::string>& args, const ShapeSettings& shape, AlgorithmCode algorithm) {
    const bool rectangle = shape.Kind == ShapeKind::Rectangle;
    if (!rectangle) Add(args, ShapeOptionName, ShapeOf(shape.Kind).name);
    for (const ShapeSettingEntry& entry : ShapeSettingTable())
        if (SettingApplies(entry, shape, algorithm) &&
            (entry.shapes != AllShapes || shape.*entry.field != entry.initial))
            AddNumber(args, entry.option, shape.*entry.field);
    if (rectangle) return;
    const OutlineChoiceEntry& outline = OutlineChoice();
    if (Contains(outline.shapes, shape.Kind)) Add(args, outline.option, outline.words[std::size_t(shape.Outline)].name);
    if (shape.Kind == ShapeKind::Mask && shape.Mask)
        Add(args, MaskSourceTable()[std::size_t(shape.Mask->origin.kind)].name, shape.Mask->origin.value);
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
    AddShape(args, sheet.Settings.Shape, sheet.Settings.Algorithm);
    args.push_back("--no-auto-correct");  // the settings above are fitted already
    const DisplayOptions& d = sheet.Display;
    AddFlag(args, "box", !d.IsTraditional);
    AddFlag(args, "letters", d.ShowLetters && sheet.Messages.empty());
    if (!d.Message.empty() && sheet.Messages.empty()) Add(args, "message", Latin1ToUtf8(d.Message));
    AddFlag(args, "show-message", d.ShowMsg && sheet.Messages.empty());
    AddFlag(args, "highlight", d.Hilight);
    if (d.LettersLanguage != LetterLanguage::English)
        Add(args, LetterLanguageOptionName, LetterLanguageOf(d.LettersLanguage).name);
    if (!sheet.Messages.empty()) Add(args, sheet_option::Messages, "MESSAGES");
    AddFlag(args, sheet_option::Grow, sheet.Grow);
    if (sheet.MinSolutionLength) AddNumber(args, MinSolutionLength.option, sheet.MinSolutionLength);
    if (sheet.MaxSolutionLength) AddNumber(args, MaxSolutionLength.option, sheet.MaxSolutionLength);
    // Recorded only where they differ from no bound and the chain's order, so that a book
    // without them records its command as it always has.
    if (sheet.HasMinDifficulty())
        Add(args, sheet_option::MinDifficulty, DifficultyText(sheet.MinDifficulty));
    if (sheet.HasMaxDifficulty())
        Add(args, sheet_option::MaxDifficulty, DifficultyText(sheet.MaxDifficulty));
    if (sheet.Order != SheetOrder::Chain) Add(args, sheet_option::Order, SheetOrderOf(sheet.Order).name);
    AddFlag(args, sheet_option::ShowDifficulty, sheet.ShowDifficulty);
    AddNumber(args, SheetCount.option, sheet.Count);
    AddNumber(args, sheet_option::PerPage, sheet.PerPage);
    if (sheet.PageSize.empty())
        Add(args, sheet_option::Paper, sheet.Paper);
    else
        Add(args, sheet_option::PageSize, sheet.PageSize);
    AddFlag(args, sheet_option::Landscape, sheet.Landscape);
    AddNumber(args, SheetMarginMm.option, sheet.MarginMm);
    if (sheet.Language != BookLanguageTable()[0].code) Add(args, sheet_option::Language, sheet.Language);
    if (!sheet.Title.empty()) Add(args, sheet_option::Title, sheet.Title);
    if (!sheet.Instructions.empty()) Add(args, sheet_option::Instructions, sheet.Instructions);
    AddFlag(args, sheet_option::NameLine, sheet.NameLine);
    AddFlag(args, sheet_option::Answers, sheet.Answers);
    if (sheet.Answers) {
        // The number the book has, chosen or not: the record makes the same pages even
        // were the choice made without one to change.
        AddNumber(args, sheet_option::AnswersPerPage, PlanSheet(sheet).answersPerPage);
        if (sheet.AnswersTitle != BookLanguageOf(sheet.Language).answersTitle) Add(args, sheet_option::AnswersTitle, sheet.AnswersTitle);
    }
    AddFlag(args, sheet_option::PageNumbers, sheet.PageNumbers);
    if (sheet.FirstPage != SheetFirstPage.initial) AddNumber(args, SheetFirstPage.option, sheet.FirstPage);
    AddFlag(args, sheet_option::Bleed, sheet.Bleed);
    if (sheet.GutterMm != 0)
        AddNumber(args, SheetGutterMm.option, sheet.GutterMm);
    else if (sheet.GutterAuto)
        Add(args, SheetGutterMm.option, sheet_option::GutterAuto);
    AddFlag(args, sheet_option::EvenPages, sheet.EvenPages);
    AddFlag(args, sheet_option::LargePrint, sheet.LargePrint);
    AddFlag(args, sheet_option::Marks, sheet.Marks);
    return args;
}

std::string ShellLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& arg : arguments) {
        if (!line.empty()) line += ' ';
        bool plain = !arg.empty();
        for (const unsigned char c : arg)
            if (!ShellPlain(c)) plain = false;
        line += plain ? arg : Quote(arg);
    }
    return line;
}

std::vector<std::string> SheetMessageLines(const Worksheet& sheet) {
    std::vector<std::string> lines;
    for (const SheetMessage& m : sheet.Messages) {
        const std::string utf8 = Latin1ToUtf8(m.text);
        std::string line;
        for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
            const char32_t c = DecodeUtf8At(utf8, i, length);
            const std::string_view bytes = std::string_view(utf8).substr(i, length);
            line += c == '\\' ? std::string("\\\\") : WrittenAsEscape(c) ? OctalBytes(bytes, "\\0") : std::string(bytes);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace pelorin
