// One turn of the human from a table laid out by hand: a trade with its bonus and the order of
// its BIs, a purchase, a leap, and the zoret that wins the game.
#include <gtest/gtest.h>

#include "display/piles.h"
#include "display/screen_layout.h"
#include "rules/zoret_award.h"
#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// Text row r of the PLAY pane (its 44 columns) at a wait; the layout's caption stands further
// right on the same rows.
std::string play(const WaitSnapshot& wait, int r) {
  std::string text = ExchangeTable::row(wait, r).substr(0, 44);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

const WaitSnapshot* firstWaitShowing(const std::vector<WaitSnapshot>& waits, WaitKind kind, int row,
                                     const std::string& text) {
  for (const WaitSnapshot& wait : waits) {
    if (wait.kind == kind && play(wait, row) == text) {
      return &wait;
    }
  }
  return nullptr;
}

TEST(ExchangeScenario, TheHumanTradesBuysLeapsAndWins) {
  ExchangeTable table("BB RB BC RC TC OC GC YC GV RV", "TC");
  GameState& state = table.state;
  Game& game = table.game();
  state.targetZorets = 1;
  display::drawScreenLayout(game);
  state.layoutFullRedraw = true;
  display::refreshPiles(game);

  table.test.type(
      "t1,2\n"         // the B and R BIs for the exposed TR
      "21"             // the R BI goes back first, the B BI to the bottom
      "y"              // taking the bonus, the deck's common
      "y"              // going on
      "b3\n1\n2\n3\n"  // three commons buy the exposed BI
      "y"
      "l4\n1\n2\n3\n7\n"  // four commons of four colours leap to the exposed TR
      "y"
      "t1,2\n"  // the G and R VIs win the deciding zoret
      "x"       // the result
      "n");     // no other game
  std::vector<std::string> faults;
  flow::runSteps(game, Step::StartTurn, [&](const Game& played, Step next) {
    if (next != Step::EndProgram) {
      const std::string fault = conservationFault(played.state);
      if (!fault.empty()) {
        faults.push_back(fault);
      }
    }
  });
  EXPECT_TRUE(faults.empty()) << faults.front();

  const auto& waits = table.waits;
  // Every wait but the pauses asks its own question.
  std::vector<Question> asked;
  for (const WaitSnapshot& wait : waits) {
    if (wait.kind != WaitKind::Pause) {
      asked.push_back(wait.question);
    }
  }
  const std::vector<Question> expected{
      Question::Action,     Question::TradeCards, Question::Order,      Question::Order,
      Question::Bonus,      Question::GoingOn,    Question::Action,     Question::CardCount,
      Question::CardNumber, Question::CardNumber, Question::CardNumber, Question::GoingOn,
      Question::Action,     Question::CardCount,  Question::CardNumber, Question::CardNumber,
      Question::CardNumber, Question::CardNumber, Question::GoingOn,    Question::Action,
      Question::TradeCards, Question::AnyKey,     Question::AnotherGame};
  EXPECT_EQ(asked, expected);
  // The trade: the two BIs shown for ordering, the bonus question, the pick-up line.
  const WaitSnapshot* order =
      firstWaitShowing(waits, WaitKind::Key, 16, atColumn(11, "Choose order of discards"));
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(play(*order, 18), atColumn(20, " 1 - #"));
  const WaitSnapshot* bonus =
      firstWaitShowing(waits, WaitKind::Key, 17, atColumn(14, "Taking bonus?"));
  ASSERT_NE(bonus, nullptr);
  EXPECT_NE(firstWaitShowing(waits, WaitKind::Pause, 20, atColumn(14, "You pick up a common")),
            nullptr);
  // The human goes on three times, each time with the exchange's last pick-up line in view.
  std::vector<std::string> pickUps;
  for (const WaitSnapshot& wait : waits) {
    if (wait.kind == WaitKind::Key && play(wait, 25) == atColumn(18, "Going on?")) {
      pickUps.push_back(play(wait, 20));
    }
  }
  EXPECT_EQ(pickUps, (std::vector<std::string>{atColumn(14, "You pick up a common"),
                                               atColumn(13, "You pick up the"),
                                               atColumn(13, "You pick up the")}));
  // The zoret and the result.
  const WaitSnapshot* zoret =
      firstWaitShowing(waits, WaitKind::Pause, 16, atColumn(9, "Well done - a Zoret!"));
  ASSERT_NE(zoret, nullptr);
  const auto blinks = table.ofKind(WaitKind::Blink);
  ASSERT_EQ(blinks.size(), 2u);
  EXPECT_EQ(play(blinks[0], 16), atColumn(9, "Well done - a Zoret!"));
  EXPECT_EQ(play(blinks[0], 18), atColumn(9, "The game is yours!"));

  EXPECT_EQ(state.zoretsHeld[1], 1);
  EXPECT_EQ(table.hand(), cards("YT YB GT"));
  EXPECT_EQ(table.column(1), cards("BB RB TB OB GB"));
  EXPECT_EQ(table.column(2), cards("BT RT TT OT"));
  EXPECT_EQ(state.discardCount, 7);
  EXPECT_EQ(state.deckCount, 0);
  // The emblem under the human's identity disc, and the layout as it now stands: column 1's
  // sixth slot empty, its fifth holding the G BI.
  const int x = rules::zoretEmblemX(1, 1, 1, 3);
  EXPECT_EQ(table.test.pixel(x + 5, rules::kZoretEmblemY + 11), 1);
  EXPECT_EQ(table.test.pixel(state.slotX[1][6] + 16, state.slotY[1][6] + 5), 2);
  EXPECT_EQ(table.test.pixel(state.slotX[1][5] + 16, state.slotY[1][5] + 5),
            cardAttribute(card('G', 'B')));
}

}  // namespace
}  // namespace zoret::testing
