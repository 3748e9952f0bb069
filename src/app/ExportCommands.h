#pragma once
#include <QString>

#include "PelorinState.h"
#include "PictureWriter.h"

class QWidget;
class TUserPrompts;

// The commands that hand the picture to other programs: the whole picture, borders
// included, with the display options in force and the pan offsets at zero (as printed),
// restored afterwards whatever happens. Every failure is told in one message box.

// The folder and format of the last export, offered by the next one in the same run.
struct ExportMemory {
    QString folder;  // empty: the user's pictures folder
    pelorin::PictureFormat format = pelorin::PictureFormat::Png;
};

// "Export Picture...": asks for the file, its format and the scale (the zoom at first),
// then writes the picture there, replacing the file only once complete. A name without a
// picture format's extension gets the chosen format's. Returns whether a paint pass ran
// (it rebuilds the caption).
bool RunExportCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts, ExportMemory& memory);

// "Copy Picture": the picture at the zoom on the clipboard, as an image and as SVG
// (image/svg+xml). Returns whether a paint pass ran.
bool RunCopyCommand(QWidget* parent, pelorin::PelorinState& state, TUserPrompts& prompts);

// The clipboard format of the SVG.
inline constexpr const char* SvgMimeType = "image/svg+xml";
