/*
 * Turns SDL's keyboard input into the game's keys. The window's event handler asks isBreak, then
 * isFullscreenToggle, and only then keyFromKeyDown, which ignores modifiers and would otherwise
 * make Alt+Enter a plain Enter. Typed characters come separately, through keysFromText.
 */
#include "platform/sdl/sdl_keys.h"

namespace zoret::platform::sdl {

namespace {

Key extendedKey(int scanCode) {
  return Key{'\0', static_cast<char>(scanCode)};
}

}  // namespace

bool isFullscreenToggle(const SDL_Keysym& key) {
  const bool altEnter =
      (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
  return altEnter || key.sym == SDLK_F11;
}

bool isBreak(const SDL_Keysym& key) {
  return key.sym == SDLK_c && (key.mod & KMOD_CTRL) != 0;
}

std::optional<Key> keyFromKeyDown(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key{"\r"};
    case SDLK_BACKSPACE:
      return Key{"\b"};
    case SDLK_TAB:
      return Key{"\t"};
    case SDLK_ESCAPE:
      return Key{"\x1b"};
    case SDLK_F12:
      return extendedKey(0x86);
    case SDLK_HOME:
      return extendedKey(0x47);
    case SDLK_UP:
      return extendedKey(0x48);
    case SDLK_PAGEUP:
      return extendedKey(0x49);
    case SDLK_LEFT:
      return extendedKey(0x4b);
    case SDLK_RIGHT:
      return extendedKey(0x4d);
    case SDLK_END:
      return extendedKey(0x4f);
    case SDLK_DOWN:
      return extendedKey(0x50);
    case SDLK_PAGEDOWN:
      return extendedKey(0x51);
    case SDLK_INSERT:
      return extendedKey(0x52);
    case SDLK_DELETE:
      return extendedKey(0x53);
    default:
      break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    // SDL numbers F1 to F10 in sequence, and so do these codes: F10 gives 0x3b + 9 = 0x44.
    return extendedKey(0x3b + (key.sym - SDLK_F1));
  }
  return std::nullopt;
}

std::vector<Key> keysFromText(std::string_view typed) {
  std::vector<Key> keys;
  for (const char c : typed) {
    // SDL's text is UTF-8, whose bytes outside ASCII fail this test whether char is signed or not,
    // so a two-byte letter gives no key.
    if (c >= ' ' && c <= '~') {
      keys.emplace_back(1, c);
    }
  }
  return keys;
}

}  // namespace zoret::platform::sdl
