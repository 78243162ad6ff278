#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/moves.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

// Four players, the fixed seed 32, the norm: players 2 and 4 trade twice each and player 3
// flips; the human draws, then players 2, 3 and 4 draw one after another.
constexpr std::string_view kDraws = "4\ny\n32\n\n     d   ";

std::string actionName(MoveAction action) {
  switch (action) {
    case MoveAction::Turn:
      return "turn";
    case MoveAction::Draw:
      return "draw";
    case MoveAction::Flip:
      return "flip";
    case MoveAction::Pass:
      return "pass";
    case MoveAction::Trade:
      return "trade";
    case MoveAction::Purchase:
      return "purchase";
    case MoveAction::Leap:
      return "leap";
    case MoveAction::Joker:
      return "joker";
    case MoveAction::Take:
      return "take";
    case MoveAction::Zoret:
      return "zoret";
    case MoveAction::Bonus:
      return "bonus";
    case MoveAction::BonusCommon:
      return "bonus common";
    case MoveAction::Discard:
      return "discard";
    case MoveAction::PutBack:
      return "put back";
    case MoveAction::ShowHand:
      return "show hand";
    case MoveAction::Win:
      return "win";
  }
  return "?";
}

// "2 trade up YC 1h TC 1c c1": the player, the action, "up" when the cards were shown face up,
// the cards, the column and the count where there are any.
std::string described(const Move& move) {
  std::string text =
      std::to_string(move.player) + " " + actionName(move.action) + (move.faceUp ? " up" : "");
  for (const CardCode& card : move.cards) {
    text += " " + std::string(card.view());
  }
  if (move.column != 0) {
    text += " c" + std::to_string(move.column);
  }
  if (move.count != 0) {
    text += " n" + std::to_string(move.count);
  }
  return text;
}

struct Played {
  std::vector<std::string> moves;
  GameState state;
  std::uint64_t end = 0;
};

Played play(std::string_view script, bool kept) {
  TestGame test(script);
  if (kept) {
    test.game.moves.keep();
  }
  runScript(test);
  Played played{{}, test.game.state, test.game.moves.end()};
  for (const Move& move : test.game.moves.moves()) {
    played.moves.push_back(described(move));
  }
  return played;
}

TEST(Moves, EachMoveIsNotedAsTheRulesMakeIt) {
  const std::vector<std::string> expected{
      "2 turn n6",
      "2 trade up YC 1h TC 1c c1",
      "2 take up TB 3c c1",
      "2 discard up YC 1h TC 1c",
      "2 trade up BC 1c RC 1h c1",
      "2 take up RB 3h c1",
      "2 discard up BC 1c RC 1h",
      "3 turn n6",
      "3 flip n4",
      "4 turn n6",
      "4 trade up RC 1h GC 1c c1",
      "4 take up BB 3c c1",
      "4 discard up RC 1h GC 1c",
      "4 trade up TC 1c OC 1h c1",
      "4 take up OB 3h c1",
      "4 discard up TC 1c OC 1h",
      "1 turn n6",
      // The human sees the card drawn; a computer player's draws are face down.
      "1 draw up YC 1h",
      "2 turn n4",
      "2 draw TC 1c",
      "3 turn n6",
      "3 draw BC 1c",
      "4 turn n4",
      "4 draw RC 1h",
      "1 turn n7",
  };
  const Played played = play(kDraws, true);
  EXPECT_EQ(played.moves, expected);
  EXPECT_EQ(played.end, expected.size());
}

// A game nobody asks about keeps nothing, and keeping the record changes nothing of the game.
TEST(Moves, NothingIsKeptUnlessAskedForAndKeepingChangesNothing) {
  const Played untold = play(kDraws, false);
  EXPECT_TRUE(untold.moves.empty());
  EXPECT_EQ(untold.end, 0u);
  EXPECT_EQ(untold.state, play(kDraws, true).state);
}

TEST(Moves, ANewGameStartsTheListAfreshAndKeepsTheNumbers) {
  MoveRecord record;
  record.keep();
  record.note([] { return Move(2, MoveAction::Draw); });
  record.note([] { return Move(3, MoveAction::Pass); });
  EXPECT_EQ(record.since(1), std::vector<Move>{Move(3, MoveAction::Pass)});
  record.newGame();
  EXPECT_TRUE(record.moves().empty());
  record.note([] { return Move(1, MoveAction::Turn).counting(6); });
  EXPECT_EQ(record.end(), 3u);
  EXPECT_EQ(record.since(0), std::vector<Move>{Move(1, MoveAction::Turn).counting(6)});
  EXPECT_TRUE(record.since(3).empty());
}

}  // namespace
}  // namespace zoret::testing
