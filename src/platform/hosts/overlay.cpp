/*
 * Sorts keys between the overlay and the game, and keeps what is shown and what is to be said.
 * passesToGame tries an open question first, then the help, then the standing page, and only then
 * the window keys; what none of them takes goes on to the game. setWords brings each wait's words,
 * which the hint, the standing page and the advice draw on. Changes to the picture raise the
 * generation through changed(), and a weighing asked for is held as a flag for takeWeighing to
 * hand out.
 */
#include "platform/hosts/overlay.h"

#include <utility>

namespace zoret::platform {

void Overlay::ask(std::vector<std::string> question, std::vector<Key> answers) {
  question_ = std::move(question);
  answers_ = std::move(answers);
  said_.add(question_);
  changed();
}

bool Overlay::passesToGame(const Key& key) {
  // Any key stops the weighing (the host has stopped what it ran), and is then taken as usual.
  stopWeighing();
  if (asking()) {
    if (std::find(answers_.begin(), answers_.end(), key) != answers_.end()) {
      answer_ = key;
      // asking() looks only at answers_, so emptying it is what closes the question; a key that is
      // no answer is swallowed and leaves it open.
      answers_.clear();
      question_.clear();
      changed();
    }
    return false;
  }
  if (helpOpen()) {
    turnHelp(key);
    return false;
  }
  if (standingOpen_) {
    standingOpen_ = false;
    changed();
    // Back at the game, the player hears again what it asks.
    if (!words_.asked.empty()) {
      said_.add({words_.asked});
    }
    return false;
  }
  if (key == kHelpKey) {
    if (help_.openFirst()) {
      changed();
      said_.add(help_.pageWords());
    }
    return false;
  }
  if (key == kColourLettersKey) {
    labelsShown_ = !labelsShown_;
    changed();
    return false;
  }
  if (key == kPaceKey) {
    pace_ = nextPace(pace_);
    paceShown_ = true;
    changed();
    return false;
  }
  if (key == kStandingKey) {
    standingOpen_ = true;
    // A copy, so the open page stays as it was if setWords brings new words meanwhile.
    standing_ = words_.standing;
    said_.add(standing_);
    changed();
    return false;
  }
  if (key == kHintKey) {
    takeHintPress(hint_.press(words_));
    return false;
  }
  if (key == kRepeatKey) {
    said_.repeat();
    return false;
  }
  return true;
}

void Overlay::takeHintPress(const HintLine::Pressed& pressed) {
  if (!pressed.said.empty()) {
    said_.add({pressed.said});
  }
  if (pressed.changed) {
    changed();
  }
  weighingDue_ = weighingDue_ || pressed.weigh;
}

std::function<std::string(const Weighing&)> Overlay::takeWeighing() {
  // The flag is cleared either way, so one request is handed out at most once.
  if (!std::exchange(weighingDue_, false) || !hint_.weighing()) {
    return {};
  }
  return words_.advice;
}

void Overlay::weighingProgress(int played) {
  // At least 1, so a count of 0 cannot divide by zero; 50 played of 200 gives 25, and 200 of 200
  // gives 99.
  const int total = std::max(1, words_.advicePlayouts);
  // The share is an estimate: the mark never reads 100% before the line comes.
  takeHintPress(hint_.progress(std::min(99, played * 100 / total)));
}

void Overlay::weighed(std::string line) {
  takeHintPress(hint_.weighed(std::move(line)));
}

void Overlay::stopWeighing() {
  weighingDue_ = false;
  if (hint_.stop()) {
    changed();
  }
}

void Overlay::askAdvice() {
  if (!holdsGame()) {
    takeHintPress(hint_.askAdvice(words_));
  }
}

void Overlay::setHelpPages(HelpPages pages) {
  help_.setPages(std::move(pages));
  changed();
}

void Overlay::tellNotKept(const std::string& why) {
  said_.add({"The game is not being kept: " + why + "."});
}

void Overlay::hidePace() {
  if (paceShown_) {
    paceShown_ = false;
    changed();
  }
}

void Overlay::turnHelp(const Key& key) {
  if (!help_.turn(key)) {
    return;
  }
  changed();
  if (help_.open()) {
    said_.add(help_.pageWords());
  }
}

void Overlay::setWords(WaitWords words) {
  // The words are moved from last, since the hint and the speech queue must read them first.
  if (hint_.follow(words)) {
    changed();
  }
  weighingDue_ = weighingDue_ && hint_.weighing();
  said_.add(words.happened);
  words_ = std::move(words);
}

OverlayView Overlay::view() const {
  OverlayView shown;
  shown.labelsShown = labelsShown_;
  shown.hint = hint_.shown();
  if (help_.open()) {
    shown.helpPage = &help_.lines();
    shown.helpPageNumber = help_.page();
    shown.helpPageCount = help_.pageCount();
  }
  if (standingOpen_) {
    shown.standing = &standing_;
  }
  if (paceShown_) {
    shown.pace = paceName(pace_);
  }
  // Set after the standing page, so a question takes its place when both are open.
  if (asking()) {
    shown.standing = &question_;
  }
  return shown;
}

void Overlay::drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                          RgbImage& picture) const {
  screenToRgb(screen, picture);
  // Calling an empty labelSource would throw, so it is tested first.
  compose(picture, labelsShown_ && labelSource ? labelSource() : std::vector<ColourLabel>{},
          &screen.palette());
}

}  // namespace zoret::platform
