#pragma once

#include "platform/hosts/host.h"

namespace zoret::platform {

// The window's own keys, as the keyboard gives them (NUL and the PC scan code).
inline const Key kHelpKey{'\0', '\x3b'};           // F1
inline const Key kColourLettersKey{'\0', '\x3c'};  // F2
inline const Key kPaceKey{'\0', '\x3d'};           // F3
inline const Key kStandingKey{'\0', '\x3e'};       // F4
inline const Key kHintKey{'\0', '\x3f'};           // F5
inline const Key kRepeatKey{'\0', '\x40'};         // F6
inline const Key kEscapeKey{"\x1b"};
// Whether a key is one of the window's own, F1 to F6.
inline bool isWindowKey(const Key& key) {
  return key.size() == 2 && key[0] == '\0' && key[1] >= '\x3b' && key[1] <= '\x40';
}
// The keys that turn the help back a page.
inline const Key kBackspaceKey{"\b"};
inline const Key kPageUpKey{'\0', '\x49'};
inline const Key kLeftKey{'\0', '\x4b'};

}  // namespace zoret::platform
