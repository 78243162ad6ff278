#include "platform/hosts/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display/palette.h"
#include "game/questions.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/speech.h"
#include "platform/screen/rgb_image.h"
#include "platform/session/output_file.h"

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
        KeyCase{"F7 to F10 and F12 reach the game",
                {Key{'\0', '\x41'}, Key{'\0', '\x44'}, Key{'\0', '\x86'}},
                {Key{'\0', '\x41'}, Key{'\0', '\x44'}, Key{'\0', '\x86'}},
                -1,
                false},
        KeyCase{
            "F3 sets the pace and passes nothing", {kPaceKey, "p", kPaceKey}, {"p"}, -1, false}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

// One key pressed on the first, a middle and the last page of the help: the page it leaves.
struct PageKeyCase {
  const char* name;
  int page;
  Key key;
  int pageAfter;  // -1: closed
};

void PrintTo(const PageKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class HelpKeysByPage : public ::testing::TestWithParam<PageKeyCase> {};

TEST_P(HelpKeysByPage, TurnTheHelpOnOrBackOrCloseIt) {
  const PageKeyCase& c = GetParam();
  Overlay overlay(kThreePages);
  overlay.passesToGame(kHelpKey);
  for (int turn = 0; turn < c.page; ++turn) {
    overlay.passesToGame("x");
  }
  ASSERT_EQ(overlay.helpPage(), c.page);
  const auto generation = overlay.generation();
  EXPECT_FALSE(overlay.passesToGame(c.key));
  EXPECT_EQ(overlay.helpPage(), c.pageAfter);
  EXPECT_EQ(overlay.generation() != generation, c.pageAfter != c.page);
  EXPECT_FALSE(overlay.labelsShown());
}

const Key kF3{'\0', '\x3d'};
const Key kDownKey{'\0', '\x50'};

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpKeysByPage,
    ::testing::Values(PageKeyCase{"first page, Backspace stays", 0, kBackspaceKey, 0},
                      PageKeyCase{"first page, Page Up stays", 0, kPageUpKey, 0},
                      PageKeyCase{"first page, left arrow stays", 0, kLeftKey, 0},
                      PageKeyCase{"first page, Escape closes", 0, kEscapeKey, -1},
                      PageKeyCase{"first page, a letter turns on", 0, "q", 1},
                      PageKeyCase{"first page, Enter turns on", 0, "\r", 1},
                      PageKeyCase{"first page, F1 turns on", 0, kHelpKey, 1},
                      PageKeyCase{"first page, F2 turns on", 0, kColourLettersKey, 1},
                      PageKeyCase{"first page, F3 turns on", 0, kF3, 1},
                      PageKeyCase{"middle page, Backspace goes back", 1, kBackspaceKey, 0},
                      PageKeyCase{"middle page, Page Up goes back", 1, kPageUpKey, 0},
                      PageKeyCase{"middle page, left arrow goes back", 1, kLeftKey, 0},
                      PageKeyCase{"middle page, down arrow turns on", 1, kDownKey, 2},
                      PageKeyCase{"middle page, Escape closes", 1, kEscapeKey, -1},
                      PageKeyCase{"last page, Backspace goes back", 2, kBackspaceKey, 1},
                      PageKeyCase{"last page, left arrow goes back", 2, kLeftKey, 1},
                      PageKeyCase{"last page, a letter closes", 2, "x", -1},
                      PageKeyCase{"last page, Escape closes", 2, kEscapeKey, -1}),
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

WaitWords waitWords(std::vector<std::string> happened, std::vector<std::string> standing,
                    std::string hint, Question question) {
  WaitWords words;
  words.happened = std::move(happened);
  words.standing = std::move(standing);
  words.hint = std::move(hint);
  words.question = questionId(question);
  words.asked = "The game asks for an action.";
  return words;
}

const WaitWords kActionWords =
    waitWords({"Action:"}, {"YOUR CARDS shows your hand: 1 B CO.", "Target: 3 zorets."}, "Hint: p",
              Question::Action);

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
  EXPECT_EQ(overlay.takeSaid(), std::vector<std::string>{"The game asks for an action."});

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
  overlay.setWords(waitWords({"Try again"}, {}, "", Question::None));
  EXPECT_EQ(overlay.hintShown(), "Hint: p");
  overlay.setWords(waitWords({}, {}, "Hint: d", Question::Action));
  EXPECT_EQ(overlay.hintShown(), "Hint: d");
  const auto generation = overlay.generation();
  overlay.setWords(waitWords({"Which 2 cards?"}, {}, "Hint: 0", Question::TradeCards));
  EXPECT_EQ(overlay.hintShown(), "");
  EXPECT_GT(overlay.generation(), generation);

  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "Hint: 0");
  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "");
}

// At each prompt the first F5 says the hint even when its line is shown already, the second asks
// the advisor (without an answer it hides the line), the third hides it; F6 says the last lines
// again.
TEST(OverlayWords, F5ShowsTheHintThenTheAdviceThenHidesAndF6Repeats) {
  Overlay overlay;
  overlay.setWords(kActionWords);
  overlay.passesToGame(kHintKey);
  overlay.takeSaid();
  overlay.setWords(waitWords({"Try again"}, {}, "", Question::None));
  overlay.setWords(waitWords({"Action:"}, {}, "Hint: p", Question::Action));
  EXPECT_EQ(overlay.hintShown(), "Hint: p");
  overlay.takeSaid();
  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "Hint: p");
  EXPECT_EQ(overlay.takeSaid(), std::vector<std::string>{"Hint: p"});
  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "");
  EXPECT_TRUE(overlay.takeSaid().empty());

  WaitWords advised = waitWords({"Action:"}, {}, "Hint: p", Question::Action);
  int asked = 0;
  advised.advice = [&asked](const Weighing&) {
    ++asked;
    return std::string("Advice: t 1,2");
  };
  advised.advicePlayouts = 200;
  overlay.setWords(advised);
  overlay.takeSaid();
  overlay.passesToGame(kHintKey);
  EXPECT_FALSE(overlay.takeWeighing());
  overlay.passesToGame(kHintKey);
  // The second press only marks the weighing due: the host that shows the line runs it.
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(overlay.weighing());
  EXPECT_EQ(overlay.hintShown(), weighingMark(0));
  const auto weigh = overlay.takeWeighing();
  ASSERT_TRUE(weigh);
  EXPECT_FALSE(overlay.takeWeighing());
  overlay.weighingProgress(30);
  EXPECT_EQ(overlay.hintShown(), weighingMark(15));
  overlay.weighingProgress(110);
  EXPECT_EQ(overlay.hintShown(), weighingMark(55));
  overlay.weighed(weigh({}));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(overlay.weighing());
  EXPECT_EQ(overlay.hintShown(), "Advice: t 1,2");
  // The mark is said as the weighing begins and at each quarter, not at each step.
  EXPECT_EQ(overlay.takeSaid(), (std::vector<std::string>{"Hint: p", weighingMark(0),
                                                          weighingMark(55), "Advice: t 1,2"}));
  overlay.passesToGame(kHintKey);
  EXPECT_EQ(overlay.hintShown(), "");
  EXPECT_FALSE(overlay.passesToGame(kRepeatKey));
  EXPECT_EQ(overlay.takeSaid(), std::vector<std::string>{"Advice: t 1,2"});
}

// Any key during the weighing stops it, its mark goes, and the key is taken as usual; a page's
// Advice asks as the second F5 does, from the first press on.
TEST(OverlayWords, AKeyStopsTheWeighingAndIsTakenAsUsual) {
  WaitWords advised = waitWords({"Action:"}, {}, "Hint: p", Question::Action);
  advised.advice = [](const Weighing&) { return std::string("Advice: d"); };
  for (const Key& key : {Key("t"), kHintKey}) {
    Overlay overlay;
    overlay.setWords(advised);
    overlay.askAdvice();
    EXPECT_TRUE(overlay.weighing());
    EXPECT_EQ(overlay.passesToGame(key), key == "t");
    EXPECT_FALSE(overlay.weighing());
    EXPECT_FALSE(overlay.takeWeighing());
    // F5 there is the third press, which hides.
    EXPECT_EQ(overlay.hintShown(), "");
    overlay.weighed("Advice: d");
    EXPECT_EQ(overlay.hintShown(), "");
  }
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

TEST(OverlayPicture, ColourLettersAreWhiteInTheFontOrInTheSmallFace) {
  const Framebuffer screen = gameColouredScreen();
  const std::vector<ColourLabel> labels{{20, 30, 'B', LabelFace::Font},
                                        {60, 30, 'T', LabelFace::Small}};
  Overlay overlay;
  RgbImage hidden = screenToRgb(screen);
  overlay.compose(hidden, labels);
  EXPECT_EQ(hidden, screenToRgb(screen));  // not shown until F2

  overlay.passesToGame(kColourLettersKey);
  RgbImage shown = screenToRgb(screen);
  overlay.compose(shown, labels);
  // The font's B, and a T of three pixels across the top and a stem of four below its middle.
  RgbImage expected = screenToRgb(screen);
  drawOverlayText(expected, 20, 30, "B", 0xFFFFFF);
  for (int x = 60; x <= 62; ++x) {
    expected.at(x, 30) = 0xFFFFFF;
  }
  for (int y = 31; y <= 34; ++y) {
    expected.at(61, y) = 0xFFFFFF;
  }
  EXPECT_EQ(shown, expected);
  EXPECT_NE(shown, hidden);
}

TEST(OverlayPicture, HelpDiscsShowTheirColoursAndTheirMarksNoText) {
  const Framebuffer screen = gameColouredScreen();
  Overlay overlay(HelpPages{{std::string("Colours: ") + kHelpDiscMark + "3 B pink"}});
  overlay.passesToGame(kHelpKey);
  RgbImage picture;
  overlay.drawPicture(screen, {}, picture);
  // The disc takes the cells of its mark and digit, columns 9 and 10 of the first line.
  const int left = 24 + 8 * 9;
  const std::uint32_t pink = packRgb(screen.palette()[3]);
  int discPixels = 0;
  for (int y = 14; y < 22; ++y) {
    for (int x = left; x < left + 16; ++x) {
      discPixels += picture.at(x, y) == pink ? 1 : 0;
      EXPECT_NE(picture.at(x, y), 0xFFFFFFu) << x << "," << y;
    }
  }
  EXPECT_GT(discPixels, 90);
  // Without the screen's palette the disc is left out, and still no text stands in its place.
  RgbImage bare = screenToRgb(screen);
  overlay.compose(bare, {});
  for (int x = left; x < left + 16; ++x) {
    EXPECT_EQ(bare.at(x, 18), 0x000055u);
  }
  EXPECT_EQ(plainHelpLine(std::string("Colours: ") + kHelpDiscMark + "3 B pink"),
            "Colours:  B pink");
}

TEST(OverlayPicture, TheHelpsRowsStandApartAndTheFooterNamesTheBackKeys) {
  const Framebuffer screen = gameColouredScreen();
  Overlay overlay(HelpPages{{"XXXXXXXX", "XXXXXXXX"}, {"second"}});
  overlay.passesToGame(kHelpKey);
  RgbImage first;
  overlay.drawPicture(screen, {}, first);
  // A blank pixel row between the two lines of X.
  const auto rowHasText = [](const RgbImage& picture, int y) {
    for (int x = 24; x < 24 + 64; ++x) {
      if (picture.at(x, y) == 0xFFFFFFu) {
        return true;
      }
    }
    return false;
  };
  int blankRowsBetween = 0;
  for (int y = 14 + 7; y < 14 + kHelpLinePitch + 1; ++y) {
    blankRowsBetween += rowHasText(first, y) ? 0 : 1;
  }
  EXPECT_GE(blankRowsBetween, 2);
  // The first page has no page before it; the second names the keys that go back.
  RgbImage expectedFooter(first.width, first.height, 0x000055);
  drawOverlayText(expectedFooter, 24, 330, "Backspace, Page Up or the left arrow: the page before.",
                  0xAAAAAA);
  EXPECT_NE(first.at(24 + 1, 331), 0xAAAAAAu);
  overlay.passesToGame("x");
  RgbImage second;
  overlay.drawPicture(screen, {}, second);
  for (int x = 24; x < 24 + 8 * 20; ++x) {
    for (int y = 330; y < 338; ++y) {
      EXPECT_EQ(second.at(x, y), expectedFooter.at(x, y)) << x << "," << y;
    }
  }
}

TEST(HeadlessWindowKeys, F1AndItsPageTurnsNeverReachTheGame) {
  HeadlessHost host(KeyQueue::ofScript(std::string("\0;abx", 5) + std::string("\0<", 2) + "c"));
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
  HeadlessHost host(KeyQueue::ofScript(std::string("\0>x", 3) + std::string("\0?", 2) + "c"));
  std::ostringstream out;
  OutputLock lock;
  Speech speech(out, lock);
  host.speakTo(&speech);
  host.tellWords(kActionWords);
  EXPECT_EQ(host.takeKey(), std::optional<Key>("c"));
  EXPECT_FALSE(host.takeKey().has_value());
  EXPECT_EQ(out.str(),
            "Action:\nYOUR CARDS shows your hand: 1 B CO.\nTarget: 3 zorets.\nThe game asks for "
            "an action.\nHint: p\n");
}

// F3 goes round the paces, headless as in the window. The virtual time of the pauses is the
// game's own: it keeps to no pace, so F3 changes no clock reading and no game seeded from one.
TEST(HeadlessWindowKeys, F3SetsThePaceButNotThePausesVirtualTime) {
  Overlay overlay;
  EXPECT_EQ(overlay.pace(), Pace::AsMade);
  overlay.passesToGame(kPaceKey);
  EXPECT_EQ(overlay.pace(), Pace::Quick);
  overlay.passesToGame(kPaceKey);
  EXPECT_EQ(overlay.pace(), Pace::None);
  overlay.passesToGame(kPaceKey);
  EXPECT_EQ(overlay.pace(), Pace::AsMade);

  // F3 typed ahead is the window's, so it does not end the pause: it waits for the next key wait.
  HeadlessHost host(KeyQueue::ofScript(std::string("\0=", 2) + std::string("\0=", 2)), 100.0);
  host.pause(std::chrono::milliseconds{2000});
  EXPECT_EQ(host.pace(), Pace::AsMade);
  EXPECT_EQ(host.elapsed(), std::chrono::milliseconds{2000});
  host.beginWait(WaitKind::Key, QuestionId{});
  EXPECT_FALSE(host.takeKey().has_value());
  EXPECT_EQ(host.pace(), Pace::None);
  HeadlessHost plain(KeyQueue::ofScript(""), 100.0);
  plain.pause(std::chrono::milliseconds{2000});
  EXPECT_EQ(host.secondsSinceMidnight(), plain.secondsSinceMidnight());
}

// The question at the start holds every key, F1 and the game's keys alike, until one of its
// answers closes it; the answer is given once, and its lines are said as it opens.
TEST(Overlay, AQuestionTakesOnlyItsAnswers) {
  Overlay overlay(HelpPages{{"page"}});
  overlay.ask({"CARRY ON?", "Enter carries it on."}, {"\r", "n"});
  EXPECT_TRUE(overlay.holdsGame());
  EXPECT_EQ(overlay.takeSaid(), (std::vector<std::string>{"CARRY ON?", "Enter carries it on."}));
  for (const Key& key : {Key("y"), kHelpKey, kEscapeKey, Key("3")}) {
    EXPECT_FALSE(overlay.passesToGame(key));
    EXPECT_TRUE(overlay.asking());
    EXPECT_FALSE(overlay.helpOpen());
  }
  EXPECT_EQ(overlay.takeAnswer(), std::nullopt);
  EXPECT_FALSE(overlay.passesToGame("n"));
  EXPECT_FALSE(overlay.holdsGame());
  EXPECT_EQ(overlay.takeAnswer(), Key("n"));
  EXPECT_EQ(overlay.takeAnswer(), std::nullopt);
  EXPECT_TRUE(overlay.passesToGame("n"));
}

}  // namespace
}  // namespace zoret::platform
