#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/moves.h"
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

// What just happened, told at each wait. On the title and the set-up screens, the rows that
// changed since the last wait, top to bottom; a row that only grew (a question and then its
// answer) says only what it grew by. On the game screen every event is told once from the record
// of moves, as it happened, whatever the rows show ("Player 3's turn, 6 cards", "Drawing", "I pick
// up the R BI", a draw after a draw as well); the PLAY pane's rows tell only what no move tells:
// the questions, the answers typed at them, the refusals, the end of the game. The question the
// wait asks comes last. Besides:
//   - the answer typed at a line wait is said as it was typed, with the cards its slot numbers
//     named ("2,5: B CO, R CO"), even when the game wiped it before this wait;
//   - each key wait says what it waits for ("Press a key", "Player 3's hand: 1 G CO, ..., press a
//     key");
//   - at "Action:" one line gives the human's hand slot by slot, once for each prompt and again
//     only when the hand changed;
//   - the order in which spent cards go back is asked in words ("Which card goes back first? 1 G
//     BI, 2 Y BI"), with the positions left after each answer and a refused key said.
// When the game screen comes up, a line says so. The words come from the rows read back from the
// screen and the record, never from the screen's colours.
class WhatHappened {
 public:
  // The lines for the wait that begins now on `game`'s screen, and what is needed to tell the
  // next one. `typed` is the line typed at the wait before, when that was a line input.
  std::vector<std::string> atWait(const Game& game, Question question,
                                  const std::optional<std::string>& typed = std::nullopt);

  // The same from the parts of the screen: its rows, the cards on the PLAY pane's rows, and the
  // text cursor (where the answer to a line wait will be typed). `state` is the game as it
  // stands, whose hand a card question's numbers name; `moves` those made since the last wait.
  std::vector<std::string> atWait(const TextRows& rows, const std::vector<CardOnRow>& cards,
                                  int cursorRow, int cursorColumn, const GameState& state,
                                  const std::vector<Move>& moves, Question question,
                                  const std::optional<std::string>& typed = std::nullopt);

  // Whether the last wait told was on the game screen.
  bool onGameScreen() const { return gameScreen_; }

 private:
  // A card question's line: where its answer is typed, how many numbers it takes, and the game
  // as it stood, whose hand those numbers name.
  struct TypedCards {
    int row = 0;
    int numbers = 0;
    GameState state;
  };

  std::string cardsNamed(const std::string& answer) const;
  void tellMoves(const std::vector<Move>& moves, const GameState& state,
                 std::vector<std::string>& lines);
  std::vector<std::string> orderWords(const TextRows& rows, int cursorRow, const GameState& state);

  // The rows as last read from the screen, and the screen's generation then.
  TextRows rows_;
  std::uint64_t rowsGeneration_ = 0;
  bool rowsRead_ = false;
  std::array<std::string, platform::kTextRows> told_;
  bool gameScreen_ = false;
  // The row of the question asked last: after a line input, its answer is told from what was
  // typed.
  int typedRow_ = 0;
  std::optional<TypedCards> typed_;
  // The next move of the record to tell.
  std::uint64_t nextMove_ = 0;
  // The hand line said last, and whether a turn of the human's began since.
  std::string handSaid_;
  bool humanTurnBegun_ = false;
  // Whether the words of this wait already say that a key is awaited.
  bool keySaid_ = false;
  // The card being placed at the last order question (0: none was asked), and whether the wait
  // just before this one was that question.
  int orderAsked_ = 0;
  Question lastQuestion_ = Question::None;
};

}  // namespace zoret::flow
