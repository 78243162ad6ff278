#include "display/colour_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/cards.h"
#include "display/hand_pane.h"
#include "display/title_picture.h"
#include "game/card.h"
#include "rules/deal.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using platform::ColourLabel;
using testing::TestGame;

void dealWith(TestGame& t, int players, float seed) {
  t.game.state.resetForNewGame();
  t.game.state.playerCount = players;
  t.game.state.targetZorets = 7 - players;
  t.game.random.seed(seed);
  t.type("x");
  rules::deal(t.game);
}

// The letters whose cells start within the rectangle (left, top)-(right, bottom).
std::vector<char> lettersIn(const std::vector<ColourLabel>& labels, int left, int top, int right,
                            int bottom) {
  std::vector<char> letters;
  for (const ColourLabel& label : labels) {
    if (label.x >= left && label.x <= right && label.y >= top && label.y <= bottom) {
      letters.push_back(label.letter);
    }
  }
  return letters;
}

class ColourLabelsForPlayers : public ::testing::TestWithParam<int> {};

TEST_P(ColourLabelsForPlayers, NameEveryCardOfTheHandTheLayoutAndTheIdentities) {
  TestGame t;
  dealWith(t, GetParam(), 17);
  GameState& s = t.game.state;
  // A hand with every rank: the letters do not depend on the symbol drawn on the disc.
  const std::vector<CardCode> hand{makeCardCode('B', "CO", 1),  makeCardCode('R', "BI", 3),
                                   makeCardCode('T', "TR", 7),  makeCardCode('O', "QA", 16),
                                   makeCardCode('G', "VI", 36), makeCardCode('Y', "CO", 1),
                                   makeCardCode('Y', "VI", 36)};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    s.hand[1][static_cast<int>(i) + 1] = hand[i];
  }
  s.handCount[1] = static_cast<int>(hand.size());
  s.shownHandPlayer = 1;
  redrawHandPane(t.game);
  // One layout slot emptied, as an exchange leaves it.
  s.layout[2][6] = "";
  t.game.draw.drawX = s.slotX[2][6];
  t.game.draw.drawY = s.slotY[2][6];
  t.game.draw.drawColor = 2;
  drawLargeDisc(t.game);

  const std::vector<ColourLabel> labels = colourLabels(t.game);

  EXPECT_EQ(lettersIn(labels, 6, 8, 350, 53),
            (std::vector<char>{'B', 'R', 'T', 'O', 'G', 'Y', 'Y'}));
  for (std::size_t i = 0; i < hand.size(); ++i) {
    // On the card's disc, within the pane.
    const int cardX = 29 * (static_cast<int>(i) + 1) - 19;
    EXPECT_GE(labels[i].x, cardX);
    EXPECT_LE(labels[i].x + 7, cardX + 16);
  }

  std::vector<char> layout;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= kColumnCount; ++c) {
      const auto at = std::find_if(labels.begin(), labels.end(), [&](const ColourLabel& label) {
        return label.x > s.slotX[c][r] && label.x + 7 < s.slotX[c][r] + 33 &&
               label.y > s.slotY[c][r] && label.y + 7 < s.slotY[c][r] + 22;
      });
      if (s.layout[c][r].empty()) {
        EXPECT_EQ(at, labels.end()) << c << "," << r;
      } else {
        ASSERT_NE(at, labels.end()) << c << "," << r;
        EXPECT_EQ(at->letter, s.layout[c][r][0]) << c << "," << r;
      }
    }
  }

  std::vector<char> identities;
  for (int p = 1; p <= s.playerCount; ++p) {
    identities.push_back(s.playerColour[p][0]);
  }
  EXPECT_EQ(lettersIn(labels, 6, 260, 632, 290), identities);
}

INSTANTIATE_TEST_SUITE_P(Players, ColourLabelsForPlayers, ::testing::Values(3, 4));

TEST(ColourLabels, NoneOnTheTitleOrTheSetUpScreen) {
  TestGame t;
  drawTitlePicture(t.game);
  EXPECT_TRUE(colourLabels(t.game).empty());
  t.screen.clear(0);
  EXPECT_TRUE(colourLabels(t.game).empty());
}

}  // namespace
}  // namespace zoret::display
