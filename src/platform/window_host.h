#pragma once

#include <memory>
#include <string>

#include "platform/framebuffer.h"
#include "platform/host.h"

namespace zoret::platform {

// Opens the game's window showing `screen` and returns its host, or nullptr with a one-line
// reason in `error` when no display can be had. Defined by the window backend (platform/sdl),
// which only the program itself links.
std::unique_ptr<Host> openWindowHost(const Framebuffer& screen, std::string& error);

}  // namespace zoret::platform
