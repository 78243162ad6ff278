#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/options.h"

namespace zoret::app {

// Why a command line cannot be used, in one line without the program's name.
struct CommandLineError {
  std::string message;
};

using CommandLine = std::variant<Options, CommandLineError>;

// Reads the arguments after the program's name as the table of options spells them: long names,
// "--name VALUE" or "--name=VALUE", and the short -h and -V. An unknown option or a stray
// argument anywhere makes the command line bad. With --help, --version or --rules the first of
// them is answered, and the other options need neither good values nor to fit together.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The key script that --keys-text gives: \n \r \b \e \t \\ and \xHH (two hex digits) stand for
// their bytes; any other backslash is an error, described in `error`.
std::optional<std::string> decodeKeysText(std::string_view text, std::string& error);

}  // namespace zoret::app
