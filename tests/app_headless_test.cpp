/*
 * Runs the zoret program through runZoret and judges it from outside, by its exit status, its two
 * output streams and the files it leaves in a scratch folder. A refused option, an unreadable key
 * file or an unusable frames folder must give status 2 and a single message line, while a key
 * script that runs out gives status 3. The later tests compare runs: two or more are given the
 * same clock value and different keys or sources of keys, and their text dumps or screenshots must
 * match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/help_text.h"
#include "app/version.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

bool isPng(const std::filesystem::path& file) {
  return readFile(file).starts_with("\x89PNG\r\n\x1a\n");
}

// A message of the program: one line that starts with its name.
void expectOneMessageLine(const std::string& err) {
  EXPECT_TRUE(err.starts_with("zoret: ")) << err;
  // The count and the ending together leave no room for text after the message: the one newline
  // must be the last character.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(err.ends_with("\n")) << err;
}

TEST(Headless, HelpAndVersion) {
  const RunResult help = runZoret({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: zoret ")) << help.out;
  EXPECT_NE(help.out.find("--keys-text"), std::string::npos);
  EXPECT_NE(help.out.find("Action:"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const RunResult version = runZoret({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // The newline right after the number makes the version the whole rest of the first line, so a
  // longer number cannot pass.
  EXPECT_TRUE(version.out.starts_with(std::string("zoret ") + app::version() + "\n"))
      << version.out;
  EXPECT_EQ(version.err, "");
}

// --version names the copyright holder and the licence of the file LICENSE.
TEST(Headless, VersionGivesTheLicenceOfTheSources) {
  const std::string licence = readFile(std::filesystem::path(ZORET_FIXTURES) / "../../LICENSE");
  ASSERT_TRUE(licence.starts_with("MIT License\n\n")) << licence;
  const std::size_t start = licence.find("Copyright (c) ");
  ASSERT_NE(start, std::string::npos);
  // The + 1 keeps the newline in the copied text. With start at 13 and the newline at 40 the count
  // is 28, which takes characters 13 to 40.
  const std::string copyright = licence.substr(start, licence.find('\n', start) - start + 1);
  const RunResult version = runZoret({"-V"});
  EXPECT_NE(version.out.find("\n" + copyright), std::string::npos) << version.out;
  EXPECT_NE(version.out.find("\nLicense MIT "), std::string::npos) << version.out;
}

TEST(Headless, BadCommandLineEndsWithStatus2AndOneLine) {
  const RunResult run = runZoret({"--headless", "--bogus"});
  EXPECT_EQ(run.exitStatus, 2);
  expectOneMessageLine(run.err);
  EXPECT_EQ(run.out, "");
}

TEST(Headless, UnreadableKeyFileEndsWithStatus2AndDoesNothingElse) {
  const ScratchDir scratch;
  // The screenshot and the dump are asked for so that their absence below shows that the run
  // stopped at the key file.
  const RunResult run = runZoret({"--headless", "--keys", (scratch / "missing.keys").string(),
                                  "--screenshot", (scratch / "shot.png").string(), "--dump-text"});
  EXPECT_EQ(run.exitStatus, 2);
  expectOneMessageLine(run.err);
  EXPECT_NE(run.err.find("missing.keys"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(scratch / "shot.png"));
}

TEST(Headless, UsedUpScriptEndsWithStatus3AndStillTakesTheScreenshot) {
  const ScratchDir scratch;
  // The second argument is what --keys - reads as standard input; being empty, the script is used
  // up before its first key.
  const RunResult run = runZoret(
      {"--headless", "--keys", "-", "--screenshot", (scratch / "shot.png").string(), "--dump-text"},
      "");
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(isPng(scratch / "shot.png"));
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 43);
}

TEST(Headless, KeysFromAFileStandardInputOrTheCommandLineAreTheSame) {
  const ScratchDir scratch;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it.
  std::ofstream(scratch / "three.keys") << "3\r";
  const RunResult file = runZoret(
      {"--headless", "--clock", "0", "--dump-text", "--keys", (scratch / "three.keys").string()});
  const RunResult input =
      runZoret({"--headless", "--clock", "0", "--dump-text", "--keys", "-"}, "3\n");
  // The raw string leaves the backslashes for the program to decode. \x33 is the digit 3, so all
  // three sources give 3 and Enter, with the file ending in a carriage return and the other two in
  // a line feed.
  const RunResult typed =
      runZoret({"--headless", "--clock", "0", "--dump-text", "--keys-text", R"(\x33\n)"});
  const RunResult none = runZoret({"--headless", "--clock", "0", "--dump-text"});
  EXPECT_EQ(file.exitStatus, 3) << file.err;
  EXPECT_EQ(file.out, input.out);
  EXPECT_EQ(file.out, typed.out);
  // The typed answer shows on the screen.
  EXPECT_NE(file.out, none.out);
}

TEST(Headless, FramesAreWrittenIntoANewFolder) {
  const ScratchDir scratch;
  // Only the path is made here, so the program has to create the folder itself.
  const std::filesystem::path frames = scratch / "frames";
  const RunResult run = runZoret({"--headless", "--frames", frames.string()});
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(isPng(frames / "00001-pause.png"));
  const std::string text = readFile(frames / "00001-pause.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 43);
}

TEST(Headless, FramesFolderThatCannotBeMadeEndsWithStatus2) {
  const ScratchDir scratch;
  // A file stands where the folder should go.
  std::ofstream(scratch / "taken") << "x";
  const RunResult run = runZoret({"--headless", "--frames", (scratch / "taken").string()});
  EXPECT_EQ(run.exitStatus, 2);
  expectOneMessageLine(run.err);
}

// F1 with its page turns and F2 belong to the window: with them among the keys the game plays
// exactly as without them.
TEST(Headless, WindowKeysGiveTheSameGameAsWithoutThem) {
  const testing::ScratchDir scratch;
  const auto play = [&](const std::string& keys, const std::string& shot) {
    return runZoret({"--headless", "--clock", "0", "--keys-text", keys, "--dump-text",
                     "--screenshot", (scratch / shot).string()});
  };
  // Raw as well: the program gets the escape as text, since a real zero byte would end a command
  // line argument.
  const std::string help = R"(\x00\x3b)";
  const std::string letters = R"(\x00\x3c)";
  // F1 and a key for each page, or F1 and Escape; a page turned back takes one more.
  const std::size_t pages = app::helpPages().size();
  const std::string turns(pages, 'a');
  const std::string back = R"(\b)";
  const RunResult plain = play(R"(4\ny\n4\n\nx)", "plain.png");
  // Without the window keys this is the plain script again. In the last help, with three pages, 1
  // and 2 lead to page 3, the backspace returns to page 2, and the two 3s reach page 3 and close
  // it, leaving x for the game. This needs at least three pages: with two, the 2 would already
  // close the help and the backspace would go to the game.
  const RunResult withWindowKeys =
      play(help + turns + R"(4\n)" + letters + R"(y\n)" + help + R"(\e4\n\n)" + help + "12" + back +
               std::string(pages - 1, '3') + "x",
           "window.png");
  EXPECT_EQ(plain.exitStatus, 3);
  EXPECT_EQ(withWindowKeys.exitStatus, 3);
  // Shows that the script got as far as a turn, so the equality below does not merely compare two
  // runs that stopped early.
  EXPECT_NE(plain.out.find("Action:"), std::string::npos) << plain.out;
  EXPECT_EQ(withWindowKeys.out, plain.out);
  EXPECT_EQ(testing::readFile(scratch / "window.png"), testing::readFile(scratch / "plain.png"));
}

// --speak tells the game on standard output, and F4 (with the key that closes its page) and F5
// are the window's keys there too: the game is the same as without them and without words.
TEST(Headless, SpeakTellsTheGameAndItsKeysChangeNothing) {
  const testing::ScratchDir scratch;
  const auto play = [&](const std::vector<std::string>& more, const std::string& keys,
                        const std::string& shot) {
    std::vector<std::string> args{"--headless",
                                  "--clock",
                                  "0",
                                  "--keys-text",
                                  keys,
                                  "--screenshot",
                                  (scratch / shot).string()};
    args.insert(args.end(), more.begin(), more.end());
    return runZoret(args);
  };
  const std::string standing = R"(\x00\x3e)";
  const std::string hint = R"(\x00\x3f)";
  const RunResult plain = play({}, R"(3\ny\n7\n\n t1,4\n)", "plain.png");
  // Taking out F4 with its x and both F5 keys leaves the plain script, including the blank before
  // t.
  const RunResult spoken = play(
      {"--speak"}, R"(3\ny\n7\n\n )" + standing + "x" + hint + R"(t1,4\n)" + hint, "spoken.png");
  EXPECT_EQ(plain.exitStatus, 3);
  EXPECT_EQ(spoken.exitStatus, 3);
  // Nothing is printed without --speak, so the words looked for below come from that option.
  EXPECT_EQ(plain.out, "");
  EXPECT_EQ(testing::readFile(scratch / "spoken.png"), testing::readFile(scratch / "plain.png"));
  // Four texts, as neighbouring literals without a comma join into one. Each is searched for on
  // its own, so their order is not checked. The answer 1,4 is spoken as G CO and R CO, the first
  // and fourth cards of the hand in the second text.
  for (const char* line : {"How many players (3/4)?\n3\n",
                           "YOUR CARDS shows your hand: 1 G CO, 2 B CO, 3 G CO, 4 R CO, 5 T CO, "
                           "6 B CO.\nCards of B, T and G are of class c, of R, O and Y of class h."
                           "\nLayout column 1, the BIs, 6 high: ",
                           "Which 2 cards?\n1,4: G CO, R CO\n", "Going on?\n"}) {
    EXPECT_NE(spoken.out.find(line), std::string::npos) << line << "\n" << spoken.out;
  }
}

}  // namespace
}  // namespace zoret::testing
