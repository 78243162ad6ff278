#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <map>

#include "app/option_table.h"
#include "platform/screen/window_fit.h"
#include "platform/session/key_escapes.h"

namespace zoret::app {

namespace {

// One option as the command line gives it, with its value ("" for a flag).
struct Given {
  const OptionRow* row = nullptr;
  std::string value;
};

std::string unknownOption(std::string_view arg) {
  return "unknown option '" + echoValue(arg) + "' (see --help)";
}

// CLI11 would also read a few spellings that --help does not show: short flags run together
// ("-hV"), a value given to a flag ("--headless=1") and the "--" that ends the options. They are
// refused here, before it reads the command line. "--name=" with nothing after it is given its
// empty value as an argument of its own, since CLI11 would take the next argument as the value.
// A value option at the very end has no argument.
std::optional<std::string> respell(const std::vector<std::string>& args,
                                   std::vector<std::string>& spelled) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--" || (arg.size() > 2 && arg[0] == '-' && arg[1] != '-')) {
      return unknownOption(arg);
    }
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const OptionRow* row = findOption(std::string_view(arg).substr(0, equals));
    spelled.push_back(arg);
    if (row == nullptr) {
      // Left over by CLI11, and reported then.
      continue;
    }
    if (equals != std::string::npos) {
      if (!row->takesValue()) {
        return std::string(row->name) + " takes no value";
      }
      if (equals + 1 == arg.size()) {
        spelled.back().pop_back();
        spelled.emplace_back();
      }
    } else if (row->takesValue()) {
      if (i + 1 == args.size()) {
        return std::string(row->name) + " needs an argument";
      }
      // The value, whatever it looks like: a key script may well begin with "-".
      spelled.push_back(args[++i]);
    }
  }
  return std::nullopt;
}

// The options in the order given, each with its value; or why the command line cannot be read.
std::variant<std::vector<Given>, CommandLineError> readWithCli11(
    const std::vector<std::string>& args) {
  std::vector<std::string> spelled;
  if (const auto error = respell(args, spelled)) {
    return CommandLineError{*error};
  }
  CLI::App app;
  // The table of options, not CLI11, writes --help; what is left over is reported below.
  app.set_help_flag();
  app.allow_extras();
  std::map<const CLI::Option*, const OptionRow*> rows;
  for (const OptionRow& row : optionTable()) {
    std::string names(row.name);
    if (!row.shortName.empty()) {
      names = std::string(row.shortName) + "," + names;
    }
    CLI::Option* option = row.takesValue() ? app.add_option(names) : app.add_flag(names);
    // Every value is kept, so that an option given twice can be named.
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    rows[option] = &row;
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(spelled.rbegin(), spelled.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError&) {
    // Not expected once the spellings above are checked; CLI11's own words are several lines.
    return CommandLineError{"the command line cannot be read (see --help)"};
  }
  const std::vector<std::string> leftOver = app.remaining();
  if (!leftOver.empty()) {
    const std::string& first = leftOver.front();
    if (first.size() > 1 && first[0] == '-') {
      return CommandLineError{unknownOption(first)};
    }
    return CommandLineError{"unexpected argument '" + echoValue(first) + "' (see --help)"};
  }
  std::vector<Given> given;
  std::map<const CLI::Option*, std::size_t> valuesTaken;
  for (const CLI::Option* option : app.parse_order()) {
    const OptionRow* row = rows.at(option);
    std::string value;
    if (row->takesValue()) {
      value = option->results().at(valuesTaken[option]++);
    }
    given.push_back({row, std::move(value)});
  }
  return given;
}

const OptionRow& selectorOf(Run run) {
  const auto rows = optionTable();
  return *std::find_if(rows.begin(), rows.end(),
                       [run](const OptionRow& row) { return row.selects == run; });
}

// --simulate over --headless over the window.
Run runOf(const std::vector<const OptionRow*>& rows) {
  Run run = Run::Window;
  for (const OptionRow* row : rows) {
    if (row->selects == Run::Simulation || (row->selects == Run::Headless && run == Run::Window)) {
      run = *row->selects;
    }
  }
  return run;
}

// An option given in a run that its modes do not name.
std::string modeClash(const OptionRow& row, Run run) {
  const std::string name(row.name);
  if (row.modes == kWindowOnly) {
    return name + " works only in the window, not with " + std::string(selectorOf(run).name);
  }
  if (run == Run::Simulation) {
    return std::string(selectorOf(run).name) + " and " + name + " cannot be used together";
  }
  if (row.modes.headless) {
    return name + " works only with " + std::string(selectorOf(Run::Headless).name);
  }
  return name + " works only with " + std::string(selectorOf(Run::Simulation).name);
}

// The checks that look at several options at once, after each option has passed its own.
using Check = std::optional<std::string> (*)(const Options&);

std::optional<std::string> windowHoldsThePicture(const Options& options) {
  if (!options.windowSize) {
    return std::nullopt;
  }
  const platform::PictureShape shape = options.squarePixels ? platform::PictureShape::SquarePixels
                                                            : platform::PictureShape::Sharp4By3;
  const int leastWidth = platform::pictureWidth(shape, 1);
  const int leastHeight = platform::pictureHeight(shape, 1);
  const platform::WindowSize size = *options.windowSize;
  if (size.width < leastWidth || size.height < leastHeight) {
    return "--window needs at least " + std::to_string(leastWidth) + "x" +
           std::to_string(leastHeight) + ", not " + std::to_string(size.width) + "x" +
           std::to_string(size.height);
  }
  return std::nullopt;
}

// The games use the seeds of the set-up dialog, 1 to 9999.
std::optional<std::string> seedsStayInRange(const Options& options) {
  if (!options.simulation) {
    return std::nullopt;
  }
  const Options::Simulation& simulation = *options.simulation;
  if (simulation.firstSeed + simulation.games - 1 > 9999) {
    return "--simulate " + std::to_string(simulation.games) + " from seed " +
           std::to_string(simulation.firstSeed) + " needs seeds past 9999";
  }
  return std::nullopt;
}

// The advisor plays the seat only where something plays it for the player.
std::optional<std::string> advisorHasASeat(const Options& options) {
  if (options.advisor && !options.autoplay && !options.simulation) {
    return "--advisor needs --autoplay or --simulate";
  }
  return std::nullopt;
}

// Files named twice, or an output that names an input, are found after reading (file_checks.h),
// where names are compared as the files they name.
constexpr std::array<Check, 3> kChecks{windowHoldsThePicture, seedsStayInRange, advisorHasASeat};

CommandLine readOptions(const std::vector<Given>& given) {
  Options options;
  std::vector<const OptionRow*> rows;
  for (const Given& option : given) {
    const bool again = std::find(rows.begin(), rows.end(), option.row) != rows.end();
    if (again && option.row->takesValue()) {
      return CommandLineError{std::string(option.row->name) + " is given twice"};
    }
    if (!again) {
      rows.push_back(option.row);
    }
    if (auto refusal = option.row->read(*option.row, option.value, options)) {
      return CommandLineError{std::move(*refusal)};
    }
  }
  const Run run = runOf(rows);
  for (const OptionRow* row : rows) {
    if (!row->modes.has(run)) {
      return CommandLineError{modeClash(*row, run)};
    }
  }
  for (const OptionRow* row : rows) {
    for (const std::string_view excluded : row->excludes) {
      const OptionRow* other = excluded.empty() ? nullptr : findOption(excluded);
      if (other != nullptr && std::find(rows.begin(), rows.end(), other) != rows.end()) {
        return CommandLineError{std::string(row->name) + " and " + std::string(excluded) +
                                " cannot be used together"};
      }
    }
  }
  for (const Check check : kChecks) {
    if (auto problem = check(options)) {
      return CommandLineError{std::move(*problem)};
    }
  }
  if (run == Run::Simulation) {
    // The games are played headless, every seat by the computer players' decision list.
    options.request = Request::Simulate;
    options.display = Display::Headless;
    options.autoplay = true;
    if (options.advisor) {
      options.simulation->advisorBudget = options.advisorBudget;
    }
  }
  return options;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  auto read = readWithCli11(args);
  if (auto* error = std::get_if<CommandLineError>(&read)) {
    return std::move(*error);
  }
  const auto& given = std::get<std::vector<Given>>(read);
  for (const Given& option : given) {
    if (option.row->request != Request::Play) {
      Options request;
      request.request = option.row->request;
      return request;
    }
  }
  return readOptions(given);
}

std::optional<std::string> decodeKeysText(std::string_view text, std::string& error) {
  std::optional<std::string> script = platform::unescapeKeys(text, error);
  if (!script) {
    error = "--keys-text: " + error;
  }
  return script;
}

}  // namespace zoret::app
