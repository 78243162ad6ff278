/*
 * Turns the stored settings into text and back. Writing starts with a line that holds the version,
 * then adds a name=value line for each setting that has a value, so an unset one stays unset when
 * read again. Reading checks the first line before it hands the others to a helper that picks the
 * setting by name. Both directions spell out the names, so a new setting needs a line in each.
 */
#include "app/settings_file.h"

#include "app/option_table.h"
#include "platform/session/text_lines.h"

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

// Takes one "name=value" line into `settings`; false when it cannot be read.
bool readLine(std::string_view line, StoredSettings& settings) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return false;
  }
  const std::string_view name = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  if (name == "colour-letters") {
    // An unreadable value empties the setting, so has_value() also tells whether the line was
    // good. When a name comes twice, the later line wins.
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
  if (name == "key-row") {
    settings.keyRow = readOnOff(value);
    return settings.keyRow.has_value();
  }
  if (name == "window") {
    settings.windowSize = parseWindowSize(value);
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
  if (settings.keyRow) {
    text += "key-row=" + std::string(onOff(*settings.keyRow)) + "\n";
  }
  return text;
}

std::optional<StoredSettings> parseSettings(std::string_view text, std::string& error) {
  StoredSettings settings;
  platform::TextLines lines(text);
  while (const std::optional<std::string_view> next = lines.next()) {
    const std::string_view line = *next;
    const int lineNumber = lines.number();
    if (lineNumber == 1) {
      // The whole line must match, so "zoret settings 10" is refused too. The prefix only chooses
      // the reason: "zoret settings 2" is called another version, "hello" no settings file.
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
      // One bad line or unknown name refuses the whole text; settings already read from earlier
      // lines are dropped.
      error = "line " + std::to_string(lineNumber) + " cannot be read";
      return std::nullopt;
    }
  }
  if (lines.number() == 0) {
    error = "it is empty";
    return std::nullopt;
  }
  return settings;
}

}  // namespace zoret::app
