#include "platform/hosts/overlay.h"

namespace zoret::platform {

bool Overlay::passesToGame(const Key& key) {
  if (helpOpen()) {
    turnHelp(key);
    return false;
  }
  if (standingOpen_) {
    standingOpen_ = false;
    changed();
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
    standing_ = words_.standing;
    said_.add(standing_);
    changed();
    return false;
  }
  if (key == kHintKey) {
    if (hint_.toggle(words_)) {
      if (!hint_.shown().empty()) {
        said_.add({hint_.shown()});
      }
      changed();
    }
    return false;
  }
  return true;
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
  if (hint_.follow(words)) {
    changed();
  }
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
  return shown;
}

void Overlay::drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                          RgbImage& picture) const {
  screenToRgb(screen, picture);
  compose(picture, labelsShown_ && labelSource ? labelSource() : std::vector<ColourLabel>{},
          &screen.palette());
}

}  // namespace zoret::platform
