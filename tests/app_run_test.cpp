/*
 * Runs the whole program inside the test process by calling zoretMain with string streams for its
 * output and a lambda in place of the real window opener. The lambda notes each request for a
 * window and its settings, then hands over the host the test chose, or null to act as a machine
 * without a display. A test then checks the exit status, the two texts and the noted settings. The
 * last test calls zoretMain directly, because it needs an output stream that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "app/help_text.h"
#include "app/run.h"
#include "support/run_zoret.h"

namespace zoret::app {
namespace {

// A window that is closed as soon as the game waits for anything.
class ClosedWindow : public platform::MachineHost {
 public:
  std::optional<platform::Key> takeKey() override { return std::nullopt; }
  bool keyWaiting() override { return false; }
  void beginWait(platform::WaitKind, platform::QuestionId) override {}
  // No key ever comes from takeKey, so a game that needs one ends up here, and the exception
  // unwinds it in place of a return value. Returning instead could leave the game waiting forever.
  bool waitForKey(platform::WaitKind, std::optional<std::chrono::milliseconds>) override {
    throw platform::ProgramEnd{0};
  }
  // Nothing here takes time.
  platform::SteadyTime now() override { return {}; }
  double secondsSinceMidnight() override { return 0.0; }
};

// The settings keep their defaults when the opener is not called, so they mean something only if
// windowsOpened is above 0.
struct InProcessRun {
  int status = -1;
  int windowsOpened = 0;
  platform::WindowSettings settings;
  std::string out;
  std::string err;
};

// Runs the program in this process with a window opener that gives `window` (nullptr: no display).
InProcessRun runInProcess(const std::vector<std::string>& args,
                          std::unique_ptr<platform::Host> window) {
  // Has to be a named local made before zoretMain is called: a temporary would be gone at the end
  // of its own statement, before the run.
  const testing::FreshStateFolders places;
  InProcessRun result;
  std::ostringstream out;
  std::ostringstream err;
  const WindowOpener opener = [&](const platform::Framebuffer&,
                                  const platform::WindowSettings& settings, std::string& reason) {
    ++result.windowsOpened;
    result.settings = settings;
    reason = "no video device";
    // The move leaves `window` null, so a second request in the same run would get no window.
    return std::move(window);
  };
  result.status = zoretMain(args, opener, {out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

TEST(Run, WithoutADisplaySaysSoOnOneLineAndEndsWithStatus1) {
  const InProcessRun result = runInProcess({}, nullptr);
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.windowsOpened, 1);
  // The words after the last colon are the reason the opener filled in, so this also shows that it
  // reaches the user.
  EXPECT_TRUE(result.err.starts_with("zoret: no display for the game window: no video device"))
      << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(Run, HeadlessNeverOpensTheWindow) {
  const InProcessRun result = runInProcess({"--headless", "--clock", "0"}, nullptr);
  EXPECT_EQ(result.windowsOpened, 0);
  EXPECT_EQ(result.err.find("no display"), std::string::npos) << result.err;
}

TEST(Run, ClosingTheWindowStillTakesTheScreenshotAndTheText) {
  const testing::ScratchDir scratch;
  const InProcessRun result =
      runInProcess({"--screenshot", (scratch / "shot.png").string(), "--dump-text"},
                   std::make_unique<ClosedWindow>());
  EXPECT_EQ(result.status, kExitDone) << result.err;
  // The first four bytes of the PNG signature; the hex escape stops at P, which is no hex digit.
  EXPECT_TRUE(testing::readFile(scratch / "shot.png").starts_with("\x89PNG"));
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 43);
}

TEST(Run, TheWindowOpensAsTheCommandLineSaysWithTheHelpAndTheIcon) {
  const InProcessRun result =
      runInProcess({"--scale", "3", "--square-pixels", "--colour-letters", "--fullscreen"},
                   std::make_unique<ClosedWindow>());
  EXPECT_EQ(result.status, kExitDone) << result.err;
  const platform::WindowSettings& settings = result.settings;
  EXPECT_EQ(settings.scale, 3);
  EXPECT_EQ(settings.shape, platform::PictureShape::SquarePixels);
  EXPECT_TRUE(settings.colourLetters);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_FALSE(settings.size.has_value());
  EXPECT_EQ(settings.help, helpPages());
  EXPECT_EQ(settings.icon.width, 64);
  EXPECT_EQ(settings.icon.height, 64);

  // Without the flags of the first run, the shape and the letters show their defaults, so the
  // values above came from the command line.
  const InProcessRun sized =
      runInProcess({"--window", "800x600"}, std::make_unique<ClosedWindow>());
  EXPECT_EQ(sized.settings.size, (platform::WindowSize{800, 600}));
  EXPECT_EQ(sized.settings.shape, platform::PictureShape::Sharp4By3);
  EXPECT_FALSE(sized.settings.colourLetters);
}

// Speech on standard output that cannot be written stops the run at its first line.
TEST(Run, WordsThatCannotBeWrittenStopTheRunWithOneLineAndStatus2) {
  // A stream without a buffer has badbit set from the start, so every write to it fails.
  std::ostream out(nullptr);
  std::ostringstream err;
  const WindowOpener noWindow = [](const platform::Framebuffer&, const platform::WindowSettings&,
                                   std::string&) { return std::unique_ptr<platform::Host>(); };
  const int status = zoretMain({"--headless", "--speak", "--clock", "0", "--keys-text", "3\\n"},
                               noWindow, {out, err});
  EXPECT_EQ(status, kExitBadInput);
  const std::string message = err.str();
  EXPECT_TRUE(message.starts_with("zoret: cannot write the words on standard output")) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

}  // namespace
}  // namespace zoret::app
