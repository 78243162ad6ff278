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
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_LE(pages[p].size(), static_cast<std::size_t>(platform::kHelpLinesPerPage)) << p;
    for (const std::string& line : pages[p]) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(platform::kHelpLineLength)) << line;
      // Plain characters, and discs: a mark and the digit of its colour.
      for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == platform::kHelpDiscMark && i + 1 < line.size()) {
          EXPECT_TRUE(line[++i] >= '3' && line[i] <= '8') << line;
          continue;
        }
        EXPECT_TRUE(c >= ' ' && c <= '~') << line;
      }
    }
  }
}

// The help covers what the game asks of the player, in its own words.
TEST(HelpText, CoversTheActionsTheExchangesAndTheKeys) {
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
  for (const auto& page : helpPages()) {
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
  ASSERT_FALSE(manPage.empty());
  const std::string help = helpText();
  for (const std::string option :
       {"--headless",      "--keys",           "--keys-text",  "--screenshot", "--dump-text",
        "--frames",        "--clock",          "--fullscreen", "--scale",      "--window",
        "--square-pixels", "--colour-letters", "--pace",       "--help",       "--version",
        "--rules",         "--record",         "--replay",     "--autoplay",   "--simulate",
        "--players",       "--seed",           "--jobs"}) {
    EXPECT_NE(help.find(option + " "), std::string::npos) << option;
    // The man page escapes its hyphens.
    std::string escaped;
    for (const char c : option) {
      escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    EXPECT_NE(manPage.find(escaped), std::string::npos) << option;
  }
  for (const std::string key : {"F1", "F2", "F3", "F11", "Alt+Enter", "Ctrl+C", "Page Up"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
    EXPECT_NE(manPage.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace zoret::app
