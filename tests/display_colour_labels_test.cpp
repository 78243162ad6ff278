#include "display/colour_labels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/hand_pane.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "display/title_picture.h"
#include "flow/program.h"
#include "game/card.h"
#include "platform/screen/overlay_picture.h"
#include "rules/deal.h"
#include "support/human_player.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using platform::CardPlace;
using platform::ColourLabel;
using platform::LabelFace;
using testing::TestGame;

TEST(ColourLabels, StandBesideEachKindOfCardPicture) {
  struct Case {
    CardPlace place;
    platform::ScreenArea box;
    ColourLabel label;
  };
  const Case cases[] = {
      // A small card's letter in the gap at its upper right; a large card's and an identity
      // disc's beside it in the font.
      {CardPlace::HandSlot, {11, 13, 26, 23}, {28, 11, 'G', LabelFace::Small}},
      {CardPlace::PlayPane, {251, 181, 266, 191}, {268, 179, 'G', LabelFace::Small}},
      {CardPlace::PickedUp, {229, 150, 244, 160}, {246, 148, 'G', LabelFace::Small}},
      {CardPlace::Layout, {401, 26, 432, 45}, {434, 32, 'G', LabelFace::Font}},
      {CardPlace::Identity, {211, 273, 226, 283}, {229, 274, 'G', LabelFace::Font}},
  };
  for (const Case& c : cases) {
    platform::ScreenMap map;
    map.cards.push_back({c.box, "GC 1c", c.place, 1});
    EXPECT_EQ(colourLabels(map), std::vector<ColourLabel>{c.label}) << static_cast<int>(c.place);
  }
}

TEST(ColourLabels, NoneOnTheTitleOrTheSetUpScreen) {
  TestGame t;
  drawTitlePicture(t.game);
  EXPECT_TRUE(colourLabels(t.game).empty());
  t.screen.clear(0);
  EXPECT_TRUE(colourLabels(t.game).empty());
}

// The pane whose colour fills the point on the game screen, or -1 outside the panes.
int paneAttributeAt(int x, int y) {
  struct Pane {
    platform::ScreenArea area;
    int attribute;
  };
  static constexpr Pane kPanes[] = {{{356, 8, 632, 228}, kLayoutPaneAttribute},
                                    {{6, 8, 350, 53}, kHandPaneAttribute},
                                    {{6, 240, 632, 345}, kHoldingsPaneAttribute},
                                    {{6, 64, 350, 228}, kPlayPaneAttribute}};
  for (const Pane& pane : kPanes) {
    if (pane.area.contains(x, y)) {
      return pane.attribute;
    }
  }
  return -1;
}

// Every pixel of each letter's cell shows its pane's own colour: the letter covers nothing that
// the game drew.
void expectOnBarePane(const platform::Framebuffer& screen, const std::vector<ColourLabel>& labels,
                      const std::string& where) {
  for (const ColourLabel& label : labels) {
    const bool small = label.face == LabelFace::Small;
    const int width = small ? platform::kSmallFaceWidth : 8;
    const int height = small ? platform::kSmallFaceHeight : 8;
    for (int y = label.y; y < label.y + height; ++y) {
      for (int x = label.x; x < label.x + width; ++x) {
        const int pane = paneAttributeAt(x, y);
        ASSERT_TRUE(pane >= 0 && screen.pixel(x, y) == pane)
            << where << ": the letter " << label.letter << " at (" << label.x << ", " << label.y
            << ") covers (" << x << ", " << y << ") of attribute " << screen.pixel(x, y);
      }
    }
  }
}

// Whole games of the plain test player against the computer players, drawn: at every wait each
// card picture the screen shows has its letter, in the card's colour letter, on the bare pane.
TEST(ColourLabels, InWholeGamesEveryCardHasItsLetterAndNoLetterCoversAnything) {
  std::map<CardPlace, int> seen;
  int computerHandsShown = 0;
  for (const std::pair<int, int>& game : {std::pair{3, 2}, std::pair{4, 3}, std::pair{4, 7}}) {
    const int players = game.first;
    const int seed = game.second;
    TestGame test;
    int waits = 0;
    testing::HumanPlayer human(test, players, seed, [&](platform::WaitKind) {
      const platform::ScreenMap map = screenMap(test.game);
      const std::vector<ColourLabel> labels = colourLabels(map);
      ASSERT_EQ(labels.size(), map.cards.size());
      for (std::size_t i = 0; i < labels.size(); ++i) {
        ASSERT_EQ(labels[i].letter, map.cards[i].card.front());
        ++seen[map.cards[i].place];
        computerHandsShown +=
            map.cards[i].place == CardPlace::HandSlot && map.cards[i].player != 1 ? 1 : 0;
      }
      expectOnBarePane(test.screen, labels,
                       std::to_string(players) + " players, seed " + std::to_string(seed) +
                           ", wait " + std::to_string(waits++));
    });
    try {
      flow::runProgram(test.game);
    } catch (const platform::ProgramEnd&) {
    }
    ASSERT_FALSE(HasFatalFailure());
  }
  for (const CardPlace place : {CardPlace::HandSlot, CardPlace::Layout, CardPlace::Identity,
                                CardPlace::PlayPane, CardPlace::PickedUp}) {
    EXPECT_GT(seen[place], 0) << static_cast<int>(place);
  }
  EXPECT_GT(computerHandsShown, 0);
}

// A hand of every rank and colour, the widest symbols included: each letter stands clear of its
// card, its number and its neighbours.
TEST(ColourLabels, AHandOfEveryRankKeepsItsLettersClear) {
  TestGame t;
  t.game.state.resetForNewGame();
  t.game.state.playerCount = 4;
  t.game.state.targetZorets = 3;
  t.game.random.seed(17);
  t.type("x");
  rules::deal(t.game);
  GameState& s = t.game.state;
  const std::vector<CardCode> hand{
      makeCardCode('B', "CO", 1),  makeCardCode('R', "BI", 3),  makeCardCode('T', "TR", 7),
      makeCardCode('O', "QA", 16), makeCardCode('G', "VI", 36), makeCardCode('Y', "CO", 1),
      makeCardCode('Y', "VI", 36), makeCardCode('B', "QA", 16), makeCardCode('R', "TR", 7),
      makeCardCode('T', "BI", 3),  makeCardCode('O', "VI", 36), makeCardCode('G', "QA", 16)};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    s.hand[1][static_cast<int>(i) + 1] = hand[i];
  }
  s.handCount[1] = static_cast<int>(hand.size());
  s.shownHandPlayer = 1;
  redrawHandPane(t.game);
  const std::vector<ColourLabel> labels = colourLabels(t.game);
  std::string handLetters;
  for (const ColourLabel& label : labels) {
    if (label.x < 350 && label.y < 53) {
      handLetters += label.letter;
    }
  }
  EXPECT_EQ(handLetters, "BRTOGYYBRTOG");
  expectOnBarePane(t.screen, labels, "the hand of every rank");
}

}  // namespace
}  // namespace zoret::display
