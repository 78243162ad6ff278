#include "platform/screen/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display/palette.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/speech.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {
namespace {

const HelpPages kThreePages{{"FIRST PAGE", "line two"}, {"SECOND PAGE"}, {"THIRD PAGE"}};

// The keys that reach the game when these are typed.
std::vector<Key> keysForGame(Overlay& overlay, const std::vector<Key>& typed) {
  std::vector<Key> passed;
  for (const Key& key : typed) {
    if (overlay.passesToGame(key)) {
      passed.push_back(key);
    }
  }
  return passed;
}

struct KeyCase {
  const char* name;
  std::vector<Key> typed;
  std::vector<Key> passed;
  int pageAfter;  // -1: closed
  bool labelsAfter;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class OverlayKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OverlayKeys, TakeTheWindowKeysAndPassTheRest) {
  Overlay overlay(kThreePages);
  EXPECT_EQ(keysForGame(overlay, GetParam().typed), GetParam().passed);
  EXPECT_EQ(overlay.helpPage(), GetParam().pageAfter);
  EXPECT_EQ(overlay.helpOpen(), GetParam().pageAfter >= 0);
  EXPECT_EQ(overlay.labelsShown(), GetParam().labelsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayKeys,
    ::testing::Values(
        KeyCase{"plain keys pass", {"t", "\r", "3"}, {"t", "\r", "3"}, -1, false},
        KeyCase{"F1 opens the first page", {kHelpKey}, {}, 0, false},
        KeyCase{"any key turns the page", {kHelpKey, "x", "\r"}, {}, 2, false},
        KeyCase{"the last page's key closes and is swallowed",
                {kHelpKey, "x", "y", "z", "d"},
                {"d"},
                -1,
                false},
        KeyCase{"Escape closes at once", {kHelpKey, kEscapeKey, "d"}, {"d"}, -1, false},
        KeyCase{"F1 on an open page turns it", {kHelpKey, kHelpKey}, {}, 1, false},
        KeyCase{"F2 shows and hides the letters",
                {kColourLettersKey, "p", kColourLettersKey, kColourLettersKey},
                {"p"},
                -1,
                true},
        KeyCase{"F2 in the help turns the page", {kHelpKey, kColourLettersKey}, {}, 1, false},
        KeyCase{"F4 opens where things stand and the next key closes it unpassed",
                {kStandingKey, "x", "d"},
                {"d"},
                -1,
                false},
        KeyCase{"F4 in the help turns the page", {kHelpKey, kStandingKey}, {}, 1, false},
        KeyCase{"F5 is the window's even with no hint to show", {kHintKey, "d"}, {"d"}, -1, false},
        KeyCase{"F6 to F10 and F12 reach the game",
                {Key{'\0', '\x40'}, Key{'\0', '\x44'}, Key{'\0', '\x86'}},
                {Key{'\0', '\x40'}, Key{'\0', '\x44'}, Key{'\0', '\x86'}},
                -1,
                false}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST(Overlay, WithoutHelpPagesF1OpensNothingButStillStaysWithTheWindow) {
  Overlay overlay;
  EXPECT_FALSE(overlay.passesToGame(kHelpKey));
  EXPECT_FALSE(overlay.helpOpen());
  EXPECT_TRUE(overlay.passesToGame("x"));
}

TEST(Overlay, GenerationRisesWhenWhatItShowsChanges) {
  Overlay overlay(kThreePages);
  const auto before = overlay.generation();
  overlay.passesToGame("x");
  EXPECT_EQ(overlay.generation(), before);
  overlay.passesToGame(kColourLettersKey);
  EXPECT_GT(overlay.generation(), before);
}

const WaitWords kActionWords{{"Action:"},
                             {"YOUR CARDS shows your hand: 1 B CO.", "Target: 3 zorets."},
                             "Hint: p",
                             Question::Action};

// Each wait's words are said as they come, and each page and the hint as it is shown; where
// things stand is the page that F4 opens, of the wait begun last.
TEST(OverlayWords, SaysTheWordsOfEachWaitAndWhatIsShown) {
  Overlay overlay(kThreePages);
  overlay.setWords(kActionWords);
  EXPECT_EQ(overlay.takeSaid(), std::vector<std::string>{"Action:"});
  EXPECT_TRUE(overlay.takeSaid().empty());

  EXPECT_FALSE(overlay.passesToGame(kStandingKey));
  EXPECT_TRUE(overlay.standingOpen());
  EXPECT_TRUE(overlay.holdsGame());
  EXPECT_EQ(overlay.takeSaid(), kActionWords.standing);
  EXPECT_FALSE(overlay.passesToGame("t"));
  EXPECT_FALSE(overlay.holdsGame());

  EXPECT_FALSE(overlay.passesToGame(kHintKey));
  EXPECT_EQ(overlay.hintShown(), "Hint: p");
  EXPECT_FALSE(overlay.holdsGame());
  EXPECT_EQ(overlay.takeSaid(), std::vector<std::string>{"Hint: p"});

  overlay.passesToGame(kHelpKey);
  EXPECT_EQ(overlay.takeSaid(),
            (std::vector<std::string>{"FIRST PAGE", "line two", "Page 1 of 3."}));
  overlay.passesToGame(kEscapeKey);
  EXPECT_TRUE(overlay.takeSaid().empty());
}

// The hint line stays while the game asks the same question, a pause included, and goes by
// itself at another question; F5 hides it too.
TEST(OverlayWords, TheHintGoesWhenTheGameMovesOnToAnotherQuestion) {
  Overlay overlay;
  overlay.setWords(kActionWords);
  overlay.passesToGame(kHintKey);
  overlay.setWords({{"Try again"}, {}, "", Question::None});
  EXPECT_EQ(overlay.hintShown(), "Hint: p");
  overlay.setWords({{}, {}, "Hint: d", Question::Action});
  EXPECT_EQ(overlay.hintShown(), "Hint: d");
  const auto generation = overlay.generation();
  overlay.setWords({{"Which 2 cards?"}, {}, "Hint: 0", Question::TradeCards});
  EXPECT_EQ(overlay.hintShown(), "");
  EXPECT_GT(overlay.generation(), generation);

  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "Hint: 0");
  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "");
}

TEST(OverlayWords, LongLinesAreWrappedAtTheirBlanks) {
  EXPECT_EQ(wrappedLines("one two three four", 9),
            (std::vector<std::string>{"one two", "  three", "  four"}));
  EXPECT_EQ(wrappedLines("short", 9), std::vector<std::string>{"short"});
  EXPECT_EQ(wrappedLines("hand: 1 B CO, 2 R CO, 3 T BI", 16),
            (std::vector<std::string>{"hand: 1 B CO,", "  2 R CO, 3 T BI"}));
}

Framebuffer gameColouredScreen() {
  Framebuffer screen;
  display::setGamePalette(screen);
  screen.fillBox(0, 0, 639, 349, 10);
  screen.fillBox(100, 100, 131, 120, 3);  // a light card (B)
  screen.fillBox(200, 100, 231, 120, 8);  // a dark card (Y)
  return screen;
}

TEST(OverlayPicture, HelpPageIsDrawnOverTheScreenAndTheScreenStaysAsItWas) {
  const Framebuffer screen = gameColouredScreen();
  const std::vector<std::uint8_t> before(screen.pixels().begin(), screen.pixels().end());
  const auto generation = screen.generation();
  Overlay overlay(kThreePages);
  overlay.passesToGame(kHelpKey);

  RgbImage picture = screenToRgb(screen);
  overlay.compose(picture, {});
  // The framed panel in the PLAY pane's blue, and the first line's text in white on it.
  EXPECT_EQ(picture.at(12, 6), 0xFFFFFFu);
  EXPECT_EQ(picture.at(20, 200), 0x000055u);
  RgbImage expectedText(picture.width, picture.height, 0x000055);
  drawOverlayText(expectedText, 24, 14, "FIRST PAGE", 0xFFFFFF);
  int textPixels = 0;
  for (int y = 14; y < 22; ++y) {
    for (int x = 24; x < 24 + 80; ++x) {
      EXPECT_EQ(picture.at(x, y), expectedText.at(x, y)) << x << "," << y;
      textPixels += picture.at(x, y) == 0xFFFFFFu;
    }
  }
  EXPECT_GT(textPixels, 40);
  // Outside the panel the screen shows as it is.
  EXPECT_EQ(picture.at(2, 2), packRgb(screen.palette()[10]));

  EXPECT_TRUE(std::equal(before.begin(), before.end(), screen.pixels().begin()));
  EXPECT_EQ(screen.generation(), generation);

  // The second page replaces the first; closing leaves the screen's own picture.
  overlay.passesToGame("x");
  RgbImage second = screenToRgb(screen);
  overlay.compose(second, {});
  EXPECT_NE(second, picture);
  overlay.passesToGame(kEscapeKey);
  RgbImage closed = screenToRgb(screen);
  overlay.compose(closed, {});
  EXPECT_EQ(closed, screenToRgb(screen));
}

// The hint lies over the ACTION CODES row alone; where things stand is a page over the screen.
TEST(OverlayPicture, TheHintCoversTheActionCodesRowAndWhereThingsStandThePanel) {
  const Framebuffer screen = gameColouredScreen();
  Overlay overlay;
  overlay.setWords(kActionWords);
  overlay.passesToGame(kHintKey);
  RgbImage hinted = screenToRgb(screen);
  overlay.compose(hinted, {});
  const RgbImage plain = screenToRgb(screen);
  int changed = 0;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      if (hinted.at(x, y) != plain.at(x, y)) {
        ++changed;
        EXPECT_TRUE(y >= 327 && y <= 336) << x << "," << y;
      }
    }
  }
  EXPECT_GT(changed, 1000);
  RgbImage expectedText(plain.width, plain.height, 0x000000);
  drawOverlayText(expectedText, 16, 328, "Hint: p", 0xFFFF55);
  EXPECT_EQ(hinted.at(16 + 8 * 6 + 3, 330), expectedText.at(16 + 8 * 6 + 3, 330));

  overlay.passesToGame(kStandingKey);
  RgbImage standing = screenToRgb(screen);
  overlay.compose(standing, {});
  EXPECT_EQ(standing.at(12, 6), 0xFFFFFFu);
  EXPECT_EQ(standing.at(20, 200), 0x000055u);
  overlay.passesToGame("x");
  RgbImage closed = screenToRgb(screen);
  overlay.compose(closed, {});
  EXPECT_EQ(closed, hinted);
}

TEST(OverlayPicture, TheWindowsPictureAsksForLabelsOnlyWhileTheyAreShown) {
  const Framebuffer screen = gameColouredScreen();
  const std::vector<ColourLabel> labels{{112, 106, 'B'}};
  int asked = 0;
  const ColourLabelSource source = [&] {
    ++asked;
    return labels;
  };
  Overlay overlay;
  RgbImage picture;
  overlay.drawPicture(screen, source, picture);
  EXPECT_EQ(picture, screenToRgb(screen));
  EXPECT_EQ(asked, 0);

  overlay.passesToGame(kColourLettersKey);
  overlay.drawPicture(screen, source, picture);
  RgbImage expected = screenToRgb(screen);
  overlay.compose(expected, labels);
  EXPECT_EQ(picture, expected);
  EXPECT_NE(picture, screenToRgb(screen));
  EXPECT_EQ(asked, 1);
}

TEST(OverlayPicture, ColourLettersAreDarkOnLightCardsAndLightOnDarkOnes) {
  const Framebuffer screen = gameColouredScreen();
  const std::vector<ColourLabel> labels{{112, 106, 'B'}, {212, 106, 'Y'}};
  Overlay overlay;
  RgbImage hidden = screenToRgb(screen);
  overlay.compose(hidden, labels);
  EXPECT_EQ(hidden, screenToRgb(screen));  // not shown until F2

  overlay.passesToGame(kColourLettersKey);
  RgbImage shown = screenToRgb(screen);
  overlay.compose(shown, labels);
  const auto count = [&](int left, std::uint32_t colour) {
    int n = 0;
    for (int y = 106; y < 114; ++y) {
      for (int x = left; x < left + 8; ++x) {
        n += shown.at(x, y) == colour;
      }
    }
    return n;
  };
  // Black letter strokes on the light B card, white ones on the dark Y card, each with an
  // outline of the other colour.
  EXPECT_GT(count(112, 0x000000), 10);
  EXPECT_GT(count(112, 0xFFFFFF), 5);
  EXPECT_GT(count(212, 0xFFFFFF), 10);
  EXPECT_GT(count(212, 0x000000), 5);
  // Nothing is drawn away from the letters.
  EXPECT_EQ(shown.at(101, 101), hidden.at(101, 101));
  EXPECT_EQ(shown.at(300, 300), hidden.at(300, 300));
}

TEST(HeadlessWindowKeys, F1AndItsPageTurnsNeverReachTheGame) {
  HeadlessHost host(keysFromScript(std::string("\0;abx", 5) + std::string("\0<", 2) + "c"));
  host.setHelpPages(kThreePages);
  // F1 opens, "a" and "b" turn to the third page, "x" closes the help; F2 is the window's too.
  ASSERT_TRUE(host.keyWaiting());
  EXPECT_EQ(host.takeKey(), std::optional<Key>("c"));
  EXPECT_FALSE(host.takeKey().has_value());
  EXPECT_FALSE(host.overlay().helpOpen());
  EXPECT_TRUE(host.overlay().labelsShown());
}

// Headless as in the window, F4 takes the key after it, and F5 is taken; with speech, what the
// window would say is written a line at a time.
TEST(HeadlessWindowKeys, F4WithTheKeyThatClosesItAndF5NeverReachTheGame) {
  HeadlessHost host(keysFromScript(std::string("\0>x", 3) + std::string("\0?", 2) + "c"));
  std::ostringstream out;
  Speech speech(out);
  host.speakTo(&speech);
  host.tellWords(kActionWords);
  EXPECT_EQ(host.takeKey(), std::optional<Key>("c"));
  EXPECT_FALSE(host.takeKey().has_value());
  EXPECT_EQ(out.str(),
            "Action:\nYOUR CARDS shows your hand: 1 B CO.\nTarget: 3 zorets.\nHint: p\n");
}

}  // namespace
}  // namespace zoret::platform
