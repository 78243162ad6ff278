/*
 * Turns a browser key name and its modifiers into the characters the game reads. Printable
 * characters are tried first, then the four control keys, then a table of scan codes; an empty
 * result leaves the press to the browser.
 */
#include "platform/web/web_keys.h"

#include <array>

namespace zoret::platform::web {

namespace {

struct NamedKey {
  std::string_view name;
  // Where char is signed, a code above 0x7f needs a cast in the braces, as 0x86 has.
  char scanCode;
};

// The special keys by their browser names, with the scan codes the window gives them.
constexpr std::array<NamedKey, 21> kSpecialKeys{{
    {kHintButtonKeyName, 0x3f},
    {"F1", 0x3b},
    {"F2", 0x3c},
    {"F3", 0x3d},
    {"F4", 0x3e},
    {"F6", 0x40},
    {"F7", 0x41},
    {"F8", 0x42},
    {"F9", 0x43},
    {"F10", 0x44},
    {"F12", static_cast<char>(0x86)},
    {"Home", 0x47},
    {"ArrowUp", 0x48},
    {"PageUp", 0x49},
    {"ArrowLeft", 0x4b},
    {"ArrowRight", 0x4d},
    {"End", 0x4f},
    {"ArrowDown", 0x50},
    {"PageDown", 0x51},
    {"Insert", 0x52},
    {"Delete", 0x53},
}};

BrowserKey gameKey(Key key) {
  return BrowserKey{std::move(key), true};
}

}  // namespace

BrowserKey translateBrowserKey(std::string_view name, KeyModifiers modifiers) {
  const bool altGr = modifiers.ctrl && modifiers.alt && !modifiers.meta;
  const bool shortcut = (modifiers.ctrl || modifiers.alt || modifiers.meta) && !altGr;
  // Names such as "Enter" are longer than one byte, as is a non-ASCII character in UTF-8, which
  // ends with no key.
  if (name.size() == 1 && name[0] >= ' ' && name[0] <= '~') {
    if (shortcut) {
      return {};
    }
    return gameKey(Key(name));
  }
  if (shortcut) {
    return {};
  }
  if (name == "Enter") {
    return gameKey("\r");
  }
  if (name == "Backspace") {
    return gameKey("\b");
  }
  if (name == "Tab") {
    return gameKey("\t");
  }
  if (name == "Escape") {
    return gameKey("\x1b");
  }
  for (const NamedKey& special : kSpecialKeys) {
    if (name == special.name) {
      // The leading NUL tells ArrowUp (NUL, 0x48) from a typed "H", which is 0x48 alone.
      return gameKey(Key{'\0', special.scanCode});
    }
  }
  return {};
}

}  // namespace zoret::platform::web
