/*
 * Checks the map of what the game screen currently shows: card pictures with their places and
 * boxes, the action codes and the play pane. The tests bring a game to some state by dealing,
 * trading, drawing a card or calling the drawing routines directly, then compare the map, or the
 * records in game.shown, with the game state and with exact pixel boxes. Prompts that exist only
 * while a rule waits for a key are caught by a wait observer, which has to be set before the rule
 * runs. Boxes include both their end pixels.
 */
#include "display/screen_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "display/cards.h"
#include "display/hand_pane.h"
#include "display/play_pane.h"
#include "display/screen_layout.h"
#include "display/title_picture.h"
#include "rules/deal.h"
#include "rules/draw_flip_pass.h"
#include "rules/trade.h"
#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::CardPicture;
using platform::CardPlace;
using platform::ScreenArea;
using platform::ScreenMap;

// Keeps the map's own order, which the callers rely on when they take entry i - 1 as the picture
// with number i.
std::vector<CardPicture> picturesAt(const ScreenMap& map, CardPlace place) {
  std::vector<CardPicture> found;
  std::copy_if(map.cards.begin(), map.cards.end(), std::back_inserter(found),
               [&](const CardPicture& picture) { return picture.place == place; });
  return found;
}

// The player count and target are set after the reset and before the deal, and the seed makes the
// deal repeatable. The target is 4 with three players and 3 with four. The key is queued
// beforehand so that a wait during the deal finds it.
void dealWith(TestGame& t, int players, float seed) {
  t.game.state.resetForNewGame();
  t.game.state.playerCount = players;
  t.game.state.targetZorets = 7 - players;
  t.game.random.seed(seed);
  t.type("x");
  rules::deal(t.game);
}

class ScreenMapForPlayers : public ::testing::TestWithParam<int> {};

TEST_P(ScreenMapForPlayers, TheDealtScreenShowsItsCardsAndItsActionCodes) {
  TestGame t;
  dealWith(t, GetParam(), 17);
  GameState& s = t.game.state;
  // The hand pane has to be redrawn after the shown player changes, as the map is expected to
  // report what was drawn.
  s.shownHandPlayer = 1;
  display::redrawHandPane(t.game);
  const ScreenMap map = display::screenMap(t.game);

  const auto hand = picturesAt(map, CardPlace::HandSlot);
  // The count is asserted, not just expected, because the loop below indexes the pictures by hand
  // position.
  ASSERT_EQ(static_cast<int>(hand.size()), s.handCount[1]);
  for (int i = 1; i <= s.handCount[1]; ++i) {
    const CardPicture& picture = hand[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(picture.number, i);
    EXPECT_EQ(picture.player, 1);
    EXPECT_EQ(picture.card, std::string(s.hand[1][i]));
    // Slots are 29 pixels apart and a picture is 16 by 11: slot 1 spans x 11 to 26 and slot 2
    // starts at 40.
    EXPECT_EQ(picture.box, (ScreenArea{29 * i - 18, 13, 29 * i - 3, 23}));
  }

  const auto layout = picturesAt(map, CardPlace::Layout);
  ASSERT_EQ(layout.size(), 24u);
  for (const CardPicture& picture : layout) {
    const int c = picture.number;
    const int r = picture.row;
    EXPECT_EQ(picture.card, std::string(s.layout[c][r])) << c << "," << r;
    // A layout picture is 32 by 20 pixels, set in from its slot's corner by 1 across and 2 down.
    EXPECT_EQ(picture.box, (ScreenArea{s.slotX[c][r] + 1, s.slotY[c][r] + 2, s.slotX[c][r] + 32,
                                       s.slotY[c][r] + 21}));
  }

  const auto identities = picturesAt(map, CardPlace::Identity);
  ASSERT_EQ(static_cast<int>(identities.size()), s.playerCount);
  // The row starts further right with three players: left edges are 249, 324 and 399, against 211,
  // 286, 361 and 436 with four.
  const int firstX = s.playerCount == 3 ? 248 : 210;
  for (int p = 1; p <= s.playerCount; ++p) {
    const CardPicture& picture = identities[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(picture.number, p);
    EXPECT_EQ(picture.card, s.playerColour[p]);
    EXPECT_EQ(picture.box.left, firstX + 75 * (p - 1) + 1);
  }
  EXPECT_TRUE(picturesAt(map, CardPlace::PlayPane).empty());

  // "T rade" from column 21 of row 42, and so on, five blanks apart.
  const std::vector<platform::ActionCodeBox> codes{
      {{160, 328, 207, 335}, 't'}, {{248, 328, 279, 335}, 'b'}, {{320, 328, 359, 335}, 'l'},
      {{400, 328, 439, 335}, 'd'}, {{480, 328, 519, 335}, 'f'}, {{560, 328, 599, 335}, 'p'}};
  // Text cells are 8 pixels wide here, so column 21 starts at x = 160. The six characters of the
  // first code end at 207, and five blanks put the next at 248. The comparison also fixes the
  // order of the codes.
  EXPECT_EQ(map.actionCodes, codes);
  EXPECT_EQ(map.playPane, (ScreenArea{6, 64, 350, 228}));
}

INSTANTIATE_TEST_SUITE_P(Players, ScreenMapForPlayers, ::testing::Values(3, 4));

TEST(ScreenMap, AComputerPlayersHandIsShownAsItsOwnAndAnEmptiedSlotIsGone) {
  TestGame t;
  dealWith(t, 4, 5);
  GameState& s = t.game.state;
  s.shownHandPlayer = 3;
  display::redrawHandPane(t.game);
  // Both sides of an emptied slot are set up: the state loses its card, and a disc is drawn at the
  // slot's corner, using the position and colour put in game.draw first.
  s.layout[2][6] = "";
  t.game.draw.drawX = s.slotX[2][6];
  t.game.draw.drawY = s.slotY[2][6];
  t.game.draw.drawColor = 2;
  display::drawLargeDisc(t.game);

  const ScreenMap map = display::screenMap(t.game);
  const auto hand = picturesAt(map, CardPlace::HandSlot);
  ASSERT_EQ(static_cast<int>(hand.size()), s.handCount[3]);
  EXPECT_TRUE(std::all_of(hand.begin(), hand.end(),
                          [](const CardPicture& picture) { return picture.player == 3; }));
  const auto layout = picturesAt(map, CardPlace::Layout);
  EXPECT_EQ(layout.size(), 23u);
  EXPECT_TRUE(std::none_of(layout.begin(), layout.end(), [](const CardPicture& picture) {
    return picture.number == 2 && picture.row == 6;
  }));
}

// The PLAY-pane pictures of the first order prompt of a trade of these cards, typed "1,2".
std::optional<ScreenMap> mapAtFirstOrder(ExchangeTable& table, std::string_view keys) {
  display::drawScreenLayout(table.game());
  table.state.shownHandPlayer = 1;
  display::redrawHandPane(table.game());
  std::optional<ScreenMap> map;
  table.test.host.setWaitObserver([&](platform::WaitKind) {
    // Only the first wait on the order question is kept, so later waits can't replace the map. The
    // result stays empty if that prompt never comes, which the caller asserts against.
    if (!map && questionOf(table.test.host.question()) == Question::Order) {
      map = display::screenMap(table.game());
    }
  });
  table.test.type(keys);
  rules::trade(table.game());
  return map;
}

TEST(ScreenMap, TheOrderPromptShowsItsPositionsWhosePicturesAreWhole) {
  ExchangeTable table("RB TB GC");
  const auto map = mapAtFirstOrder(table, "1,2\n12");
  ASSERT_TRUE(map.has_value());
  const auto shown = picturesAt(*map, CardPlace::PlayPane);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].number, 1);
  EXPECT_EQ(shown[0].card, std::string(card('R', 'B')));
  // Position 1 is drawn at x = 29 * 1 + 221 = 250 and y = 180, and a small card's box starts one
  // pixel in from there.
  EXPECT_EQ(shown[0].box, (ScreenArea{251, 181, 266, 191}));
  EXPECT_EQ(shown[1].number, 2);
  EXPECT_EQ(shown[1].card, std::string(card('T', 'B')));
  // Once the trade is over, the pane is cleared and the pictures are gone with it.
  display::clearPlayPane(table.game());
  EXPECT_TRUE(picturesAt(display::screenMap(table.game()), CardPlace::PlayPane).empty());
}

TEST(ScreenMap, APictureCutOffAtThePanesEdgeIsNotShown) {
  // Positions 4 and 5 of an order prompt: the first is cut off at the pane's right edge, the
  // second lies wholly beyond it.
  ExchangeTable table("GC");
  display::drawScreenLayout(table.game());
  {
    const display::PlayPaneClip clip(table.game());
    // The pane ends at x = 350. Position 3 spans 309 to 324 and is whole, position 4 would span
    // 338 to 353, and position 5 starts at 367.
    for (int i = 3; i <= 5; ++i) {
      display::drawSmallCardOfKind(table.game(), "RB", 29 * i + 221, 180, CardPlace::PlayPane, i);
    }
  }
  const auto shown = picturesAt(display::screenMap(table.game()), CardPlace::PlayPane);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].number, 3);
  EXPECT_EQ(shown[0].card, std::string(card('R', 'B')));
}

// What the screen no longer shows is forgotten: a picture drawn over another takes its place,
// and a refilled area forgets the pictures wholly inside it, but not one it only cuts into.
TEST(ScreenMap, APictureDrawnOverOrRefilledIsForgotten) {
  ExchangeTable table("GC");
  Game& game = table.game();
  display::drawScreenLayout(game);
  {
    const display::PlayPaneClip clip(game);
    display::drawSmallCardOfKind(game, "RB", 100, 100, CardPlace::PlayPane, 1);
    // This box, 109 to 124 by 105 to 115, overlaps the first one's 101 to 116 by 101 to 111, so
    // picture 1 is dropped. Picture 3, from x = 201, touches neither.
    display::drawSmallCardOfKind(game, "TB", 108, 104, CardPlace::PlayPane, 2);
    display::drawSmallCardOfKind(game, "OB", 200, 100, CardPlace::PlayPane, 3);
  }
  const auto shown = picturesAt(display::screenMap(game), CardPlace::PlayPane);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].number, 2);
  EXPECT_EQ(shown[1].number, 3);
  // Picture 3 spans x 201 to 216, so an area starting at 210 only cuts it, while the one starting
  // at 190 holds it whole. Picture 2 lies left of both.
  display::forgetCardsIn(game, ScreenArea{210, 90, 230, 120});
  EXPECT_EQ(game.shown.play.size(), 2u);
  display::forgetCardsIn(game, ScreenArea{190, 90, 230, 120});
  ASSERT_EQ(game.shown.play.size(), 1u);
  EXPECT_EQ(game.shown.play[0].number, 2);
}

TEST(ScreenMap, TheCardDrawnFromTheDeckIsShownPickedUp) {
  ExchangeTable table("GC", "OC TC");
  display::drawScreenLayout(table.game());
  std::optional<ScreenMap> map;
  table.test.host.setWaitObserver([&](platform::WaitKind) {
    // The map is taken at the first wait during the draw, while the card is still held up.
    if (!map) {
      map = display::screenMap(table.game());
    }
  });
  rules::draw(table.game());
  ASSERT_TRUE(map.has_value());
  const auto picked = picturesAt(*map, CardPlace::PickedUp);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].card, std::string(card('O', 'C')));
  EXPECT_EQ(picked[0].box, (ScreenArea{226, 150, 241, 160}));
}

TEST(ScreenMap, NothingOffTheGameScreenAndNothingNotedWithoutDrawing) {
  TestGame t;
  dealWith(t, 4, 9);
  // The next game's set-up questions on a cleared screen, and the title picture.
  t.game.text().clearScreen();
  // The state still holds the dealt cards, so an empty map shows that the state alone doesn't put
  // a picture on it.
  EXPECT_EQ(display::screenMap(t.game), ScreenMap{});
  display::drawTitlePicture(t.game);
  EXPECT_EQ(display::screenMap(t.game), ScreenMap{});

  // A game made on a screen that draws nothing, as a simulation's is.
  platform::Framebuffer screen(platform::Drawing::Off);
  platform::HeadlessHost host(platform::KeyQueue::ofScript("x"));
  platform::Console console(screen, host);
  Game undrawn(console);
  undrawn.state.fillConstantTables();
  // The same player count, target and seed as the deal above, so drawing being off is what sets
  // this game apart.
  undrawn.state.resetForNewGame();
  undrawn.state.playerCount = 4;
  undrawn.state.targetZorets = 3;
  undrawn.random.seed(9);
  rules::deal(undrawn);
  undrawn.state.shownHandPlayer = 1;
  display::redrawHandPane(undrawn);
  // The records are read directly here, to show that the drawing routines noted nothing even
  // though a hand was dealt and chosen for showing.
  EXPECT_EQ(undrawn.shown.handShown, 0);
  EXPECT_EQ(undrawn.shown.identities, 0);
  EXPECT_TRUE(undrawn.shown.actionCodes.empty());
  EXPECT_EQ(undrawn.shown.layout[1][1], CardCode());
}

}  // namespace
}  // namespace zoret::testing
