#include "app/settings_file.h"

#include <charconv>

#include "app/options.h"

namespace zoret::app {

namespace {

constexpr std::string_view kMagic = "zoret settings ";

std::string_view onOff(bool on) {
  return on ? "on" : "off";
}

std::optional<bool> readOnOff(std::string_view word) {
  if (word == "on") {
    return true;
  }
  if (word == "off") {
    return false;
  }
  return std::nullopt;
}

std::optional<int> side(std::string_view text) {
  int value = 0;
  const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || failure != std::errc() || stop != text.data() + text.size() || value < 1 ||
      value > kLargestWindowSide) {
    return std::nullopt;
  }
  return value;
}

std::optional<platform::WindowSize> readSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int> width = side(text.substr(0, cross));
  const std::optional<int> height = side(text.substr(cross + 1));
  if (!width || !height) {
    return std::nullopt;
  }
  return platform::WindowSize{*width, *height};
}

// Takes one "name=value" line into `settings`; false when it cannot be read.
bool readLine(std::string_view line, StoredSettings& settings) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return false;
  }
  const std::string_view name = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  if (name == "colour-letters") {
    settings.colourLetters = readOnOff(value);
    return settings.colourLetters.has_value();
  }
  if (name == "pace") {
    settings.pace = platform::paceOfOption(value);
    return settings.pace.has_value();
  }
  if (name == "fullscreen") {
    settings.fullscreen = readOnOff(value);
    return settings.fullscreen.has_value();
  }
  if (name == "window") {
    settings.windowSize = readSize(value);
    return settings.windowSize.has_value();
  }
  return false;
}

}  // namespace

std::string_view paceWord(platform::Pace pace) {
  return pace == platform::Pace::AsMade ? "made" : platform::paceName(pace);
}

std::string formatSettings(const StoredSettings& settings) {
  std::string text = std::string(kMagic) + std::to_string(kSettingsVersion) + "\n";
  if (settings.colourLetters) {
    text += "colour-letters=" + std::string(onOff(*settings.colourLetters)) + "\n";
  }
  if (settings.pace) {
    text += "pace=" + std::string(paceWord(*settings.pace)) + "\n";
  }
  if (settings.fullscreen) {
    text += "fullscreen=" + std::string(onOff(*settings.fullscreen)) + "\n";
  }
  if (settings.windowSize) {
    text += "window=" + std::to_string(settings.windowSize->width) + "x" +
            std::to_string(settings.windowSize->height) + "\n";
  }
  return text;
}

std::optional<StoredSettings> parseSettings(std::string_view text, std::string& error) {
  StoredSettings settings;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (lineNumber == 1) {
      if (line != std::string(kMagic) + std::to_string(kSettingsVersion)) {
        error = line.starts_with(kMagic) ? "it is a settings file of another version"
                                         : "it is not a Zoret settings file";
        return std::nullopt;
      }
      continue;
    }
    if (line.empty() || line.starts_with('#')) {
      continue;
    }
    if (!readLine(line, settings)) {
      error = "line " + std::to_string(lineNumber) + " cannot be read";
      return std::nullopt;
    }
  }
  if (lineNumber == 0) {
    error = "it is empty";
    return std::nullopt;
  }
  return settings;
}

}  // namespace zoret::app
