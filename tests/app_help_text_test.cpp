#include "app/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/usage.h"
#include "support/run_zoret.h"

namespace zoret::app {
namespace {

TEST(HelpText, EveryPageFitsTheOverlay) {
  const platform::HelpPages pages = helpPages();
  // With fewer pages the loops below would check little or nothing and still pass.
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_LE(pages[p].size(), static_cast<std::size_t>(platform::kHelpLinesPerPage)) << p;
    for (const std::string& line : pages[p]) {
      // The size counts a disc as two characters, its mark and its digit.
      EXPECT_LE(line.size(), static_cast<std::size_t>(platform::kHelpLineLength)) << line;
      // Plain characters, and discs: a mark and the digit of its colour.
      for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The second condition keeps the step to the digit inside the line. A mark in the last
        // place has no digit and is judged below like any other character.
        if (c == platform::kHelpDiscMark && i + 1 < line.size()) {
          // The left side of && is done first, so both comparisons read the same digit. With a
          // mark at 4 the digit at 5 is checked, and the loop goes on at 6.
          EXPECT_TRUE(line[++i] >= '3' && line[i] <= '8') << line;
          continue;
        }
        // From the blank to the tilde is printable ASCII. A tab fails, and so does a byte of a
        // UTF-8 sequence, whether char is signed (below the blank) or unsigned (above the tilde).
        EXPECT_TRUE(c >= ' ' && c <= '~') << line;
      }
    }
  }
}

// The help covers what the game asks of the player, in its own words.
TEST(HelpText, CoversTheActionsTheExchangesAndTheKeys) {
  // The text is searched as it stands, without words, so the blanks in a part count and a part has
  // to stand on one line. Wrapping the rules anew can break a match though no word has changed.
  const std::string rules = rulesText();
  for (const char* part : {"\"Action:\"",
                           "  t  trade",
                           "b  buy",
                           "l  leap",
                           "d  draw",
                           "f  flip",
                           "p  pass",
                           "q  abandon",
                           "slot numbers",
                           "0 cancels",
                           "position 10 is typed as 0",
                           "joker",
                           "BONUS COMBINATIONS",
                           "BUYING, LEAPING AND ZORETS",
                           "Going on?",
                           "  e ",
                           "F1",
                           "F2",
                           "F11",
                           "Escape",
                           "B pink",
                           "R red",
                           "T cyan",
                           "O blue",
                           "G green",
                           "Y dark green",
                           "Backspace,",
                           "Page Up or the left arrow",
                           "F3",
                           "quick, a quarter",
                           "tap or click"}) {
    EXPECT_NE(rules.find(part), std::string::npos) << part;
  }
}

TEST(HelpText, RulesOptionPrintsThePagesAsPlainText) {
  const testing::RunResult run = testing::runZoret({"--rules"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err, "");
  std::string expected;
  platform::HelpPages pages = helpPages();
  // The page of the player's own games is no rule.
  pages.pop_back();
  for (const auto& page : pages) {
    if (!expected.empty()) {
      expected += "\n";
    }
    for (const std::string& line : page) {
      expected += platform::plainHelpLine(line) + "\n";
    }
  }
  EXPECT_EQ(run.out, expected);
}

// --help and the man page list every option and every key of the window.
TEST(HelpText, HelpAndManPageListEveryOptionAndWindowKey) {
  const std::string manPage = testing::readFile(ZORET_MAN_PAGE);
  // An empty man page ends the test with one failure instead of one for each option and key.
  ASSERT_FALSE(manPage.empty());
  const std::string help = helpText();
  for (const std::string option :
       {"--headless",      "--keys",           "--keys-text",  "--screenshot", "--dump-text",
        "--frames",        "--clock",          "--fullscreen", "--scale",      "--window",
        "--square-pixels", "--colour-letters", "--pace",       "--help",       "--version",
        "--rules",         "--record",         "--replay",     "--autoplay",   "--simulate",
        "--players",       "--seed",           "--jobs"}) {
    // The blank ends the name, so that --keys is not taken as found where only --keys-text stands.
    EXPECT_NE(help.find(option + " "), std::string::npos) << option;
    // The man page escapes its hyphens.
    std::string escaped;
    for (const char c : option) {
      // In the source of a man page \- is the minus sign that a reader can copy into a shell:
      // --keys-text becomes \-\-keys\-text. Both branches are strings because ?: needs one common
      // type.
      escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    EXPECT_NE(manPage.find(escaped), std::string::npos) << option;
  }
  // These names hold no hyphen, so one spelling serves for both texts.
  for (const std::string key : {"F1", "F2", "F3", "F11", "Alt+Enter", "Ctrl+C", "Page Up"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
    EXPECT_NE(manPage.find(key), std::string::npos) << key;
  }
}

// A text with every run of blanks and line breaks made one blank, as a reader sees it.
std::string words(const std::string& text) {
  std::string joined;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank) {
      // Blanks at the start and repeated blanks are dropped, while one at the end stays: "  a\n\tb
      // \n" gives "a b ".
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      joined += ' ';
    }
  }
  return joined;
}

// The one promise about files, word for word wherever the game describes itself.
TEST(HelpText, EveryDescriptionMakesTheSamePromiseAboutFiles) {
  const std::string promise =
      "The game reads and writes no files but those named on its command line, its own in "
      "$XDG_CONFIG_HOME/zoret and $XDG_STATE_HOME/zoret and, while writing one of them, a "
      "temporary file beside it that then replaces it.";
  const std::pair<const char*, std::string> descriptions[] = {
      {"the README", testing::readFile(ZORET_README)},
      {"--help", helpText()},
      {"the F1 help", rulesText()},
      {"the man page", testing::readFile(ZORET_MAN_PAGE)},
      {"the AppStream text", testing::readFile(ZORET_METAINFO)},
  };
  for (const auto& [where, text] : descriptions) {
    ASSERT_FALSE(text.empty()) << where;
    EXPECT_NE(words(text).find(promise), std::string::npos) << where;
  }
}

// --help and the man page name what ends a run with status 2 besides a bad command line, and
// the signals that end a run.
TEST(HelpText, HelpAndManPageNameTheRefusalsAndTheSignals) {
  const std::string help = words(helpText());
  const std::string manPage = words(testing::readFile(ZORET_MAN_PAGE));
  // A phrase listed here must have no hyphen, which the man page would hold as \-, and no font
  // change of the man page inside it, since words evens out blanks only.
  for (const std::string part :
       {"standard output that could not be read or written", "over 16 MB",
        "folder that already holds frames", "a run past 99,999 frames",
        "an output that names an input or another output",
        "reads the clock past its recording without", "turns a 0 or a 3 into 2",
        "SIGINT, SIGTERM and SIGHUP end a run by that signal"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
    EXPECT_NE(manPage.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace zoret::app
