#pragma once

#include <optional>
#include <string_view>

#include "platform/hosts/host.h"

namespace zoret::platform::web {

// The modifier keys held with a browser key press.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// What the page makes of one key press: the game's key, if it is one, and whether the browser's
// own action for the press (scrolling, moving the focus, a shortcut) is to be stopped.
struct BrowserKey {
  std::optional<Key> key;
  bool keptFromBrowser = false;
  friend bool operator==(const BrowserKey&, const BrowserKey&) = default;
};

// The name of the key that the page's Hint button sends: the game takes it as F5, the hint's key
// in the window, since F5 itself stays the browser's reload.
inline constexpr std::string_view kHintButtonKeyName = "ZoretHint";

// Translates a press by its KeyboardEvent name ("t", "Enter", "F2", "ArrowUp") into the keys the
// window gives: typed characters, Enter, Backspace, Tab, Escape, and a NUL and the PC scan code
// for the function, cursor and editing keys. F5 and F11 stay the browser's reload and full screen
// (the page itself handles F11), and shortcuts with Ctrl, Alt or Meta stay the browser's; a
// character typed with AltGr (Ctrl and Alt together) is still a character.
BrowserKey translateBrowserKey(std::string_view name, KeyModifiers modifiers);

}  // namespace zoret::platform::web
