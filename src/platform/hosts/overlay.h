#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/hosts/help_paging.h"
#include "platform/hosts/hint_line.h"
#include "platform/hosts/host.h"
#include "platform/hosts/pace.h"
#include "platform/hosts/speech_queue.h"
#include "platform/hosts/window_keys.h"
#include "platform/screen/colour_label.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/overlay_picture.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {

// What the window shows over the game's screen, and the keys that work it. F1 opens the help
// (HelpPaging turns its pages), F2 shows or hides the colour letters, and F3 sets the next pace
// of the game's pauses, shown for a moment over the picture. F4 opens "where things stand" as one
// page, which the next key closes, saying again what the game asks; F5 shows the hint line at the
// human's prompts, then the advisor's, then hides it (HintLine); F6 says again the lines said
// last. These keys never reach the game, and neither does any key pressed while a page is open,
// so the same keys give the same game with a window or without one, with words or without them.
// The game's screen itself is never touched: the overlay is composed over a copy of its picture
// (composeOverlay).
//
// The overlay also keeps what is to be said: the words of each wait as they come, the text of
// each page and of the hint as it is shown, and the question again when a page closes.
class Overlay {
 public:
  Overlay() = default;
  explicit Overlay(HelpPages pages, bool labelsShown = false, Pace pace = Pace::AsMade)
      : help_(std::move(pages)), labelsShown_(labelsShown), pace_(pace) {}

  // Takes one key as it enters from the keyboard; returns whether it goes on to the game.
  bool passesToGame(const Key& key);
  // Whether the key would go on to the game, without taking it.
  bool wouldPass(const Key& key) const { return !holdsGame() && !isWindowKey(key); }

  // The words of the wait that begins now. The hint line shown goes away by itself when the game
  // moves on to another question; a pause asks none, and keeps it.
  void setWords(WaitWords words);

  // A question over the game that only its answers close, such as whether to carry on the kept
  // game at the start: while it is open every key stops here, and one of `answers` closes it.
  // Its lines are said as it opens.
  void ask(std::vector<std::string> question, std::vector<Key> answers);
  bool asking() const { return !answers_.empty(); }
  // The answer that closed the question, once.
  std::optional<Key> takeAnswer() { return std::exchange(answer_, std::nullopt); }

  // The pages of the help, given again with what they tell changed; a page open stays open.
  void setHelpPages(HelpPages pages);
  // The game is not being kept, for the reason `why`: said with the next lines said.
  void tellNotKept(const std::string& why);

  bool helpOpen() const { return help_.open(); }
  bool standingOpen() const { return standingOpen_; }
  // The hint line shown over the ACTION CODES row, or "" when none is shown.
  const std::string& hintShown() const { return hint_.shown(); }
  // A page over the game holds it where it is: the help or where things stand.
  bool holdsGame() const { return helpOpen() || standingOpen() || asking(); }
  // The page shown, from 0, or -1 when the help is closed.
  int helpPage() const { return help_.page(); }
  int helpPageCount() const { return help_.pageCount(); }
  bool labelsShown() const { return labelsShown_; }
  Pace pace() const { return pace_; }
  // Whether the pace just set is shown over the picture: F3 shows it, and the window takes it
  // away after a while (hidePace), since the overlay keeps no time.
  bool paceShown() const { return paceShown_; }
  void hidePace();
  // Rises whenever what the overlay shows changes.
  std::uint64_t generation() const { return generation_; }
  // The advisor's weighing that F5 asked for, handed once to the host that runs it: what weighs,
  // and about how many playouts it plays. Empty when none is due.
  std::function<std::string(const Weighing&)> takeWeighing();
  int weighingPlayouts() const { return words_.advicePlayouts; }
  // Whether a weighing is due or under way, its mark shown in the hint line.
  bool weighing() const { return hint_.weighing(); }
  // The playouts the weighing has played so far, for its mark.
  void weighingProgress(int played);
  // The weighing's line at its end ("" where there is none).
  void weighed(std::string line);
  // The weighing stopped before its end: its mark goes.
  void stopWeighing();
  // The advisor asked for at once, as the second F5 does (the page's Advice button).
  void askAdvice();

  // The lines to be said since the last call, in order: what happened at each wait, each help
  // page, where things stand and the hint as they are shown.
  std::vector<std::string> takeSaid() { return said_.take(); }

  // What the overlay shows now, to be drawn.
  OverlayView view() const;
  // Draws the overlay over a 640x350 picture of the screen (see composeOverlay).
  void compose(RgbImage& picture, const std::vector<ColourLabel>& labels,
               const Palette* palette = nullptr) const {
    composeOverlay(picture, view(), labels, palette);
  }
  // The whole picture a window shows: the screen in its colours with the overlay over it. The
  // labels are asked for only while they are shown.
  void drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                   RgbImage& picture) const;

 private:
  // A key that the help open takes.
  void turnHelp(const Key& key);
  void takeHintPress(const HintLine::Pressed& pressed);
  void changed() { ++generation_; }

  HelpPaging help_;
  bool labelsShown_ = false;
  Pace pace_ = Pace::AsMade;
  bool paceShown_ = false;
  WaitWords words_;
  bool standingOpen_ = false;
  // Where things stand as it was when the page was opened.
  std::vector<std::string> standing_;
  HintLine hint_;
  bool weighingDue_ = false;
  std::vector<std::string> question_;
  std::vector<Key> answers_;
  std::optional<Key> answer_;
  SpeechQueue said_;
  std::uint64_t generation_ = 0;
};

}  // namespace zoret::platform
