// The window's key translation, tested without opening a window.
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace zoret::platform::sdl {
namespace {

// Fields other than the key code and modifiers stay zero, so the tests depend on those two alone.
SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(SdlKeys, SpecialKeysComeFromKeyDownAsTheGameKnowsThem) {
  // Keys without a character are a pair, a zero byte and then a code: F1 is 0, 0x3b. Both Enter
  // keys have to give the same "\r".
  const std::pair<SDL_Keycode, Key> cases[] = {
      {SDLK_RETURN, "\r"},           {SDLK_KP_ENTER, "\r"},        {SDLK_BACKSPACE, "\b"},
      {SDLK_ESCAPE, "\x1b"},         {SDLK_F1, Key{'\0', '\x3b'}}, {SDLK_F10, Key{'\0', '\x44'}},
      {SDLK_F12, Key{'\0', '\x86'}}, {SDLK_UP, Key{'\0', '\x48'}}, {SDLK_DELETE, Key{'\0', '\x53'}},
  };
  for (const auto& [sym, expected] : cases) {
    EXPECT_EQ(keyFromKeyDown(keysym(sym)), expected) << SDL_GetKeyName(sym);
  }
}

TEST(SdlKeys, TypingKeysGiveNothingOnKeyDownSoOnePressIsOneKey) {
  // Printable keys are left to the text input path, keysFromText. If key down gave them as well,
  // one press would arrive twice.
  for (SDL_Keycode sym : {SDLK_a, SDLK_y, SDLK_3, SDLK_COMMA, SDLK_SPACE, SDLK_KP_1}) {
    EXPECT_FALSE(keyFromKeyDown(keysym(sym)).has_value()) << SDL_GetKeyName(sym);
  }
  EXPECT_EQ(keysFromText("y"), std::vector<Key>{"y"});
  EXPECT_EQ(keysFromText("Y"), std::vector<Key>{"Y"});
  // One piece of text can hold several characters, and they become separate keys in their order.
  EXPECT_EQ(keysFromText("3,5"), (std::vector<Key>{"3", ",", "5"}));
  EXPECT_TRUE(keysFromText("\xc3\xa9").empty());  // an accented letter is no key of the game
}

TEST(SdlKeys, FullscreenToggleAndBreakNeverReachTheGame) {
  EXPECT_TRUE(isFullscreenToggle(keysym(SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(isFullscreenToggle(keysym(SDLK_KP_ENTER, KMOD_RALT)));
  EXPECT_TRUE(isFullscreenToggle(keysym(SDLK_F11)));
  // Enter without Alt has to stay an ordinary key, as does c without Ctrl below.
  EXPECT_FALSE(isFullscreenToggle(keysym(SDLK_RETURN)));
  EXPECT_TRUE(isBreak(keysym(SDLK_c, KMOD_LCTRL)));
  EXPECT_FALSE(isBreak(keysym(SDLK_c)));
}

}  // namespace
}  // namespace zoret::platform::sdl
