/*
 * Builds the text of --help and the roff for the man page's synopsis and option list from the rows
 * of optionTable(). usageLines() and requests() decide which options belong to which form of the
 * command line, and both outputs draw on them, so the two cannot list different options. From
 * there the paths part: --help goes through plainSpelling(), headingOf() and wrap(), which breaks
 * the lines itself, while the man page goes through roffSpelling() and roff(), which escape the
 * text and leave the line breaking to roff. Nothing is kept between calls.
 */
#include "app/usage.h"

#include <string_view>
#include <vector>

#include "app/option_table.h"

namespace zoret::app {

namespace {

// The default width of wrap(). The fixed paragraphs in helpText() do not pass through it and are
// broken by hand.
constexpr std::size_t kLineWidth = 80;
// Where the descriptions of the options begin in --help.
constexpr std::size_t kTextColumn = 21;

// The words of `text` in lines of at most `width` characters, every line after the first
// indented by `indent` spaces; `first` is the length of what stands before the first line.
std::string wrap(const std::vector<std::string>& words, std::size_t first, std::size_t indent,
                 std::size_t width = kLineWidth) {
  // `column` follows the length of the current line and `lineStart` tells whether a word already
  // stands on it, so that no line begins or ends with a space of its own.
  std::string out;
  std::size_t column = first;
  bool lineStart = true;
  for (const std::string& word : words) {
    // The 1 is the space before the word: at column 74 a word of 5 ends exactly at 80 and stays,
    // one of 6 moves down. A word too long for any line is not split; it stands alone and runs
    // past the width.
    if (!lineStart && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
  }
  return out;
}

// Splits at spaces only. Leading, trailing and repeated spaces give no empty words, so the space
// that ends a modeTag() does no harm when the text behind it is empty.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without another space find() returns npos, which min() turns into the end of the text, so
    // the last word is taken like the others.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      words.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

// Where an option works, when that is not everywhere: "(headless) ".
std::string modeTag(const OptionRow& row) {
  if (row.selects || row.request != Request::Play || row.modes == kWindowOnly) {
    return "";  // the window's options have a section of their own
  }
  if (row.modes == kHeadlessOnly) {
    return "(headless) ";
  }
  if (row.modes == kWindowOrHeadless) {
    return "(window or headless) ";
  }
  if (row.modes == kSimulationOnly) {
    return "(with --simulate) ";
  }
  // Any other set of modes, that of an option working in every run among them, gets no tag.
  return "";
}

// The heading in --help, such as "-x, --name VALUE". The short name appears here and in the man
// page's option list, but not in the usage lines.
std::string headingOf(const OptionRow& row) {
  std::string heading;
  if (!row.shortName.empty()) {
    heading = std::string(row.shortName) + ", ";
  }
  heading += row.name;
  if (row.takesValue()) {
    heading += " " + std::string(row.argument);
  }
  return heading;
}

// Looks only in the list of `row`, so the relation counts one way: for two options to be shown as
// alternatives, the one that stands first in the table must name the other.
bool excludes(const OptionRow& row, const OptionRow& other) {
  for (const std::string_view name : row.excludes) {
    if (name == other.name) {
      return true;
    }
  }
  return false;
}

// One line of the usage: the option that asks for the run (none for the window) and then every
// option that works in it. An option and those right after it that it excludes are shown as
// alternatives, [A | B].
struct UsageLine {
  // Points at a row of the option table, as the items do, so the table must outlive the line. Null
  // means that no option selects this run.
  const OptionRow* head = nullptr;
  std::vector<std::vector<const OptionRow*>> items;
};

// Goes through the whole table once for each run, so an option that works in two runs appears in
// both lines. The options keep the order of the table.
std::vector<UsageLine> usageLines() {
  std::vector<UsageLine> lines;
  for (const Run run : {Run::Window, Run::Headless, Run::Simulation}) {
    UsageLine line;
    for (const OptionRow& row : optionTable()) {
      // The option that selects the run becomes the head and is skipped as an item, or it would be
      // shown a second time in brackets.
      if (row.selects == run) {
        line.head = &row;
        continue;
      }
      // An option that works everywhere means nothing to --simulate, whose games autoplay.
      const bool listed = row.modes.has(run) && !row.selects && row.request == Request::Play &&
                          !(run == Run::Simulation && row.modes == kEveryRun);
      if (!listed) {
        continue;
      }
      // The new row is compared with the first of the last group only. If A excludes B and C, the
      // rows A, B, C give [A | B | C], whether or not B names C; if A excludes just B, they give
      // [A | B] [C]. Excluded options that do not stand side by side in the table are therefore
      // shown apart.
      if (!line.items.empty() && excludes(*line.items.back().front(), row)) {
        line.items.back().push_back(&row);
      } else {
        line.items.push_back({&row});
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The options that ask for something other than a game. They belong to no run's line and share one
// of their own at the end of the usage.
std::vector<const OptionRow*> requests() {
  std::vector<const OptionRow*> rows;
  for (const OptionRow& row : optionTable()) {
    if (row.request != Request::Play) {
      rows.push_back(&row);
    }
  }
  return rows;
}

std::string plainSpelling(const OptionRow& row) {
  std::string spelling(row.name);
  if (row.takesValue()) {
    spelling += " " + std::string(row.argument);
  }
  return spelling;
}

// Each bracketed group is handed to wrap() as one word, though it holds spaces, so a line never
// breaks inside the brackets.
std::string helpUsage() {
  std::string out;
  const std::string lead = "Usage: ";
  for (const UsageLine& line : usageLines()) {
    std::vector<std::string> words{"zoret"};
    if (line.head != nullptr) {
      words.push_back(plainSpelling(*line.head));
    }
    for (const auto& item : line.items) {
      std::string word = "[";
      for (const OptionRow* row : item) {
        // A size above 1 means that an option already follows the opening bracket, so a separator
        // is due.
        word += (word.size() > 1 ? " | " : "") + plainSpelling(*row);
      }
      words.push_back(word + "]");
    }
    // "Usage: " stands before the first form only; the others get seven spaces and line up below
    // it. Continuation lines go six further in, the length of "zoret ", and so begin under the
    // first word after the program's name.
    out += (out.empty() ? lead : std::string(lead.size(), ' ')) +
           wrap(words, lead.size(), lead.size() + 6) + "\n";
  }
  std::string answers = "zoret";
  for (const OptionRow* row : requests()) {
    // "zoret" has 5 characters, so the first name follows a plain space and the later ones a bar.
    // This line is not wrapped.
    answers += (answers.size() > 5 ? " | " : " ") + std::string(row->name);
  }
  return out + std::string(lead.size(), ' ') + answers + "\n";
}

std::string helpOption(const OptionRow& row) {
  std::string line = "  " + headingOf(row);
  std::size_t column = line.size();
  // Keeps at least two spaces between heading and text. A heading that ends at column 19 still
  // shares its line; one that ends at 20 sends the text to the next line. This also keeps the
  // subtraction below, which is unsigned, from going under zero.
  if (column + 1 >= kTextColumn) {
    line += "\n";
    column = 0;
  }
  line += std::string(kTextColumn - column, ' ');
  return line + wrap(wordsOf(modeTag(row) + std::string(row.text)), kTextColumn, kTextColumn) +
         "\n";
}

// An option that works in the window alone goes into the first section, any other into the second,
// each in the order of the table.
std::string helpOptions() {
  std::string window = "Window options:\n";
  std::string other = "Other options:\n";
  for (const OptionRow& row : optionTable()) {
    (row.modes == kWindowOnly ? window : other) += helpOption(row);
  }
  return window + "\n" + other;
}

// A name or a value's name in roff, its hyphens the minus a shell types.
std::string roffName(std::string_view name) {
  std::string out;
  for (const char c : name) {
    out += c == '-' ? std::string("\\-") : std::string(1, c);
  }
  return out;
}

// Text as roff prints it: a backslash is \e, a hyphen is \- (the minus a shell types), and the
// names of options are bold.
std::string roff(std::string_view text) {
  std::string out;
  // A dot or an apostrophe at the start of a line would make roff read the line as a request. The
  // zero-width \& before it makes it plain text.
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) {
    out = "\\&";
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two hyphens count as an option only with a small letter right after them, so a bare "--" is
    // escaped as two minus signs and not set bold.
    const bool optionName = text.substr(i).starts_with("--") && i + 2 < text.size() &&
                            text[i + 2] >= 'a' && text[i + 2] <= 'z';
    if (optionName) {
      std::size_t end = i + 2;
      // The name runs over small letters and hyphens: "(with --simulate) " becomes "(with
      // \fB\-\-simulate\fR) ", the bracket ending the bold part.
      while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) {
        ++end;
      }
      out += "\\fB" + roffName(text.substr(i, end - i)) + "\\fR";
      // The loop's own increment then lands on the first character after the name.
      i = end - 1;
    } else if (text[i] == '\\') {
      out += "\\e";
    } else if (text[i] == '-') {
      out += "\\-";
    } else {
      out += text[i];
    }
  }
  return out;
}

// An option and its value's name, kept on one line in the synopsis by an unbreakable space.
std::string roffSpelling(const OptionRow& row, std::string_view space = " ") {
  std::string spelling = "\\fB" + roffName(row.name) + "\\fR";
  if (row.takesValue()) {
    spelling += std::string(space) + "\\fI" + roffName(row.argument) + "\\fR";
  }
  return spelling;
}

}  // namespace

// Only the usage and the option list follow the table. The paragraphs between and after them, the
// exit statuses and the keys are fixed text, printed as it stands, and must be changed by hand
// when the program's behaviour changes. Each literal opens with a line break, which leaves a blank
// line after the generated part before it.
std::string helpText() {
  return helpUsage() + R"(
Zoret: one human against two or three computer players, trading, buying and
leaping for zorets. Without --headless the game opens a window and reads the
keyboard, and a tap or a click names what it shows: an action code at
"Action:", a card of your hand where card numbers are asked, a card to order;
closing the window ends the program.

)" + helpOptions() +
         R"(
The window options do not work with --headless or --simulate. The game reads and
writes no files but those named on its command line, its own in
$XDG_CONFIG_HOME/zoret and $XDG_STATE_HOME/zoret and, while writing one of them,
a temporary file beside it that then replaces it. The window keeps the game in
progress there as it is played (~/.local/state/zoret/game-in-progress.rec) and
asks at the next start whether to carry it on (Enter) or begin anew (n); a game
that ends goes into the record of games (games.txt beside it), whose statistics
--statistics prints; the settings F2, F3, full screen and the window's size are
remembered in ~/.config/zoret/settings.txt, and an option sets its value for one
run only. Headless, only --state keeps anything. A place that cannot be written
never stops the game: it goes on unkept, and says so once, on standard error,
in the window's title and in words. A file there that cannot be read is moved
aside to NAME.unreadable, never deleted. The files of the
command line are opened only once the run can start (the window open), and an
older file is replaced only by the whole new one, or for a recording by its
first entry.

Exit status: 0 the game ended by itself or the window was closed; 1 no display
could be opened, or an unexpected failure; 2 a bad command line, a file or
standard output that could not be read or written (an unreadable or foreign
recording too), a key file or recording over 16 MB, a --frames folder that
already holds frames or a run past 99,999 frames, an output that names an input
or another output (standard input and output among them) or a closed standard
output by another name, an output whose folder is missing or may not be written
or a file that the user may not write (looked at before the game), a recording
or --frames folder that another run is writing, or a headless replay that reads
the clock past its recording without --clock; 3 a headless run's keys were used
up while the game waited for a key. An output that fails (a full disk, a
file-size limit) turns a 0 or a 3 into 2, and a recording is cut back to its
last whole entry. SIGINT, SIGTERM and SIGHUP end a run by that signal, once the
frame or the recording entry being written is whole, and without the screenshot
or the text dump: once one has come, no new output begins.

Keys of the game:
  Set-up       Type each answer and press Enter: the number of players (3 or
               4), y for a fixed random seed and then the seed (1 to 9999),
               the target number of zorets (Enter alone keeps the norm).
  Action:      t trade, b buy, l leap (after an exchange in the same turn),
               d draw, f flip the discards into a new deck, p pass,
               q abandon the game.
  Card numbers Type the slot numbers shown under your cards, such as 3,5, and
               press Enter; Backspace takes back a character; 0 cancels.
  y / n        Answer the questions: n at "Going on?" ends your turn, y at the
               end of a game starts another.
  e            At the key wait before a computer player's turn, ends the
               program.

Keys of the window (they never reach the game):
  F1           The rules and the keys. Any key turns the page on; Backspace,
               Page Up or the left arrow turns it back; Escape closes the
               help. The game waits meanwhile.
  F2           Shows or hides each card's colour letter (B pink, R red,
               T cyan, O blue, G green, Y dark green).
  F3           The pace of the game's pauses: as made, quick or none.
  F4           Where things stand, in words: your cards slot by slot, the
               layout, the piles, the players, the target and the question.
               The next key closes it; the game waits meanwhile.
  F5           A hint at your prompts: the keys the computer players'
               decision list would type in your place, and why. It is never
               typed for you. A second F5 at "Action:" asks the advisor, which
               plays the rest of the game out many times and names the best
               action and its chance of winning ("Weighing the choices: 40%"
               meanwhile; any key stops it). A third F5 hides the line.
  F6           Says again the last lines said.
  F11, Alt+Enter  Full screen and back.
  Ctrl+C       Ends the program, as closing the window does.
Headless, a key script's window keys are taken out the same way, each at the
next key wait or line input, where a player would press it. A --keys script
that holds F3 to F6 plays differently from when they reached the game;
recordings play as they did.
)";
}

// Gives each form its own .SY and .YS pair, in the order of --help, with the requests last.
std::string manPageSynopsis() {
  // Each form of the command line hangs under its first word.
  std::string out;
  for (const UsageLine& line : usageLines()) {
    out += ".SY zoret\n";
    std::string words;
    if (line.head != nullptr) {
      words = roffSpelling(*line.head, "\\ ");
    }
    // The spaces around the bar are ordinary ones, so roff may break a long group between two
    // alternatives, which --help does not do; only an option and its value are held together.
    for (const auto& item : line.items) {
      words += words.empty() ? "[" : " [";
      for (std::size_t i = 0; i < item.size(); ++i) {
        words += (i > 0 ? " | " : "") + roffSpelling(*item[i], "\\ ");
      }
      words += "]";
    }
    out += words + "\n.YS\n";
  }
  std::string answers;
  for (const OptionRow* row : requests()) {
    answers += (answers.empty() ? "" : " | ") + roffSpelling(*row);
  }
  return out + ".SY zoret\n" + answers + "\n.YS\n";
}

// Sorts the options into the same two sections as helpOptions().
std::string manPageOptions() {
  // The names of options are not hyphenated, so they read as they are typed.
  std::string window = ".SS \"Window options\"\n";
  std::string other = ".SS \"Other options\"\n";
  for (const OptionRow& row : optionTable()) {
    // .TP takes the next line as the tag and what follows as its paragraph, so the names must stay
    // on one line and the description must begin on a new one.
    std::string entry = ".TP\n";
    if (!row.shortName.empty()) {
      entry += "\\fB" + roffName(row.shortName) + "\\fR, ";
    }
    entry += roffSpelling(row) + "\n" + roff(modeTag(row) + std::string(row.text));
    // This further text goes into the man page alone; --help leaves it out.
    if (!row.more.empty()) {
      entry += " " + roff(row.more);
    }
    (row.modes == kWindowOnly ? window : other) += entry + "\n";
  }
  // .nh holds until .hy, which turns hyphenation on again for whatever follows the list in the
  // page.
  return ".nh\n" + window + other + ".hy\n";
}

}  // namespace zoret::app
