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

#include "platform/hosts/replay_host.h"
#include "platform/screen/png_writer.h"
#include "platform/session/recording.h"
#include "support/png_read.h"
#include "support/program_script.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// The screen as it stood at the start of the last wait of a run on `script`.
platform::Framebuffer screenAtLastWait(std::string_view script) {
  TestGame test;
  platform::Framebuffer last;
  test.host.setWaitObserver([&](platform::WaitKind) { last = test.screen; });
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
  expectMatchesFixture(screenAtLastWait("4\ny\n42\n\n"), "deal-4-players-seed-42.png");
}

TEST(Golden, ThreePlayerTurnOfTheHuman) {
  // The "Action:" prompt of the human's first turn, with the hand in YOUR CARDS.
  const std::string seed = std::to_string(seedWhoseStarterIs(3, 1));
  expectMatchesFixture(screenAtLastWait("3\ny\n" + seed + "\n2\n "), "turn-3-players.png");
}

// The screen at the first wait of a recorded session of the replay corpus that `pick` chooses,
// or at its last wait.
platform::Framebuffer screenOfSession(
    const std::string& name,
    const std::function<bool(platform::WaitKind, platform::Question)>& pick) {
  std::string error;
  const auto recording =
      platform::parseRecording(readFile(std::filesystem::path(ZORET_REPLAYS) / name), error);
  EXPECT_TRUE(recording.has_value()) << error;
  TestGame test;
  platform::ReplayHost replay(test.host, recording.value_or(platform::Recording{}),
                              platform::ReplayPace::Instant);
  platform::Console console(test.screen, replay);
  Game game(console);
  platform::Framebuffer chosen;
  bool found = false;
  test.host.setWaitObserver([&](platform::WaitKind kind) {
    if (!found) {
      chosen = test.screen;
      found = pick(kind, test.host.question());
    }
  });
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd&) {
  }
  return chosen;
}

TEST(Golden, TheHumansWinAndTheOfferOfAnotherGame) {
  expectMatchesFixture(screenOfSession("human-wins.rec", [](platform::WaitKind,
                                                            platform::Question) { return false; }),
                       "human-wins.png");
}

TEST(Golden, AComputerPlayerPassesAndShowsItsHand) {
  // The only key wait without the blinking marker that asks for any key.
  expectMatchesFixture(screenOfSession("computer-passes.rec",
                                       [](platform::WaitKind kind, platform::Question question) {
                                         return kind == platform::WaitKind::Key &&
                                                question == platform::Question::AnyKey;
                                       }),
                       "computer-pass.png");
}

}  // namespace
}  // namespace zoret::testing
