#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/overlay_picture.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"

namespace zoret::platform {

// How the window is opened and what it shows besides the screen.
struct WindowSettings {
  bool fullscreen = false;
  // The picture at exactly this many times 640x480 (640x350 with square pixels).
  std::optional<int> scale;
  std::optional<WindowSize> size;
  PictureShape shape = PictureShape::Sharp4By3;
  bool colourLetters = false;
  // The pace of the pauses at the start; F3 changes it.
  Pace pace = Pace::AsMade;
  HelpPages help;
  // The window's icon; none when empty.
  RgbaImage icon;
  // The name of the program's desktop entry, given to the window as its class (X11) and its
  // application id (Wayland) so that a dock puts the window with its launcher; none when empty.
  std::string desktopId;
  // Said in the window's title for as long as it is open, such as "not kept"; none when empty.
  std::string titleNote;
};

// Opens the game's window showing `screen` and returns its host, or nullptr with a one-line
// reason in `error` when no display can be had. Defined by the window backend (platform/sdl),
// which only the program itself links.
std::unique_ptr<Host> openWindowHost(const Framebuffer& screen, const WindowSettings& settings,
                                     std::string& error);

}  // namespace zoret::platform
