#pragma once

#include <string>

namespace zoret::app {

const char* version();

// What --version prints: the version, the copyright and the licence, as GNU tools print them.
std::string versionText();

// The name of the desktop entry, net.zoretgame.Zoret.desktop without its ending. The window's
// class and application id repeat it, so that a dock shows the window with its launcher.
inline constexpr const char* kDesktopId = "net.zoretgame.Zoret";

}  // namespace zoret::app
