#include "platform/session/key_escapes.h"

namespace zoret::platform {

namespace {

// The character after a backslash as a message shows it.
// Mended: a backslash before a line break or another control character put that character into
// the message itself, which then no longer stood on one line; such a character is named by its
// number instead.
std::string shownEscape(char c) {
  if (c >= ' ' && c <= '~') {
    return std::string("\\") + c;
  }
  const auto byte = static_cast<unsigned char>(c);
  return std::string("\\ before byte 0x") + hexDigitOf(byte >> 4) + hexDigitOf(byte);
}

}  // namespace

char hexDigitOf(int value) {
  return "0123456789abcdef"[value & 15];
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::optional<std::string> unescapeKeys(std::string_view text, std::string& error) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes += text[i];
      continue;
    }
    if (++i == text.size()) {
      error = "a lone backslash at the end (write \\\\ for one)";
      return std::nullopt;
    }
    switch (text[i]) {
      case 'n':
        bytes += '\n';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 'b':
        bytes += '\b';
        break;
      case 'e':
        bytes += '\x1b';
        break;
      case 't':
        bytes += '\t';
        break;
      case '\\':
        bytes += '\\';
        break;
      case 'x': {
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x needs exactly two hex digits";
          return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        error =
            "unknown escape " + shownEscape(text[i]) + " (known: \\n \\r \\b \\e \\t \\\\ \\xHH)";
        return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace zoret::platform
