#include "platform/hosts/taps.h"
#include "game/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/hosts/typed_line.h"

namespace zoret::platform {
namespace {

// A game screen as the display maps it: the hand of `handPlayer` in YOUR CARDS, slots 1 to 12,
// the action codes, and three cards of an order prompt in the PLAY pane with a tenth beside
// them.
ScreenMap gameScreen(int handPlayer = kHumanPlayer) {
  ScreenMap map;
  for (int i = 1; i <= 12; ++i) {
    const int x = 29 * i - 19;
    map.cards.push_back({{x + 1, 13, x + 16, 23}, "RC 1h", CardPlace::HandSlot, i, 0, handPlayer});
  }
  for (int i : {1, 2, 3, 10}) {
    const int x = i == 10 ? 150 : 29 * i + 221;
    map.cards.push_back({{x + 1, 181, x + 16, 191}, "TB 3c", CardPlace::PlayPane, i});
  }
  map.cards.push_back({{401, 26, 432, 45}, "BB 3c", CardPlace::Layout, 1, 1});
  map.cards.push_back({{229, 150, 244, 160}, "OT 7h", CardPlace::PickedUp, 1});
  const char keys[] = "tbldfp";
  const int columns[] = {21, 32, 41, 51, 61, 71};
  const int lengths[] = {6, 4, 5, 5, 5, 5};
  for (int k = 0; k < 6; ++k) {
    const int left = 8 * (columns[k] - 1);
    map.actionCodes.push_back({{left, 328, left + 8 * lengths[k] - 1, 335}, keys[k]});
  }
  map.playPane = {6, 64, 350, 228};
  return map;
}

// Points of the screen: the middle of hand slot i's disc and of its number, a point in the gap
// between two slots, an order card, the middle of an action code.
ScreenPoint handCard(int i) {
  return {29 * i - 11, 18};
}
ScreenPoint handNumber(int i) {
  return {29 * i - 9, 33};
}
ScreenPoint orderCard(int i) {
  return {29 * i + 229, 186};
}

struct TapCase {
  const char* name;
  Question question;
  std::string line;
  ScreenPoint point;
  std::vector<Key> typed;
  int handPlayer = kHumanPlayer;
};

void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.name;
}

class Taps : public ::testing::TestWithParam<TapCase> {};

TEST_P(Taps, TypeTheKeysThatThePlayerWouldType) {
  const TapCase& c = GetParam();
  EXPECT_EQ(keysForTap(gameScreen(c.handPlayer), tapAt(questionTaps(), questionId(c.question)),
                       c.line, c.point),
            c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Taps,
    ::testing::Values(
        TapCase{"an action code types its letter", Question::Action, "", {182, 331}, {"t"}},
        TapCase{"the last action code", Question::Action, "", {580, 332}, {"p"}},
        TapCase{"the row's label names no action", Question::Action, "", {60, 331}, {}},
        TapCase{"a hand card names no action", Question::Action, "", handCard(2), {}},
        TapCase{"the first card of a trade", Question::TradeCards, "", handCard(3), {"3"}},
        TapCase{"the second card after a digit gets a comma",
                Question::TradeCards,
                "3",
                handCard(5),
                {",", "5"}},
        TapCase{"no second comma", Question::TradeCards, "3,", handCard(5), {"5"}},
        TapCase{"two-digit slots", Question::TradeCards, "12", handCard(11), {",", "1", "1"}},
        TapCase{"a tap on the slot's number", Question::TradeCards, "", handNumber(9), {"9"}},
        TapCase{"a tap just beside a card names it",
                Question::TradeCards,
                "",
                {29 * 4 - 20, 18},
                {"4"}},
        TapCase{"a tap away from the cards", Question::TradeCards, "", {200, 48}, {}},
        TapCase{"a card number is its slot alone", Question::CardNumber, "1", handCard(2), {"2"}},
        TapCase{"a count is never tapped", Question::CardCount, "", handCard(4), {}},
        TapCase{"an order card types its position", Question::Order, "", orderCard(2), {"2"}},
        TapCase{"position 10 is typed as 0", Question::Order, "", {158, 186}, {"0"}},
        TapCase{"a hand card is no order position", Question::Order, "", handCard(1), {}},
        TapCase{"a card picked up is no order position", Question::Order, "", {236, 155}, {}},
        TapCase{
            "the PLAY pane at a key wait types a blank", Question::AnyKey, "", {100, 150}, {" "}},
        TapCase{
            "outside the PLAY pane a key wait gets nothing", Question::AnyKey, "", handCard(1), {}},
        TapCase{"the PLAY pane at going on types a blank, a yes",
                Question::GoingOn,
                "",
                {100, 150},
                {" "}},
        TapCase{
            "outside the PLAY pane going on gets nothing", Question::GoingOn, "", handCard(1), {}},
        TapCase{"nor the bonus", Question::Bonus, "", {100, 150}, {}},
        TapCase{"nor another game", Question::AnotherGame, "", {100, 150}, {}},
        TapCase{"nor a pause", Question::None, "", {100, 150}, {}},
        TapCase{
            "a computer player's hand names nothing", Question::TradeCards, "", handCard(3), {}, 2},
        TapCase{"nor at a card number", Question::CardNumber, "", handCard(3), {}, 2}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return std::isalnum(c) == 0; }, '_');
      return name;
    });

TEST(Taps, NothingOffTheGameScreen) {
  for (const TapTypes tap : {TapTypes::ActionCode, TapTypes::SlotNumbers, TapTypes::Blank}) {
    EXPECT_TRUE(keysForTap(ScreenMap{}, tap, "", {100, 150}).empty());
  }
}

// The line typed so far at each step of a line input, from the keys the game took and those
// still waiting.
TEST(TypedLine, FollowsTheLineInputFromTheKeysTakenAndThoseTypedAhead) {
  TypedLine line;
  EXPECT_EQ(line.text({"3"}), "");  // no line input yet
  line.waitBegun(WaitKind::Line);
  EXPECT_EQ(line.text({}), "");
  // Typed ahead before the line began, then taken.
  EXPECT_EQ(line.text({"1", "2"}), "12");
  line.keyTaken("1");
  line.keyTaken("2");
  line.keyTaken("\b");
  EXPECT_EQ(line.text({}), "1");
  // Special keys and Escape are ignored, as the line input ignores them.
  line.keyTaken(Key{'\0', '\x48'});
  line.keyTaken("\x1b");
  line.keyTaken(",");
  EXPECT_EQ(line.text({"4", "\b", "5"}), "1,5");
  // Backspace on an empty line does nothing; Enter ends it and the next line starts afresh.
  EXPECT_EQ(line.text({"\b", "\b", "\b", "\b", "7"}), "7");
  EXPECT_EQ(line.text({"\r", "8"}), "8");
  line.waitBegun(WaitKind::Key);
  EXPECT_EQ(line.text({"9"}), "");
  line.waitBegun(WaitKind::Line);
  EXPECT_EQ(line.text({}), "");
}

TEST(TypedLine, StopsAtTheLongestLineAsTheLineInputDoes) {
  TypedLine line;
  line.waitBegun(WaitKind::Line);
  for (int i = 0; i < 70; ++i) {
    line.keyTaken("1");
  }
  EXPECT_EQ(line.text({"2"}), std::string(60, '1'));
  EXPECT_EQ(line.text({"\b", "2"}), std::string(59, '1') + "2");
}

}  // namespace
}  // namespace zoret::platform
