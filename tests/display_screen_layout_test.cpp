/*
 * Draws the fixed parts of the game screen for three or four players and checks them in two ways.
 * Text is read back from the pixels as rows of characters, while panes, discs and emblems are
 * sampled at chosen points. Character cells are 8 pixels square, so column n starts at x = 8 * (n
 * - 1), and the same holds for rows; many of the sampled points are cell edges found this way.
 * Each test draws on a fresh game.
 */
#include "display/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display/glyphs.h"
#include "platform/screen/text_readback.h"
#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countPixels;
using testing::TestGame;

// Both vectors count from 0 while players count from 1, so player p uses entry p - 1. The discs
// stand 75 pixels apart, from 248 for three players and from 210 for four.
struct LayoutCase {
  int players;
  std::vector<int> identities;  // playerColourNumber[1..players]
  std::vector<int> discX;
  int target;
};

const std::vector<LayoutCase> kCases{
    {3, {5, 1, 3}, {248, 323, 398}, 4},
    {4, {2, 4, 1, 3}, {210, 285, 360, 435}, 3},
};

// The player count, target and identities must be in the state before the drawing call, which
// takes them from there.
void drawFor(TestGame& t, const LayoutCase& c) {
  t.game.state.playerCount = c.players;
  t.game.state.targetZorets = c.target;
  for (int p = 1; p <= c.players; ++p) {
    t.game.state.playerColourNumber[p] = c.identities[static_cast<std::size_t>(p - 1)];
  }
  drawScreenLayout(t.game);
}

// The text on a row from a column, as many characters as expected.
std::string textAt(const TestGame& t, int row, int column, std::size_t length) {
  // Row and column count from 1 as on the screen. A row read back may be shorter than the column
  // asked for, and then the result is empty instead of substr throwing.
  const auto rows = platform::readTextRows(t.screen);
  const std::string& line = rows[static_cast<std::size_t>(row - 1)];
  const auto from = static_cast<std::size_t>(column - 1);
  return from < line.size() ? line.substr(from, length) : std::string();
}

TEST(ScreenLayout, PanesFillTheirRectangles) {
  TestGame t;
  drawFor(t, kCases[1]);
  struct Pane {
    int x1, y1, x2, y2, attribute;
  };
  for (const Pane& pane : {Pane{356, 8, 632, 228, 2}, Pane{6, 8, 350, 53, 11},
                           Pane{6, 64, 350, 228, 10}, Pane{6, 240, 632, 345, 12}}) {
    for (auto [x, y] : {std::pair{pane.x1, pane.y1},
                        {pane.x2, pane.y1},
                        {pane.x1, pane.y2},
                        {pane.x2, pane.y2}}) {
      EXPECT_EQ(t.pixel(x, y), pane.attribute) << x << "," << y;
    }
    // One pixel beyond each side must still be background, so a pane that is a pixel too large
    // fails as surely as one too small.
    EXPECT_EQ(t.pixel(pane.x1 - 1, pane.y1), 0);
    EXPECT_EQ(t.pixel(pane.x2 + 1, pane.y2), 0);
    EXPECT_EQ(t.pixel(pane.x1, pane.y1 - 1), 0);
    EXPECT_EQ(t.pixel(pane.x2, pane.y2 + 1), 0);
  }
  EXPECT_EQ(countPixels(t.screen, 0, 351, 8, 355, 228), 5 * 221);  // the strip between
}

TEST(ScreenLayout, TitlesAndHeadings) {
  TestGame t;
  drawFor(t, kCases[1]);
  EXPECT_EQ(textAt(t, 1, 59, 6), "LAYOUT");
  EXPECT_EQ(textAt(t, 1, 19, 10), "YOUR CARDS");
  EXPECT_EQ(textAt(t, 8, 22, 4), "PLAY");
  EXPECT_EQ(textAt(t, 30, 20, 17), "PLAYERS' HOLDINGS");
  EXPECT_EQ(textAt(t, 33, 3, 18), "BONUS COMBINATIONS");
  EXPECT_EQ(textAt(t, 33, 33, 19), "IDENTITIES & SCORES");
  EXPECT_EQ(textAt(t, 33, 68, 4), "DECK");
  EXPECT_EQ(textAt(t, 37, 66, 8), "DISCARDS");
  // The heading's grey strip ends with its text, at column 20.
  EXPECT_NE(t.pixel(8 * 20 - 1, 8 * 32), 12);
  // The heading has 18 characters from column 3, so its last cell is column 20, ending at x = 159;
  // x = 160 is already pane.
  EXPECT_EQ(t.pixel(8 * 20, 8 * 32), 12);
  EXPECT_EQ(t.game.text().textColor(), 13);
}

TEST(ScreenLayout, TargetLine) {
  for (int target : {3, 5}) {
    TestGame t;
    // Works on a copy, so the shared case keeps its own target for the other tests.
    LayoutCase c = kCases[0];
    c.target = target;
    drawFor(t, c);
    const auto rows = platform::readTextRows(t.screen);
    // The row read back ends at the digit in column 19; the blank cell after it leaves no
    // character, which is why its grey is checked by pixel.
    EXPECT_EQ(rows[37], "   ZORET TARGET - " + std::to_string(target));
    // The label's first blank and the number's last blank are grey cells: columns 3 and 20.
    EXPECT_EQ(t.pixel(16, 8 * 37), 0);
    EXPECT_EQ(t.pixel(15, 8 * 37), 12);
    EXPECT_EQ(t.pixel(8 * 20 - 1, 8 * 37), 0);
    EXPECT_EQ(t.pixel(8 * 20, 8 * 37), 12);
  }
}

TEST(ScreenLayout, ActionCodesRow) {
  TestGame t;
  drawFor(t, kCases[0]);
  const auto rows = platform::readTextRows(t.screen);
  EXPECT_EQ(rows[41],
            "  ACTION CODES:     T rade     B uy     L eap     D raw     F lip     P ass");
  // Between the codes the pane shows: the gaps are not printed.
  EXPECT_EQ(t.pixel(8 * 15, 8 * 41), 12);
  // "P ass" fills columns 71 to 75, so x = 600 is the first pixel after it, and the pane there
  // shows that the row is not padded.
  EXPECT_EQ(t.pixel(8 * 75, 8 * 41), 12);
}

TEST(ScreenLayout, IdentityDiscsCarryThePlayerNumbers) {
  for (const LayoutCase& c : kCases) {
    TestGame t;
    drawFor(t, c);
    // These are the disc positions of both player counts together, so a disc drawn at the other
    // count's place is caught too.
    for (int x : {210, 248, 285, 323, 360, 398, 435}) {
      const bool expected = std::find(c.discX.begin(), c.discX.end(), x) != c.discX.end();
      EXPECT_EQ(t.pixel(x + 1, 278) != 12, expected) << c.players << " players, x " << x;
    }
    for (int p = 1; p <= c.players; ++p) {
      const int x = c.discX[static_cast<std::size_t>(p - 1)];
      // Card colours begin at attribute 3, so an identity n has attribute n + 2: identity 5 of the
      // first player shows as 7.
      EXPECT_EQ(t.pixel(x + 1, 278), c.identities[static_cast<std::size_t>(p - 1)] + 2);
      EXPECT_EQ(t.pixel(x, 278), 12);
      // The black pixels on the disc are exactly the number p at (x + 5, 275).
      TestGame number;
      number.game.draw.drawX = x + 5;
      number.game.draw.drawY = 275;
      number.game.draw.drawColor = 2;
      drawNumberGlyph(number.game, p);
      for (int y = 272; y < 285; ++y) {
        EXPECT_EQ(testing::rowRuns(t.screen, x, y, 20, 2),
                  testing::rowRuns(number.screen, x, y, 20, 2))
            << "player " << p << " row " << y;
      }
      // Ensures there are black pixels at all, since two empty pictures would also have equal
      // rows.
      EXPECT_GT(countPixels(t.screen, 2, x, 272, x + 19, 285), 0);
    }
  }
}

TEST(ScreenLayout, BonusEmblemsPairTheColours) {
  TestGame t;
  drawFor(t, kCases[0]);
  // Disc colour on the left, curve colour on the right: R with B, O with T, Y with G.
  const std::array<std::array<int, 3>, 3> emblems{{{25, 4, 3}, {70, 6, 5}, {115, 8, 7}}};
  // The curve is sampled at the far right and again nine rows higher near the middle, so it must
  // reach over the top as well as down the side.
  for (const auto& [x, disc, curve] : emblems) {
    EXPECT_EQ(t.pixel(x + 1, 267 + 11), disc) << x;
    EXPECT_EQ(t.pixel(x + 32, 267 + 11), curve) << x;
    EXPECT_EQ(t.pixel(x + 18, 267 + 2), curve) << x;
  }
}

}  // namespace
}  // namespace zoret::display
