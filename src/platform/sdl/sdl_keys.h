#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"

namespace zoret::platform::sdl {

// Alt+Enter and F11 switch between the window and the full desktop; neither reaches the game.
bool isFullscreenToggle(const SDL_Keysym& key);

// Ctrl+C in the window ends the program, as it does in the terminal.
bool isBreak(const SDL_Keysym& key);

// The key a key-down event gives the game: Enter, Backspace, Tab, Escape, and the function and
// cursor keys as NUL and their PC scan code. Keys that type a character give nothing here; their
// character comes from the text input event, so one press is one key.
std::optional<Key> keyFromKeyDown(const SDL_Keysym& key);

// The keys of a text input event: one per printable ASCII character; others are dropped.
std::vector<Key> keysFromText(std::string_view typed);

}  // namespace zoret::platform::sdl
