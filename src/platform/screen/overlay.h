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
inline const Key kEscapeKey{"\x1b"};
// The keys that turn the help back a page.
inline const Key kBackspaceKey{"\b"};
inline const Key kPageUpKey{'\0', '\x49'};
inline const Key kLeftKey{'\0', '\x4b'};

// What the window shows over the game's screen, and the keys that work it. F1 opens the help:
// Backspace, Page Up and the left arrow turn it back a page (on the first page they do
// nothing), Escape closes it, and any other key turns it on, closing it after the last page. F2
// shows or hides the colour letters, and F3 sets the next pace of the game's pauses. These keys
// never reach the game, and neither does any key pressed while the help is open, so the same
// keys give the same game with a window or without one. The game's screen itself is never
// touched: the overlay is composed over a copy of its picture.
class Overlay {
 public:
  Overlay() = default;
  explicit Overlay(HelpPages pages, bool labelsShown = false, Pace pace = Pace::AsMade)
      : pages_(std::move(pages)), labelsShown_(labelsShown), pace_(pace) {}

  // Takes one key as it enters from the keyboard; returns whether it goes on to the game.
  bool passesToGame(const Key& key);

  bool helpOpen() const { return helpPage_ >= 0; }
  // The page shown, from 0, or -1 when the help is closed.
  int helpPage() const { return helpPage_; }
  int helpPageCount() const { return static_cast<int>(pages_.size()); }
  bool labelsShown() const { return labelsShown_; }
  Pace pace() const { return pace_; }
  // Rises whenever what the overlay shows changes.
  std::uint64_t generation() const { return generation_; }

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

  HelpPages pages_;
  bool labelsShown_ = false;
  Pace pace_ = Pace::AsMade;
  int helpPage_ = -1;
  std::uint64_t generation_ = 0;
};

// Writes `text` into the picture with the 8x8 font, its top-left corner at (x, y), clipped to
// the picture; only the letters' own pixels are set.
void drawOverlayText(RgbImage& picture, int x, int y, const std::string& text,
                     std::uint32_t colour);

}  // namespace zoret::platform
