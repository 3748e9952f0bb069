#pragma once
#include <exception>
#include <string>
#include <vector>

#include <QString>

#include "PelorinState.h"
#include "WordedText.h"

// The engine's and the platform's texts in the window's language.

QString Translated(const pelorin::WordedText& text);
// What went wrong: in the window's language when the engine worded it (WordedError),
// otherwise as the error says it.
QString ErrorText(const std::exception& error);
// A caption of `base` and `parts` (PelorinState::CaptionParts), the parts worded in the
// window's language; the base is a name.
QString TranslatedCaption(const std::string& base, const std::vector<pelorin::CaptionPart>& parts);
