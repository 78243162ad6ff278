/*
 * Runs whole purchases on an ExchangeTable: the answers are typed first, rules::buy consumes them,
 * and then the hand, the state and the screens recorded at the waits are compared. A purchase asks
 * for a count and then for that many card numbers, as Line waits, and the total offered selects
 * the rank bought. Key waits follow when several high cards of one rank go back. The refusal tests
 * end their keys with a 0 to leave the purchase, since a refused answer leads to another question.
 * The last test drives computerBuy, whose cards must be read into the state beforehand.
 */
#include "rules/buy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

TEST(Buy, TheTotalNamesTheRankBought) {
  struct Case {
    const char* what;
    const char* hand;
    const char* keys;
    const char* after;
    int price;
    int level;
    int zorets;
  };
  // Cards count 1, 3, 7, 16 and 36 from common to VI, and an offer buys the dearest rank it
  // reaches, with no change given. Two QAs, a TR and a BI make 42, so the price is the VI's 36;
  // two VIs and a QA make 88 and buy a zoret at 80. The keys after the last newline give the order
  // of two or more equal high cards; a lone TR or BI needs none.
  const Case cases[] = {
      {"three commons, a BI", "BC RC TC GC", "3\n1\n2\n3\n", "GC YB", 3, 0, 0},
      {"a count of 3.5 asks for three", "BC RC TC", "3.5\n3\n1\n2\n", "YB", 3, 0, 0},
      {"a BI and four commons, a TR", "RB BC RC TC OC", "5\n1\n2\n3\n4\n5\n", "YT", 7, 0, 0},
      {"two TRs and two commons, a QA", "TT OT BC RC", "4\n1\n2\n3\n4\n12", "YQ", 16, 0, 0},
      {"two QAs, a TR and a BI, a VI", "BQ RQ TT OB", "4\n1\n2\n3\n4\n12", "YV", 36, 0, 0},
      {"three VIs, a zoret", "BV RV TV GC", "3\n1\n2\n3\n321", "GC", 80, 36, 1},
      {"two VIs and a QA, a zoret", "BV RV OQ", "3\n1\n2\n3\n21", "", 80, 36, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table(c.hand);
    table.test.type(c.keys);
    EXPECT_EQ(rules::buy(table.game()), Step::FinishExchange);
    EXPECT_EQ(table.hand(), cards(c.after));
    EXPECT_EQ(table.state.purchasePrice, c.price);
    EXPECT_EQ(table.state.exchangeLevelValue, c.level);
    EXPECT_EQ(table.state.zoretsHeld[1], c.zorets);
    EXPECT_EQ(table.state.exchangedThisTurn, 1);
    // Each answer ended by a newline meets exactly one Line wait; the order keys are Key waits and
    // are not counted here.
    EXPECT_EQ(table.ofKind(WaitKind::Line).size(),
              static_cast<std::size_t>(std::count(c.keys, c.keys + std::strlen(c.keys), '\n')));
    EXPECT_EQ(conservationFault(table.state), "");
  }
}

TEST(Buy, ThreeVisGoBackInTheOrderChosen) {
  ExchangeTable table("BV RV TV GC");
  table.test.type("3\n1\n2\n3\n321");
  rules::buy(table.game());
  // The key 3 names TV first, so it lands next to the OV GV YV already there, and BV, named last,
  // stands at the far end. A zoret takes no card from the column, which therefore holds all six.
  EXPECT_EQ(table.column(4), cards("BV RV TV OV GV YV"));
  EXPECT_EQ(table.ofKind(WaitKind::Key).size(), 3u);
}

TEST(Buy, RefusalsAskAgainAndChangeNothing) {
  struct Case {
    const char* what;
    const char* hand;
    const char* keys;
    // The closing 0 decides this: given as a count it leads to FinishExchange, given as a card
    // number after a refusal to ResumeTurn.
    Step next;
    int countQuestions;
    std::string row21;
    std::string row22;
  };
  // The answer 2.4 counts as slot 2, hence the duplicate. TT BC RC make 9, which selects a TR at
  // 7, and the offer already contains a TR.
  const Case cases[] = {
      {"a count of 2", "BC RC TC", "2\n0\n", Step::FinishExchange, 2, "", ""},
      {"a count of 11", "BC RC TC", "11\n0\n", Step::FinishExchange, 2, "", ""},
      {"more cards than the hand holds", "BC RC TC", "4\n0\n", Step::FinishExchange, 2, "", ""},
      {"an empty slot", "BC RC TC", "3\n1\n2\n9\n0\n", Step::ResumeTurn, 1, atColumn(13, "No card"),
       "Try again"},
      {"a slot named twice", "BC RC TC", "3\n1\n2\n2.4\n0\n", Step::ResumeTurn, 1,
       atColumn(13, "No card"), "Try again"},
      {"a card of the rank bought", "TT BC RC", "3\n1\n2\n3\n0\n", Step::ResumeTurn, 1,
       atColumn(12, "Not enough.  Try again"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table(c.hand);
    const GameState before = table.state;
    table.test.type(c.keys);
    EXPECT_EQ(rules::buy(table.game()), c.next);
    const auto lines = table.ofKind(WaitKind::Line);
    // The count question stays on row 14 while the card numbers are asked, so an empty row 16 is
    // what tells a real count question from those later waits.
    int countQuestions = 0;
    for (const WaitSnapshot& line : lines) {
      // Deliberate: the question is asked again over itself, beside the old answer.
      countQuestions +=
          ExchangeTable::row(line, 14).starts_with(atColumn(13, "With how many cards?")) &&
          ExchangeTable::row(line, 16).empty();
    }
    EXPECT_EQ(countQuestions, c.countQuestions);
    const auto pauses = table.ofKind(WaitKind::Pause);
    if (c.row21.empty()) {
      EXPECT_TRUE(pauses.empty());
    } else {
      ASSERT_EQ(pauses.size(), 1u);
      EXPECT_EQ(ExchangeTable::row(pauses[0], 16), atColumn(13, "Indicate card numbers:"));
      EXPECT_EQ(ExchangeTable::row(pauses[0], 18), atColumn(13, " 1 - Card no.? 1"));
      EXPECT_EQ(ExchangeTable::row(pauses[0], 21), c.row21);
      EXPECT_EQ(ExchangeTable::row(pauses[0], 22), c.row22);
      // All card numbers are asked again, the count kept.
      EXPECT_EQ(ExchangeTable::row(lines.back(), 18), atColumn(13, " 1 - Card no.?"));
    }
    EXPECT_EQ(table.state.hand, before.hand);
    EXPECT_EQ(table.state.layout, before.layout);
    EXPECT_EQ(table.state.exchangedThisTurn, 0);
  }
}

TEST(Buy, ARefusalLeavesNoPieceOfItsWordsBesideThePane) {
  struct Case {
    const char* what;
    const char* keys;
    int row;  // where the words of the refusal end
  };
  // Card numbers are asked from row 18 down, one row each, and the refusal follows them: three
  // cards put "No card" on row 21 and "Try again" on 22, ten put them on 28 and 29. In the last
  // case nine commons and a QA make 25, which selects a QA, the rank of a card in the offer.
  const Case cases[] = {
      {"\"Try again\" at column 1", "3\n1\n2\n11\n0\n", 22},
      {"\"Try again\" below the pane", "10\n1\n2\n3\n4\n5\n6\n7\n8\n9\n11\n0\n", 29},
      {"\"Not enough.  \" on the pane's rim", "10\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n0\n", 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table("BC RC TC OC GC YC BC RC TC OQ");
    table.test.screen.fillBox(6, 64, 350, 228, 10);
    table.test.type(c.keys);
    rules::buy(table.game());
    const auto lines = table.ofKind(WaitKind::Line);
    // The refusal as it stands before the pane is wiped, and the question asked again after.
    EXPECT_NE(ExchangeTable::row(table.ofKind(WaitKind::Pause).at(0), c.row).find("Try again"),
              std::string::npos);
    const platform::Framebuffer& after = table.screenAt(WaitKind::Line, lines.size() - 1);
    EXPECT_EQ(ExchangeTable::row(lines.back(), c.row), "");
    // The bounds are inclusive: x 0 to 5 by y 82 to 231 is 6 by 150 pixels left of the pane. The
    // next two checks cover the pane's lowest six rows and the three rows beneath it.
    EXPECT_EQ(pixelsOf(after, 0, 0, 82, 5, 231), 6 * 150);
    EXPECT_EQ(pixelsOf(after, 10, 6, 223, 350, 228), 345 * 6);
    EXPECT_EQ(pixelsOf(after, 0, 6, 229, 350, 231), 345 * 3);
  }
}

TEST(Buy, AComputerPlayersPurchaseShowsItsCardsInsideThePane) {
  ExchangeTable table("GC", "", 2);
  GameState& state = table.state;
  // Seven commons of player 2 (all but one of its own) buy a TR.
  const int n = 7;
  table.offerComputerMove({1, 2, 3, 4, 5, 6, 7});
  state.cardCount = n;
  // The total has to start at zero because readPurchaseCard adds each card to it: seven commons
  // make 7, the price of a TR.
  state.offeredTotal = 0;
  state.selectedCount = 0;
  for (int i = 1; i <= n; ++i) {
    rules::readPurchaseCard(table.game(), i);
  }
  EXPECT_EQ(state.offeredTotal, 7);
  table.test.type("x");
  EXPECT_EQ(rules::computerBuy(table.game()), Step::FinishExchange);
  EXPECT_EQ(state.hand[2][state.handCount[2]], card('Y', 'T'));
  const platform::Framebuffer& shown = table.screenAt(WaitKind::Pause);
  EXPECT_EQ(platform::readTextRows(shown)[11], atColumn(10, "Buying with"));
  // The seventh card (x = 354) lies beyond the pane's right edge and is not drawn.
  EXPECT_GT(pixelsOf(shown, cardAttribute(state.offeredCard[6]), 326, 87, 340, 97), 60);
  // Attributes 3 to 8 are the card colours, and x = 351 is the first column past the pane.
  for (int attribute = 3; attribute <= 8; ++attribute) {
    EXPECT_EQ(pixelsOf(shown, attribute, 351, 80, 399, 110), 0) << attribute;
  }
  EXPECT_EQ(conservationFault(state), "");
}

}  // namespace
}  // namespace zoret::testing
