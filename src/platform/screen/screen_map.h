#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zoret::platform {

// A point of the 640x350 screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A rectangle of the 640x350 screen, both corners included.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  bool empty() const { return right < left || bottom < top; }
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool meets(const ScreenArea& other) const {
    return !empty() && !other.empty() && left <= other.right && other.left <= right &&
           top <= other.bottom && other.top <= bottom;
  }
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// Where a card picture stands on the game screen, and so what it is to the player.
enum class CardPlace {
  HandSlot,  // a card of the hand that YOUR CARDS shows: `number` is its slot
  Layout,    // a card of the layout: `number` is its column, `row` its row
  Identity,  // a player's identity disc: `number` is the player
  PlayPane,  // a card an action shows in the PLAY pane: `number` is its position
  PickedUp,  // a card picked up, shown in the PLAY pane: `number` counts them from 1
};

// The player whose hand YOUR CARDS shows between the computer players' moments.
inline constexpr int kHumanPlayer = 1;

// One card picture as the screen shows it: its disc's rectangle, its card code (colour letter,
// rank initial, value in two characters, class letter) and its place.
struct CardPicture {
  ScreenArea box;
  std::string card;
  CardPlace place = CardPlace::HandSlot;
  int number = 0;
  int row = 0;
  // For a hand slot, the player whose hand it is.
  int player = 0;
  friend bool operator==(const CardPicture&, const CardPicture&) = default;
};

// One code of the ACTION CODES row: the rectangle of its text and its letter in lower case, the
// key that chooses it.
struct ActionCodeBox {
  ScreenArea box;
  char key = ' ';
  friend bool operator==(const ActionCodeBox&, const ActionCodeBox&) = default;
};

// What the game screen shows, as plain data: the card pictures, the action codes and the PLAY
// pane. A screen that is not the game screen (the title, the set-up questions) shows none of
// them. A window reads it to know what a tap names and where each card's colour letter goes.
struct ScreenMap {
  std::vector<CardPicture> cards;
  std::vector<ActionCodeBox> actionCodes;
  ScreenArea playPane;
  friend bool operator==(const ScreenMap&, const ScreenMap&) = default;
};

// Asked whenever a window needs to know what the screen shows, so the answer is always that of
// the screen as it is.
using ScreenMapSource = std::function<ScreenMap()>;

}  // namespace zoret::platform
