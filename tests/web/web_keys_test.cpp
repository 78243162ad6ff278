// The page's key translation, tested without a browser.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

namespace zoret::platform::web {
namespace {

constexpr KeyModifiers kCtrl{true, false, false};
constexpr KeyModifiers kAlt{false, true, false};
constexpr KeyModifiers kMeta{false, false, true};
constexpr KeyModifiers kAltGr{true, true, false};

TEST(WebKeys, KeysGiveWhatTheWindowGives) {
  const std::pair<const char*, Key> cases[] = {
      {"t", "t"},
      {"Y", "Y"},
      {"3", "3"},
      {",", ","},
      {" ", " "},
      {"~", "~"},
      {"Enter", "\r"},
      {"Backspace", "\b"},
      {"Tab", "\t"},
      {"Escape", "\x1b"},
      {"F1", {'\0', 0x3b}},
      {"F10", {'\0', 0x44}},
      {"F12", {'\0', static_cast<char>(0x86)}},
      {"ArrowUp", {'\0', 0x48}},
      {"Home", {'\0', 0x47}},
      {"Delete", {'\0', 0x53}},
      {"F4", {'\0', 0x3e}},
      // The page's Hint button: F5, which the keyboard's F5 never gives in the page.
      {"ZoretHint", {'\0', 0x3f}},
  };
  for (const auto& [name, key] : cases) {
    EXPECT_EQ(translateBrowserKey(name, {}), (BrowserKey{key, true})) << name;
  }
}

TEST(WebKeys, BrowserKeysAndShortcutsStayTheBrowsers) {
  // Reload, full screen, keys that are no key of the game, and shortcuts reach the game not at
  // all and keep their browser action.
  const std::pair<const char*, KeyModifiers> cases[] = {
      {"F5", {}},      {"F11", {}},    {"Shift", {}}, {"Dead", {}},         {"\xc3\xa9", {}},
      {"r", kCtrl},    {"w", kCtrl},   {"F4", kCtrl}, {"t", kAlt},          {"q", kMeta},
      {"Enter", kAlt}, {"Tab", kCtrl}, {"F5", kCtrl}, {"Unidentified", {}},
  };
  for (const auto& [name, modifiers] : cases) {
    EXPECT_EQ(translateBrowserKey(name, modifiers), BrowserKey{}) << name;
  }
}

TEST(WebKeys, AltGrStillTypesCharacters) {
  EXPECT_EQ(translateBrowserKey("@", kAltGr), (BrowserKey{Key{"@"}, true}));
  EXPECT_EQ(translateBrowserKey("F2", kAltGr), (BrowserKey{Key{'\0', 0x3c}, true}));
}

}  // namespace
}  // namespace zoret::platform::web
