#include "ShapeOptions.h"

#include <optional>

#include <QStringList>

#include "ArgumentText.h"
#include "CommandLine.h"
#include "MaskFromSource.h"
#include "PrintableText.h"
#include "ShapeTable.h"
#include "UsageError.h"
#include "Wording.h"

namespace pelorin::cli {

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }
std::string Dashed(const char* name) { return std::string("--") + name; }

QString Words(const std::string& list) { return QString::fromStdString(list); }

constexpr ShapeSet kMask = ShapeBit(ShapeKind::Mask);

// The option goes with the shapes of `shapes` only.
void RefuseForOtherShapes(const QCommandLineParser& parser, const char* option, ShapeSet shapes, ShapeKind kind) {
    if (!parser.isSet(Name(option)) || Contains(shapes, kind)) return;
    const bool one = (shapes & (shapes - 1)) == 0;
    throw UsageError(Dashed(option) + ": only the " + ShapeNames(shapes) + (one ? " shape takes" : " shapes take") +
                     " it");
}

MaskSourceKind ReadMaskSource(const QCommandLineParser& parser, std::string& value) {
    const auto sources = MaskSourceTable();
    std::optional<std::size_t> given;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        if (!parser.isSet(Name(sources[k].name))) continue;
        if (given)
            throw UsageError(Dashed(sources[k].name) + ": a mask has one source; --" + sources[*given].name +
                             " is given already");
        given = k;
    }
    if (!given)
        throw UsageError("--shape mask: the mask needs a source, one of " +
                         Listed(sources, [](const ShapeChoiceWord& s) { return Dashed(s.name); }));
    const QString text = parser.value(Name(sources[*given].name));
    const MaskSourceKind kind = MaskSourceKind(*given);
    if (kind == MaskSourceKind::Picture) {
        value = ArgumentBytes(text).toStdString();
    } else {
        if (!IsValidUtf8(text)) throw UsageError(Dashed(sources[*given].name) + ": the text is not valid UTF-8");
        value = text.toStdString();
    }
    return kind;
}

}  // namespace

std::vector<ToolOption> ShapeToolOptions() {
    std::vector<ToolOption> options;
    const auto add = [&](const char* name, const QString& about, const QString& value) {
        options.push_back({QCommandLineOption(QStringList{Name(name)}, about, value), OptionGroup::Maze});
    };
    add(ShapeOptionName,
        QStringLiteral("The maze's shape: %1 (default %2).").arg(Words(ListedNames(ShapeTable())), Name(ShapeTable()[0].name)),
        QStringLiteral("NAME"));
    for (const ShapeSettingEntry& entry : ShapeSettingTable()) {
        // Where the setting goes: the shapes it belongs to, unless every shape takes it.
        const QString where = entry.shapes == AllShapes
                                  ? QString()
                                  : QStringLiteral("; --shape ") + Words(ShapeNames(entry.shapes, " or "));
        add(entry.option,
            QStringLiteral("%1, %2 to %3 (default %4%5).")
                .arg(Name(entry.about))
                .arg(entry.minimum)
                .arg(entry.maximum)
                .arg(entry.initial)
                .arg(where),
            QStringLiteral("N"));
    }
    const OutlineChoiceEntry& outline = OutlineChoice();
    add(outline.option,
        QStringLiteral("%1 (default %2; --shape %3).")
            .arg(Name(outline.about), Name(outline.words[0].name), Words(ShapeNames(outline.shapes, " or "))),
        QStringLiteral("WORD"));
    const auto sources = MaskSourceTable();
    add(sources[0].name,
        QStringLiteral("The mask's built-in outline: %1 (--shape mask).").arg(Words(ListedNames(MaskOutlineTable()))),
        QStringLiteral("NAME"));
    add(sources[1].name, QStringLiteral("The mask's word or short text, drawn in a bold font across the grid (--shape mask)."),
        QStringLiteral("TEXT"));
    add(sources[2].name,
        QStringLiteral("The mask's picture, PNG or SVG: a cell is kept when more than half of it is darker than half "
                       "luminance on white (--shape mask)."),
        QStringLiteral("FILE"));
    return options;
}

void ReadShapeOptions(const QCommandLineParser& parser, MazeSettings& settings) {
    ShapeSettings& shape = settings.Shape;
    if (parser.isSet(Name(ShapeOptionName))) {
        const QString text = parser.value(Name(ShapeOptionName));
        const ShapeEntry* entry = FindShape(text.toStdString());
        if (!entry)
            throw UsageError(Dashed(ShapeOptionName) + ": " + Quoted(text) + " is not one of " + ListedNames(ShapeTable()));
        shape.Kind = entry->kind;
    }
    const OutlineChoiceEntry& outline = OutlineChoice();
    RefuseForOtherShapes(parser, outline.option, outline.shapes, shape.Kind);
    if (parser.isSet(Name(outline.option))) {
        const QString text = parser.value(Name(outline.option));
        std::size_t k = 0;
        while (k < outline.words.size() && !SameWord(text.toStdString(), outline.words[k].name)) ++k;
        if (k == outline.words.size())
            throw UsageError(Dashed(outline.option) + ": " + Quoted(text) + " is not one of " + ListedNames(outline.words));
        shape.Outline = ShapeOutline(k);
    }
    for (const ShapeSettingEntry& entry : ShapeSettingTable()) {
        RefuseForOtherShapes(parser, entry.option, entry.shapes, shape.Kind);
        const QString name = Name(entry.option);
        if (!parser.isSet(name)) continue;
        if (!SettingApplies(entry, shape))
            throw UsageError(Dashed(entry.option) + ": only an outline of the shape's own takes it; with --" +
                             outline.option + " rectangle, --columns and --rows size the maze");
        if (!HasAlgorithm(entry.algorithms, settings.Algorithm))
            throw UsageError(Dashed(entry.option) + ": only with --algorithm " + AlgorithmNames(entry.algorithms));
        shape.*entry.field = std::int32_t(ParseWhole(name, parser.value(name), entry.minimum, entry.maximum));
    }
    for (const ShapeChoiceWord& source : MaskSourceTable()) RefuseForOtherShapes(parser, source.name, kMask, shape.Kind);
    if (shape.Kind != ShapeKind::Mask) return;
    MaskSource source;
    source.kind = ReadMaskSource(parser, source.value);
    const char* option = MaskSourceTable()[std::size_t(source.kind)].name;
    try {
        shape.Mask = MaskFromSource(source, settings.W, settings.H);
    } catch (const MaskSourceError& e) {
        throw UsageError(Dashed(option) + ": " + EscapeControls(QString::fromStdString(e.what())).toStdString());
    }
}

}  // namespace pelorin::cli
