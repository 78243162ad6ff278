#pragma once

#include <string>

#include "platform/screen/overlay_picture.h"

namespace zoret::app {

// The rules of the game and its keys, in pages that fit the window's help overlay (F1).
platform::HelpPages helpPages();

// The same text as plain text, pages one after the other, for --rules.
std::string rulesText();

}  // namespace zoret::app
