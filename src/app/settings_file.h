#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/pace.h"
#include "platform/hosts/window_host.h"

namespace zoret::app {

// The window's settings as the player left them: the colour letters (F2), the pace (F3), full
// screen and the window's size; and the page's, whose row of the game's keys is shown or not.
// A setting not stored is left at its default.
struct StoredSettings {
  std::optional<bool> colourLetters;
  std::optional<platform::Pace> pace;
  std::optional<bool> fullscreen;
  std::optional<platform::WindowSize> windowSize;
  std::optional<bool> keyRow;
  friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// The settings file, replaced whole whenever it changes:
//
//   zoret settings 1
//   colour-letters=off
//   pace=quick
//   fullscreen=off
//   window=1280x960
//   key-row=on
inline constexpr int kSettingsVersion = 1;
std::string formatSettings(const StoredSettings& settings);
// Nothing, with a one-line reason, when the text is not a settings file of this version or a
// line cannot be read.
std::optional<StoredSettings> parseSettings(std::string_view text, std::string& error);

// The word of --pace for a pace: "made", "quick" or "none".
std::string_view paceWord(platform::Pace pace);

}  // namespace zoret::app
