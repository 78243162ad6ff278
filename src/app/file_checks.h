#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace zoret::app {

// Whether two names name one file: the same file (device and inode) when both exist, the same
// place otherwise (weakly_canonical), so that "g.rec" and "./x/../g.rec" or a link to it match.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Why the files of a command line cannot be used together, in one line without the program's
// name, or nothing when they can. An input is never written and two outputs never write one
// file: no two options may name the same file, the screenshot and the recording may not lie in
// the --frames folder, and no output may name the key file or the recording played. Example:
// "--screenshot names the file of --replay: g.rec". Standard input read by --keys - and standard
// output written by --speak or --dump-text count as files too, and an output that reaches a
// closed standard output or error is refused.
std::optional<std::string> fileClash(const Options& options);

// Why an output cannot be written where the command line puts it, as far as a look before the
// game can tell, in one line without the program's name; nothing when it can. A file there must
// be one the user may write, and its folder (or the folder --frames is made in) must be there
// and take new files. Example: "cannot write the screenshot /tmp/gone/s.png: there is no folder
// /tmp/gone".
std::optional<std::string> outputPlaceProblem(const Options& options);

}  // namespace zoret::app
