#pragma once
#include <QString>

#include "PelorinState.h"
#include "PictureWriter.h"
#include "UserPrompts.h"

class QWidget;

// The commands that hand the picture to other programs: the whole picture, borders
// included, with the display options in force and the pan offsets at zero (as printed),
// restored afterwards whatever happens. Every failure is told in one message box.

// The folder and format of the last export, offered by the next one in the same run.
struct ExportMemory {
    QString folder;  // empty: the user's pictures folder
    pelorin::PictureFormat format = pelorin::PictureFormat::Png;
};

// The file an export writes and its format: a name with a picture format's extension is
// written in that format, any other gets the chosen format's extension added.
ExportChoice FinalExportChoice(ExportChoice choice);

// Why a picture of `size` cannot be a PNG, followed by what to do `instead`.
QString PngTooLargeMessage(pelorin::PictureSize size, const QString& instead);
// What to do instead of exporting a PNG too large.
QString PngInstead();

// What the export dialog says of a picture of `size` in `format`: its size in pixels, and
// for a PNG too large or a PDF page scaled down to its largest size, that it is.
QString PictureSizeNote(pelorin::PictureFormat format, pelorin::PictureSize size);

// "Export Picture...": asks for the file, its format and the scale (the zoom at first),
// then writes the picture there, replacing the file only once complete. A name without a
// picture format's extension gets the chosen format's. Returns whether a paint pass ran
// (it rebuilds the caption).
bool RunExportCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts, ExportMemory& memory);

// "Copy Picture": the picture at the zoom on the clipboard as PNG and SVG, drawn only
// when a program asks for them (TPictureMimeData); the window's state, its random source
// included, is left alone. Returns whether the clipboard took it.
bool RunCopyCommand(QWidget* parent, const pelorin::PelorinState& state, TUserPrompts& prompts);
