#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/questions.h"
#include "platform/screen/text_screen.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The screen's text rows, row 1 first, as readTextRows reads them back.
using TextRows = std::array<std::string, platform::kTextRows>;

// A card picture that stands on a text row of the PLAY pane, by its name ("R BI"), at the column
// of its left edge, with the position it is shown at among the cards an action shows (0 for
// none).
struct CardOnRow {
  int row = 0;
  int column = 0;
  std::string name;
  int position = 0;
};

// Whether the rows are those of the game screen, whose YOUR CARDS and LAYOUT titles stand on
// row 1.
bool isGameScreen(const TextRows& rows);

// What just happened, told at each wait: the rows that changed since the last wait, top to
// bottom. On the title and the set-up screens that is every changed row; on the game screen,
// those of the PLAY pane, each with the card pictures on it named at their places ("I pick up
// the R BI"); pictures on a row of their own, such as the spent cards whose order is asked, are
// named with the positions shown under them ("1 O BI, 2 T BI"). The slot numbers typed at a card
// question are followed by the cards they named when they were typed ("Which 2 cards? 2,5: B CO, R
// CO"). When the game screen comes up, a line says so. The words come from the rows read back from
// the screen, never from its colours.
class WhatHappened {
 public:
  // The lines for the wait that begins now on `game`'s screen, and what is needed to tell the
  // next one.
  std::vector<std::string> atWait(const Game& game, Question question);

  // The same from the parts of the screen: its rows, the cards on the PLAY pane's rows, and the
  // text cursor (where the answer to a line wait will be typed). `state` is the game as it
  // stands, whose hand a card question's numbers name.
  std::vector<std::string> atWait(const TextRows& rows, const std::vector<CardOnRow>& cards,
                                  int cursorRow, int cursorColumn, const GameState& state,
                                  Question question);

  // Whether the last wait told was on the game screen.
  bool onGameScreen() const { return gameScreen_; }

 private:
  // A card question's line: where its answer is typed, how many numbers it takes, and the game
  // as it stood, whose hand those numbers name.
  struct TypedCards {
    int row = 0;
    int column = 0;
    int numbers = 0;
    GameState state;
  };

  std::string cardsNamed(const std::string& row) const;

  // The rows as last read from the screen, and the screen's generation then.
  TextRows rows_;
  std::uint64_t rowsGeneration_ = 0;
  bool rowsRead_ = false;
  std::array<std::string, platform::kTextRows> told_;
  bool gameScreen_ = false;
  std::optional<TypedCards> typed_;
};

}  // namespace zoret::flow
