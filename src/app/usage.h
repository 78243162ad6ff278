#pragma once

#include <string>

namespace zoret::app {

// The text that --help prints: the usage, the options and the keys of the game. The usage and
// the options are written from the table of options.
std::string helpText();

// The man page's synopsis and its list of options, in roff, written from the same table so that
// they say what --help says.
std::string manPageSynopsis();
std::string manPageOptions();

}  // namespace zoret::app
