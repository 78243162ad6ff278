#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/help_text.h"
#include "app/settings_file.h"
#include "platform/hosts/host.h"
#include "platform/hosts/window_host.h"
#include "platform/screen/framebuffer.h"
#include "platform/session/state_store.h"

namespace zoret::app {

// The program's exit statuses; a headless run whose keys are used up ends with
// platform::kExitScriptUsedUp (3).
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;   // no display for the window, or an unexpected failure
inline constexpr int kExitBadInput = 2;  // a bad command line, or a file not read or written

// Opens the game's window over the screen as the settings say, or gives nullptr and a one-line
// reason. The program passes platform::openWindowHost; keeping it a parameter keeps this library
// free of the window backend.
using WindowOpener = std::function<std::unique_ptr<platform::Host>(
    const platform::Framebuffer&, const platform::WindowSettings&, std::string&)>;

// The window's settings that the command line asks for, with the help pages and the icon.
platform::WindowSettings windowSettings(const Options& options,
                                        platform::HelpPages help = helpPages());

// The options with the stored settings in place of those the command line does not give: an
// option sets its value for one run, and is not stored.
Options withStoredSettings(const Options& options, const StoredSettings& stored);
// Stores the window's settings as the player left them, those given as options left as they
// were stored, where they differ from `stored`; gives what is stored now (what it tried to
// store, when that failed, so that a failure is said once and not tried again at every wait).
StoredSettings storeLeftSettings(platform::StateStore& store, const Options& options,
                                 const StoredSettings& stored, platform::Host& window,
                                 std::ostream& err);

// The streams of a run: the help, rules, version, report and text dump, and the messages. The
// keys of "--keys -" are read from the process's own standard input.
struct Streams {
  std::ostream& out;
  std::ostream& err;
};

// Plays the game as the options say and returns the exit status. The window is opened only
// without --headless. The screenshot and the text dump are taken at exit whatever the status.
int runZoret(const Options& options, const WindowOpener& openWindow, Streams streams);

// The whole program from its arguments (without the program's name): reads the command line,
// answers --help and --version, reports a bad command line, or plays.
int zoretMain(const std::vector<std::string>& args, const WindowOpener& openWindow,
              Streams streams);

}  // namespace zoret::app
