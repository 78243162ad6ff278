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
// "--screenshot names the file of --replay: g.rec".
std::optional<std::string> fileClash(const Options& options);

}  // namespace zoret::app
