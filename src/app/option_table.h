#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/options.h"

namespace zoret::app {

// The three kinds of run: the game in its window, the game headless, and --simulate's games.
enum class Run { Window, Headless, Simulation };

// The runs an option works in. Given in another run, it makes the command line bad.
struct Modes {
  bool window = false;
  bool headless = false;
  bool simulation = false;

  constexpr bool has(Run run) const {
    return run == Run::Window ? window : run == Run::Headless ? headless : simulation;
  }
  friend constexpr bool operator==(const Modes&, const Modes&) = default;
};

inline constexpr Modes kWindowOnly{true, false, false};
inline constexpr Modes kHeadlessOnly{false, true, false};
// Either display, but not --simulate, whose games have no screen and no keys.
inline constexpr Modes kWindowOrHeadless{true, true, false};
inline constexpr Modes kSimulationOnly{false, false, true};
inline constexpr Modes kEveryRun{true, true, true};

struct OptionRow;

// Takes an option's value (empty for a flag) into the options, or gives the one line that says
// why it cannot.
using ReadOption = std::optional<std::string> (*)(const OptionRow& row, const std::string& value,
                                                  Options& options);

// One option of the command line: how it is spelled, where it works, what --help and the man
// page say of it, and how its value is read.
struct OptionRow {
  std::string_view name{};       // "--scale"
  std::string_view shortName{};  // "-h"; most options have none
  std::string_view argument{};   // what --help calls the value, "N"; none for a flag
  Modes modes{};
  // The run that giving this option asks for (--headless, --simulate).
  std::optional<Run> selects{};
  // --help, --version and --rules print and end: the first one given is answered, whatever else
  // the command line holds.
  Request request = Request::Play;
  // Options that cannot be used together with this one; those listed right after it in the
  // table are shown as its alternatives in the usage.
  std::array<std::string_view, 3> excludes{};
  std::string_view text{};  // what it does, for --help and the man page
  std::string_view more{};  // what the man page says besides
  ReadOption read = nullptr;

  bool takesValue() const { return !argument.empty(); }
};

// Every option, in the order --help lists them: the window's first.
std::span<const OptionRow> optionTable();

// A window size written as WIDTHxHEIGHT, such as 1280x960, each side from 1 to the largest.
std::optional<platform::WindowSize> parseWindowSize(std::string_view text);

// The row of an option spelled exactly so, long or short; nullptr for none.
const OptionRow* findOption(std::string_view spelling);

// A value as a message may show it: printable ASCII, any other byte as \xHH, and at most 40
// characters, then "...".
std::string echoValue(std::string_view value);

}  // namespace zoret::app
