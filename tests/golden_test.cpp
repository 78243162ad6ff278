// Whole screens compared pixel by pixel with reviewed images in tests/fixtures. After a change
// that is meant to alter what the screen shows, regenerate them with
//   ZORET_UPDATE_GOLDEN=1 build/dev/tests/zoret_tests --gtest_filter='Golden*'
// and look at the new images before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/colour_labels.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "platform/hosts/overlay.h"
#include "platform/hosts/replay_host.h"
#include "platform/screen/png_writer.h"
#include "platform/session/recording.h"
#include "support/png_read.h"
#include "support/program_script.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// The screen at a wait, with what the game's screen map says of it.
struct Shown {
  platform::Framebuffer screen = platform::Framebuffer();
  platform::ScreenMap map;
};

// The screen as it stood at the start of the last wait of a run on `script`.
Shown screenAtLastWait(std::string_view script) {
  TestGame test;
  Shown last;
  test.host.setWaitObserver([&](platform::WaitKind) {
    last = {test.screen, display::screenMap(test.game)};
  });
  test.type(script);
  EXPECT_EQ(runScript(test), platform::kExitScriptUsedUp);
  return last;
}

void expectMatchesFixture(const platform::Framebuffer& screen, const std::string& name) {
  const std::filesystem::path fixture = std::filesystem::path(ZORET_FIXTURES) / name;
  if (std::getenv("ZORET_UPDATE_GOLDEN") != nullptr) {
    std::string error;
    ASSERT_TRUE(platform::writePng(screen, fixture, error)) << error;
    return;
  }
  const std::string bytes = readFile(fixture);
  const auto golden = decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(golden.has_value()) << "cannot read " << fixture;
  EXPECT_EQ(golden->palette,
            std::vector<platform::Rgb>(screen.palette().begin(), screen.palette().end()));
  ASSERT_EQ(golden->pixels.size(), screen.pixels().size());
  int differing = 0;
  int firstX = -1;
  int firstY = -1;
  for (std::size_t i = 0; i < golden->pixels.size(); ++i) {
    if (golden->pixels[i] != screen.pixels()[i]) {
      if (differing++ == 0) {
        firstX = static_cast<int>(i % platform::kScreenWidth);
        firstY = static_cast<int>(i / platform::kScreenWidth);
      }
    }
  }
  EXPECT_EQ(differing, 0) << name << ": first difference at (" << firstX << ", " << firstY << ")";
}

TEST(Golden, TitlePictureAndCredits) {
  // The first wait is the pause beside the credits.
  TestGame test;
  platform::Framebuffer first;
  bool seen = false;
  test.host.setWaitObserver([&](platform::WaitKind) {
    if (!seen) {
      first = test.screen;
      seen = true;
    }
  });
  runScript(test);
  ASSERT_TRUE(seen);
  expectMatchesFixture(first, "title.png");
}

TEST(Golden, FourPlayerDealWithSeed42) {
  // The blinking key wait after the deal.
  expectMatchesFixture(screenAtLastWait("4\ny\n42\n\n").screen, "deal-4-players-seed-42.png");
}

TEST(Golden, ThreePlayerTurnOfTheHuman) {
  // The "Action:" prompt of the human's first turn, with the hand in YOUR CARDS.
  const std::string seed = std::to_string(seedWhoseStarterIs(3, 1));
  expectMatchesFixture(screenAtLastWait("3\ny\n" + seed + "\n2\n ").screen, "turn-3-players.png");
}

// The screen at the first wait of a recorded session of the replay corpus that `pick` chooses,
// or at its last wait.
Shown screenOfSession(const std::string& name,
                      const std::function<bool(platform::WaitKind, Question)>& pick) {
  std::string error;
  const auto recording =
      platform::parseRecording(readFile(std::filesystem::path(ZORET_REPLAYS) / name), error);
  EXPECT_TRUE(recording.has_value()) << error;
  TestGame test;
  platform::ReplayHost replay(test.host, recording.value_or(platform::Recording{}),
                              platform::ReplayPace::Instant);
  platform::Console console(test.screen, replay);
  Game game(console);
  Shown chosen;
  bool found = false;
  test.host.setWaitObserver([&](platform::WaitKind kind) {
    if (!found) {
      chosen = {test.screen, display::screenMap(game)};
      found = pick(kind, questionOf(test.host.question()));
    }
  });
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd&) {
  }
  return chosen;
}

TEST(Golden, TheHumansWinAndTheOfferOfAnotherGame) {
  expectMatchesFixture(
      screenOfSession("human-wins.rec", [](platform::WaitKind, Question) { return false; }).screen,
      "human-wins.png");
}

TEST(Golden, AComputerPlayerPassesAndShowsItsHand) {
  // The only key wait without the blinking marker that asks for any key.
  expectMatchesFixture(screenOfSession("computer-passes.rec",
                                       [](platform::WaitKind kind, Question question) {
                                         return kind == platform::WaitKind::Key &&
                                                question == Question::AnyKey;
                                       })
                           .screen,
                       "computer-pass.png");
}

// The pane whose colour fills the point on the game screen, or -1 outside the panes.
int paneAttributeAt(int x, int y) {
  struct Pane {
    platform::ScreenArea area;
    int attribute;
  };
  static constexpr Pane kPanes[] = {{{356, 8, 632, 228}, display::kLayoutPaneAttribute},
                                    {{6, 8, 350, 53}, display::kHandPaneAttribute},
                                    {{6, 240, 632, 345}, display::kHoldingsPaneAttribute},
                                    {{6, 64, 350, 228}, display::kPlayPaneAttribute}};
  for (const Pane& pane : kPanes) {
    if (pane.area.contains(x, y)) {
      return pane.attribute;
    }
  }
  return -1;
}

// The colour letters composed over each golden screen, as F2 shows them, change only pixels of
// the pane colour beneath them: they cover no disc, symbol, number or text.
TEST(Golden, ColourLettersChangeOnlyThePaneBeneathThem) {
  struct Golden {
    const char* fixture;
    Shown shown;
  };
  const std::string seed = std::to_string(seedWhoseStarterIs(3, 1));
  const Golden goldens[] = {
      {"title.png", Shown{}},
      {"deal-4-players-seed-42.png", screenAtLastWait("4\ny\n42\n\n")},
      {"turn-3-players.png", screenAtLastWait("3\ny\n" + seed + "\n2\n ")},
      {"human-wins.png",
       screenOfSession("human-wins.rec", [](platform::WaitKind, Question) { return false; })},
      {"computer-pass.png", screenOfSession("computer-passes.rec",
                                            [](platform::WaitKind kind, Question question) {
                                              return kind == platform::WaitKind::Key &&
                                                     question == Question::AnyKey;
                                            })},
  };
  for (const Golden& golden : goldens) {
    SCOPED_TRACE(golden.fixture);
    const std::string bytes = readFile(std::filesystem::path(ZORET_FIXTURES) / golden.fixture);
    const auto png = decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->pixels.size(), golden.shown.screen.pixels().size());
    platform::Framebuffer screen;
    display::setGamePalette(screen);
    screen.drawPicture(0, 0, png->pixels, platform::kScreenWidth, platform::kScreenWidth);
    const std::vector<platform::ColourLabel> labels = display::colourLabels(golden.shown.map);
    EXPECT_EQ(labels.size(), golden.shown.map.cards.size());
    platform::Overlay overlay({}, true);
    platform::RgbImage plain = platform::screenToRgb(screen);
    platform::RgbImage lettered = plain;
    overlay.compose(lettered, labels);
    int changed = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        if (lettered.at(x, y) == plain.at(x, y)) {
          continue;
        }
        ++changed;
        const int pane = paneAttributeAt(x, y);
        ASSERT_TRUE(pane >= 0 && screen.pixel(x, y) == pane)
            << "(" << x << ", " << y << ") of attribute " << screen.pixel(x, y);
      }
    }
    // Each letter changes some pixels: none is hidden away.
    EXPECT_GE(changed, 5 * static_cast<int>(labels.size()));
    // The title has no cards; every game screen has its layout and its identities.
    EXPECT_EQ(labels.empty(), std::string(golden.fixture) == "title.png");
  }
}

}  // namespace
}  // namespace zoret::testing
