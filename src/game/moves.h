#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/card.h"

namespace zoret {

// What a move did, as the rules make it.
enum class MoveAction {
  Turn,         // a turn begins; `count` is the cards in the player's hand
  Draw,         // the deck's top card into the hand
  Flip,         // the discard pile turned over into the deck; `count` is the cards it moved
  Pass,         // nothing moves
  Trade,        // the two cards given, in the order offered; `column` is the column taken from
  Purchase,     // the cards given, in the order offered; `column` as for a trade
  Leap,         // the commons given, in the order offered; `column` as for a trade
  Joker,        // the trade that follows uses a card of the player's identity colour as a joker
  Take,         // the exposed card of `column` into the hand
  Zoret,        // a zoret won with the cards just given; `count` is the zorets now held
  Bonus,        // a trade's bonus: the exposed cards of the columns, the highest column first
  BonusCommon,  // a trade's bonus: the deck's top card, a common
  Discard,      // spent commons onto the discard pile, in the order offered
  PutBack,      // spent ranked cards under `column`: the one placed just under the cards there
                // first, the one at the bottom last
  ShowHand,     // a computer player that has to pass shows its whole hand in YOUR CARDS
  Win,          // the player has won the game
};

// One move: who made it, what it did, and the cards it moved. `faceUp` says whether the screen
// showed those cards' faces to the human (the human's own cards always; of a computer player's,
// the cards it gives, takes, puts back and shows, but not the card it draws nor the common of
// its bonus). Column 0 is the zoret, where a column is named at all.
struct Move {
  Move() = default;
  Move(int who, MoveAction what) : player(who), action(what) {}
  // The cards moved, and whether the human saw their faces.
  Move&& moving(std::vector<CardCode> moved, bool shown) && {
    cards = std::move(moved);
    faceUp = shown;
    return std::move(*this);
  }
  Move&& at(int layoutColumn) && {
    column = layoutColumn;
    return std::move(*this);
  }
  Move&& counting(int number) && {
    count = number;
    return std::move(*this);
  }

  int player = 0;
  MoveAction action = MoveAction::Pass;
  std::vector<CardCode> cards;
  bool faceUp = false;
  int column = 0;
  int count = 0;
  friend bool operator==(const Move&, const Move&) = default;
};

// The moves of the game in progress, in the order the rules made them, kept only while someone
// reads them: the words told to a player who cannot see the screen, the advisor counting the
// cards the human has seen. A game that nobody asks about (a simulation) keeps nothing, and the
// rules do not even make the moves: each noting is one test of a flag.
//
// The moves are numbered from 0 over the whole run, so that a reader keeps the number of the
// next move it has not read and asks for the moves from it (since); a new game starts the list
// afresh without starting the numbers afresh.
class MoveRecord {
 public:
  // Keeping starts for good once anything asks for it.
  void keep() { keeping_ = true; }
  bool keeping() const { return keeping_; }

  // Notes the move that `make` makes, only while moves are kept. The rules call it as
  //   game.moves.note([&] { return Move(player, MoveAction::Take).moving({card}, true).at(c); });
  template <typename Make>
  void note(Make&& make) {
    if (keeping_) [[unlikely]] {
      noteMade(make);
    }
  }

  // A new game: the moves of the last one are dropped, their numbers stay used.
  void newGame() {
    first_ += moves_.size();
    moves_.clear();
  }

  // The number the next move noted will have.
  std::uint64_t end() const { return first_ + moves_.size(); }
  // The moves of this game from number `from` on (all of this game's when `from` is before it).
  std::vector<Move> since(std::uint64_t from) const {
    const std::uint64_t start = from > first_ ? from - first_ : 0;
    if (start >= moves_.size()) {
      return {};
    }
    return {moves_.begin() + static_cast<std::ptrdiff_t>(start), moves_.end()};
  }
  // Every move of the game in progress.
  const std::vector<Move>& moves() const { return moves_; }

 private:
  // The making of a move stays out of the rules' own code, which then pays only the test.
  template <typename Make>
  [[gnu::noinline, gnu::cold]] void noteMade(Make& make) {
    moves_.push_back(make());
  }

  bool keeping_ = false;
  std::vector<Move> moves_;
  std::uint64_t first_ = 0;
};

}  // namespace zoret
