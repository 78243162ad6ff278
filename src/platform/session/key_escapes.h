#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zoret::platform {

// Keys written as text, as --keys-text and recordings write them: \n and \r stand for Enter, \b
// for Backspace, \e for Escape, \t for Tab, \\ for a backslash and \xHH for the byte of two hex
// digits; every other character stands for itself. Nothing, with a one-line reason in `error`,
// when an escape is broken.
std::optional<std::string> unescapeKeys(std::string_view text, std::string& error);

// The hex digit of the low four bits of `value`, and the value of a hex digit (-1 for none).
char hexDigitOf(int value);
int hexValue(char c);

}  // namespace zoret::platform
