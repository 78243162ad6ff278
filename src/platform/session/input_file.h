#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zoret::platform {

// The most that a key script or a recording may hold: far more than any game types, and little
// enough that an endless input (/dev/zero, a pipe that never ends) is refused at once instead
// of read without end.
inline constexpr std::size_t kLargestInput = 16 * 1024 * 1024;
inline constexpr const char* kLargestInputText = "16 MB";

// The whole content of an input file, or of standard input for "-", up to kLargestInput bytes.
// Nothing, with a one-line reason in `error` (without the file's name), when it cannot be read:
// it is missing, a folder, closed (standard input), larger than the limit, or a read fails.
std::optional<std::string> readInputFile(const std::string& name, std::string& error);

}  // namespace zoret::platform
