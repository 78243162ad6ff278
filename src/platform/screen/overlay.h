#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/hosts/pace.h"
#include "platform/screen/colour_label.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {

// The help the game hands to the window: pages of lines of plain text. A line may show a disc
// in a colour of the game's palette: kHelpDiscMark followed by the attribute as a hexadecimal
// digit stands for a disc two characters wide.
using HelpPages = std::vector<std::vector<std::string>>;
inline constexpr char kHelpDiscMark = '\x1f';

// How much of a page the help overlay shows: lines beyond these are cut off. The lines stand
// this many pixels apart, two more than the font's height, so that the rows do not touch.
inline constexpr int kHelpLinesPerPage = 30;
inline constexpr int kHelpLineLength = 74;
inline constexpr int kHelpLinePitch = 10;

// A help line as plain text, for a terminal: its discs left out.
std::string plainHelpLine(std::string_view line);

// The small face of the colour letters beside small cards.
inline constexpr int kSmallFaceWidth = 3;
inline constexpr int kSmallFaceHeight = 5;

// The window's own keys, as the keyboard gives them (NUL and the PC scan code).
inline const Key kHelpKey{'\0', '\x3b'};           // F1
inline const Key kColourLettersKey{'\0', '\x3c'};  // F2
inline const Key kPaceKey{'\0', '\x3d'};           // F3
inline const Key kStandingKey{'\0', '\x3e'};       // F4
inline const Key kHintKey{'\0', '\x3f'};           // F5
inline const Key kEscapeKey{"\x1b"};
// The keys that turn the help back a page.
inline const Key kBackspaceKey{"\b"};
inline const Key kPageUpKey{'\0', '\x49'};
inline const Key kLeftKey{'\0', '\x4b'};

// What the window shows over the game's screen, and the keys that work it. F1 opens the help:
// Backspace, Page Up and the left arrow turn it back a page (on the first page they do
// nothing), Escape closes it, and any other key turns it on, closing it after the last page. F2
// shows or hides the colour letters, and F3 sets the next pace of the game's pauses. F4 opens
// "where things stand" as one page, which the next key closes; F5 shows or hides the hint line
// at the human's prompts. These keys never reach the game, and neither does any key pressed
// while a page is open, so the same keys give the same game with a window or without one, with
// words or without them. The game's screen itself is never touched: the overlay is composed over
// a copy of its picture.
//
// The overlay also keeps what is to be said: the words of each wait as they come, and the text
// of each page and of the hint as it is shown.
class Overlay {
 public:
  Overlay() = default;
  explicit Overlay(HelpPages pages, bool labelsShown = false, Pace pace = Pace::AsMade)
      : pages_(std::move(pages)), labelsShown_(labelsShown), pace_(pace) {}

  // Takes one key as it enters from the keyboard; returns whether it goes on to the game.
  bool passesToGame(const Key& key);

  // The words of the wait that begins now. The hint line shown goes away by itself when the game
  // moves on to another question; a pause asks none, and keeps it.
  void setWords(WaitWords words);

  bool helpOpen() const { return helpPage_ >= 0; }
  bool standingOpen() const { return standingOpen_; }
  // The hint line shown over the ACTION CODES row, or "" when none is shown.
  const std::string& hintShown() const { return hintShown_; }
  // A page over the game holds it where it is: the help or where things stand.
  bool holdsGame() const { return helpOpen() || standingOpen(); }
  // The page shown, from 0, or -1 when the help is closed.
  int helpPage() const { return helpPage_; }
  int helpPageCount() const { return static_cast<int>(pages_.size()); }
  bool labelsShown() const { return labelsShown_; }
  Pace pace() const { return pace_; }
  // Rises whenever what the overlay shows changes.
  std::uint64_t generation() const { return generation_; }
  // The lines to be said since the last call, in order: what happened at each wait, each help
  // page, where things stand and the hint as they are shown.
  std::vector<std::string> takeSaid();

  // Draws the overlay over a 640x350 picture of the screen: the colour letters when they are
  // shown, then the open help page over everything, its discs in the colours of `palette`
  // (without one, the discs are left out).
  void compose(RgbImage& picture, const std::vector<ColourLabel>& labels,
               const Palette* palette = nullptr) const;
  // The whole picture a window shows: the screen in its colours with the overlay over it. The
  // labels are asked for only while they are shown.
  void drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                   RgbImage& picture) const;

 private:
  void composeLabels(RgbImage& picture, const std::vector<ColourLabel>& labels) const;
  void composeHelp(RgbImage& picture, const Palette* palette) const;
  void composeStanding(RgbImage& picture) const;
  void composeHint(RgbImage& picture) const;
  void showHelpPage(int page);
  void say(const std::vector<std::string>& lines);

  HelpPages pages_;
  bool labelsShown_ = false;
  Pace pace_ = Pace::AsMade;
  int helpPage_ = -1;
  WaitWords words_;
  bool standingOpen_ = false;
  // Where things stand as it was when the page was opened.
  std::vector<std::string> standing_;
  std::string hintShown_;
  QuestionId hintQuestion_;
  std::vector<std::string> said_;
  std::uint64_t generation_ = 0;
};

// `line` cut into lines of at most `width` characters at its blanks, after a comma where one
// comes in the second half of a line, each line after the first indented by two blanks.
std::vector<std::string> wrappedLines(const std::string& line, std::size_t width);

// Writes `text` into the picture with the 8x8 font, its top-left corner at (x, y), clipped to
// the picture; only the letters' own pixels are set.
void drawOverlayText(RgbImage& picture, int x, int y, const std::string& text,
                     std::uint32_t colour);

}  // namespace zoret::platform
