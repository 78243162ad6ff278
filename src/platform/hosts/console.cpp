/*
 * Builds key waits, a line editor and checked number entry out of the host's key calls. Each wait
 * is announced once with beginWait, then loops: take a key if there is one, otherwise let the host
 * wait and look again. The input methods print a prompt and read through readLine; the numeric
 * ones repeat until the text parses.
 */
#include "platform/hosts/console.h"

#include <utility>

#include "platform/session/number_parse.h"

namespace zoret::platform {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // With blanks only, substr would be given npos as its start and throw.
  if (first == std::string::npos) {
    return "";
  }
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

Key Console::pollKey() {
  return host_.takeKey().value_or("");
}

Key Console::waitKey(QuestionId question) {
  host_.beginWait(WaitKind::Key, question);
  while (true) {
    if (auto key = host_.takeKey()) {
      return *key;
    }
    // The result is not needed: the next turn asks takeKey, so waking without a key just waits
    // again.
    host_.waitForKey(WaitKind::Key, std::nullopt);
  }
}

Key Console::waitKeyBlinking(QuestionId question, const BlinkingMarker& marker) {
  host_.beginWait(WaitKind::Blink, question);
  while (true) {
    if (auto key = host_.takeKey()) {
      return *key;
    }
    framebuffer_.fillBox(marker.left, marker.top, marker.right, marker.bottom, marker.on);
    // A key arriving now is taken only after the `off` fill below, so the marker is never left
    // lit.
    host_.waitForKey(WaitKind::Blink, marker.phase);
    framebuffer_.fillBox(marker.left, marker.top, marker.right, marker.bottom, marker.off);
    host_.waitForKey(WaitKind::Blink, marker.phase);
  }
}

// Line editing: printable characters are echoed in the text colour, Backspace takes back the
// last one, Enter ends the line. Escape, Tab, function and cursor keys are ignored. Blanks
// around the typed text are removed.
std::string Console::readLine(QuestionId question) {
  host_.beginWait(WaitKind::Line, question);
  std::string line;
  while (true) {
    const auto key = host_.takeKey();
    if (!key) {
      host_.waitForKey(WaitKind::Line, std::nullopt);
      continue;
    }
    // editLine has already changed `line` and the screen follows it. Backspace on an empty line is
    // Ignored, so the prompt is never erased.
    switch (editLine(line, *key)) {
      case LineEdit::Ended:
        text_.newLine();
        return trimmed(line);
      case LineEdit::TakenBack:
        text_.eraseBack();
        break;
      case LineEdit::Added:
        text_.printText(*key);
        break;
      case LineEdit::Ignored:
        break;
    }
  }
}

void Console::redoFromStart() {
  text_.printText("Redo from start", LineBreak::Yes);
}

std::string Console::inputText(std::string_view prompt, QuestionId question) {
  text_.printTexts({prompt, "? "});
  return readLine(question);
}

float Console::inputNumber(std::string_view prompt, QuestionId question) {
  while (true) {
    text_.printTexts({prompt, "? "});
    if (const auto value = parseNumber(readLine(question))) {
      return *value;
    }
    redoFromStart();
  }
}

std::vector<float> Console::inputNumbers(std::string_view prompt, int n, QuestionId question) {
  while (true) {
    text_.printTexts({prompt, "? "});
    if (auto values = parseNumbers(readLine(question), n)) {
      return std::move(*values);
    }
    redoFromStart();
  }
}

}  // namespace zoret::platform
