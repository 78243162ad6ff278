/*
 * Holds the text of the help and turns it into two forms: pages for the overlay and plain text for
 * the command line. helpPages copies the fixed pages, replacing the colour codes by disc marks,
 * and adds a last page made of the statistics it is given and the fixed closing lines. rulesText
 * starts from the same pages, drops that last one and passes each line through plainHelpLine, so
 * an edit to a fixed page shows in both forms. The page of the player's games must stay last,
 * because rulesText removes it by its position.
 */
#include "app/help_text.h"

#include <array>
#include <string_view>

namespace zoret::app {

namespace {

using Page = std::initializer_list<std::string_view>;

// Each page fits the help overlay: at most 30 lines of at most 74 characters. "@" and a digit
// stand for a disc in that colour of the screen (3 is B's, 8 is Y's); --rules leaves the discs
// out.
const std::array<Page, 7> kPages{
    Page{
        "ZORET: THE GAME",
        "",
        "You play against two or three computer players. The cards come in six",
        "colours, each named by its letter:",
        "",
        "    @3 B pink       @4 R red        @5 T cyan",
        "    @6 O blue       @7 G green      @8 Y dark green",
        "",
        "and in five ranks of rising value:",
        "",
        "      CO 1     BI 3     TR 7     QA 16     VI 36",
        "",
        "A card is a coloured disc. Its black symbol shows the rank: none for a",
        "common (CO), a bar for a BI, three arms for a TR, a cross for a QA and",
        "five arms for a VI. The colours B, T and G are of class c, the colours",
        "R, O and Y of class h. F2 writes each card's colour letter beside it.",
        "",
        "Your cards are at the top left (YOUR CARDS), with the number of each",
        "slot below it. The LAYOUT at the top right holds the ranked cards in",
        "four columns, BI, TR, QA and VI; the lowest card of a column is its",
        "exposed card, the one an exchange takes. Below them are the bonus",
        "combinations, the target, each player's identity colour and zorets,",
        "the DECK and the DISCARDS.",
        "",
        "On your turn you make exchanges: you give up cards from your hand for",
        "the exposed card of a column. The top exchange wins a zoret instead,",
        "and the first player to hold the target number of zorets wins.",
    },
    Page{
        "YOUR TURN",
        "",
        "At \"Action:\" press one letter:",
        "  t  trade two cards            b  buy with three or more cards",
        "  l  leap (only after an exchange in the same turn)",
        "  d  draw a card from the deck  f  flip the discards into a new deck",
        "  p  pass                       q  abandon the game",
        "",
        "Drawing, flipping and passing end your turn. You cannot draw or flip",
        "after an exchange, nor draw while you hold 12 cards, nor flip while",
        "the deck holds a card, nor pass while the deck or the discards do.",
        "After each exchange \"Going on?\" asks whether you go on: n ends your",
        "turn, any other key goes on.",
        "",
        "NAMING CARDS",
        "",
        "You name your cards by their slot numbers: type the numbers and press",
        "Enter, two on one line for a trade (such as 3,5). Backspace takes back",
        "a character. A 0 where a card number is asked cancels the action.",
        "",
        "In the window and the browser page you can tap or click instead: a",
        "code of the ACTION CODES row chooses its action, a card of YOUR CARDS",
        "types its slot number (with the comma between the two of a trade),",
        "and a card shown for ordering types its number. Enter still ends the",
        "line. At a key wait that any key ends, a tap on the PLAY pane goes on,",
        "and at \"Going on?\" it means yes; \"Taking bonus?\" and the offer of",
        "another game are never answered by a tap. A tap turns the help's page",
        "and closes where things stand, as a key does.",
    },
    Page{
        "TRADES, JOKERS AND BONUS COMBINATIONS",
        "",
        "A trade gives two cards of equal value and of opposite class, one h",
        "and one c, for the exposed card of the next rank:",
        "",
        "  two COs take a BI     two BIs take a TR     two TRs take a QA",
        "  two QAs take a VI     two VIs win a zoret",
        "",
        "A ranked card of your own identity colour is a joker: it may be paired",
        "with a ranked card of another value (the classes must still differ),",
        "and the pair counts at the higher value. \"JOKER USED\" says so. A",
        "common is never a joker and never pairs with a card of other value.",
        "",
        "BONUS COMBINATIONS",
        "",
        "B with R, T with O and G with Y are the bonus combinations, shown as",
        "the three two-coloured emblems. A trade of two ranked cards of such a",
        "pair, made without a joker, earns a bonus once in a turn: the exposed",
        "card of every rank below the rank traded, and the next common of the",
        "deck. \"Taking bonus?\" asks: n declines it, any other key takes it.",
        "Two commons traded for a BI never earn a bonus.",
    },
    Page{
        "SPENT CARDS",
        "",
        "Commons you give up go onto the discard pile. Ranked cards go back",
        "under the column of their own rank. When two or more of them have the",
        "same value, \"Choose order of discards\" asks for their order: press",
        "the number shown under each card, the first to go back first; it will",
        "be the first of them to be exposed again. At that prompt the number",
        "of position 10 is typed as 0.",
        "",
        "When the column you would take from is empty, \"Nothing there\" says",
        "so and nothing changes.",
        "",
        "THE PACE",
        "",
        "The game pauses to let you read what happens. F3 (or the page's Pace",
        "button) sets the pace of its pauses: as made; quick, a quarter of each",
        "pause; or none, where pauses end at once and only the questions wait.",
        "A key also ends a pause early. The pace changes nothing of the game.",
        "The new pace is shown over the top of the picture for two seconds.",
    },
    Page{
        "BUYING, LEAPING AND ZORETS",
        "",
        "A purchase gives three or more cards of any ranks whose values add up",
        "to the price of the rank bought: 3 for a BI, 7 for a TR, 16 for a QA,",
        "36 for a VI, and 80 for a zoret. You get the highest rank the total",
        "reaches, which must be higher than every card you give. Answer \"With",
        "how many cards\", then each card number in turn; 0 cancels.",
        "",
        "A leap, allowed only after another exchange in the same turn, gives",
        "four, five or six commons, all of different colours, for the exposed",
        "TR, QA or VI. A purchase and a leap never earn a bonus.",
        "",
        "A zoret is won by trading two VIs or buying with cards worth 80. It is",
        "shown under your identity disc. The target is 4 zorets with three",
        "players and 3 with four, unless you chose another at the start.",
        "",
        "THE COMPUTER PLAYERS",
        "",
        "Each computer player has its own identity colour and plays by the same",
        "rules, looking only at its own hand. Its cards are shown to you as it",
        "plays them; press a key at the blinking marker to let the game go on.",
        "A computer player that can do nothing shows its hand in YOUR CARDS",
        "(\"See my hand above\") until you press a key.",
    },
    Page{
        "THE KEYS",
        "",
        "  Set-up         Type each answer and press Enter: the number of",
        "                 players, y for a fixed random seed and the seed,",
        "                 the target (Enter alone keeps the norm).",
        "  Action:        t b l d f p as on the second page; q abandons the",
        "                 game.",
        "  Card numbers   The slot numbers, then Enter; 0 cancels.",
        "  Going on?      n ends your turn; any other key goes on.",
        "  e              At the key wait before a computer player's turn,",
        "                 ends the program.",
        "  y              At the end of a game, starts another.",
        "",
        "The window's own keys never reach the game:",
        "",
        "  F1             This help. Any key turns the page on; Backspace,",
        "                 Page Up or the left arrow turns it back; Escape",
        "                 closes it. The game waits meanwhile.",
        "  F2             Shows or hides the colour letter of each card.",
        "  F3             The pace of the pauses: as made, quick or none.",
        "  F4             Where things stand, in words, the card classes too;",
        "                 the next key closes it and says the question again.",
        "  F5             A hint at your prompts: what the computer players",
        "                 would type in your place, and why. Never typed.",
        "                 A second F5 asks the advisor at Action:, which plays",
        "                 the game out many times and names the best action",
        "                 and its chance; any key stops it. A third hides it.",
        "  F6             Says again the last lines said.",
        "  F11, Alt+Enter Full screen and back.",
        "  Ctrl+C         Ends the program, as closing the window does.",
    },
    Page{
        "TOLD IN WORDS",
        "",
        "Every event is said once as it happens, and every wait says what it",
        "waits for: \"Press a key\" after a computer player's take, its hand",
        "when it has to pass, the question itself. At Action: one line gives",
        "your hand slot by slot, \"Your hand: 1 G CO, 2 R BI, ...\". The order",
        "of spent cards is asked as \"Which card goes back first? 1 G BI, 2 Y",
        "BI\", then the positions left; a refused key is said, \"1 is already",
        "placed.\" F4 tells where things stand, F5 gives the hint and F6 says",
        "the last lines again.",
        "",
        "The game reads and writes no files but those named on its command line,",
        "its own in $XDG_CONFIG_HOME/zoret and $XDG_STATE_HOME/zoret and, while",
        "writing one of them, a temporary file beside it that then replaces it.",
        "zoret --help lists the command line. The next page is your games.",
    },
};

// The last page: the statistics of the record, then what is kept and where.
const Page kYourGamesEnd{
    "",
    "The window and the page keep the game you are playing as you play it:",
    "closed, reloaded or after a crash, each asks at the next start whether to",
    "carry the game on (Enter) or to begin a new one (n). A game that ends,",
    "won or abandoned, goes into the record and onto this page at once. e ends",
    "the program and keeps the game. Where it cannot be kept (no room, no home,",
    "another window playing) the title says \"not kept\" and why is said once.",
    "",
    "The settings (F2, F3, full screen, the window's size) are kept in",
    "$XDG_CONFIG_HOME/zoret, the game and the record in $XDG_STATE_HOME/zoret,",
    "in the page in the browser's storage. An option sets its value for one",
    "run only. zoret --statistics prints this page.",
};

// A line of the pages as the overlay takes it: each "@" and its digit a disc.
std::string withDiscs(std::string_view line) {
  // Works on a copy, since the line is a view of constant text. One character is exchanged for
  // one, so the length stays the same and a line that keeps to 74 characters in the table still
  // does so afterwards.
  std::string shown(line);
  // The last character is never looked at as a possible "@", because the test below reads the one
  // after it. Writing the bound as i + 1 also keeps an empty line out of the loop, where size() -
  // 1 would wrap round to a huge number.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    // Both characters have to fit: an "@" followed by anything but a digit stays in the text as an
    // ordinary character.
    if (shown[i] == '@' && shown[i + 1] >= '0' && shown[i + 1] <= '9') {
      // Only the "@" is replaced. The digit stays behind the mark to tell the colour, so "@3 B
      // pink" becomes the mark followed by "3 B pink". Code that prints such a line without
      // drawing discs has to deal with both characters, as rulesText does through plainHelpLine.
      shown[i] = platform::kHelpDiscMark;
    }
  }
  return shown;
}

}  // namespace

// Gives eight pages whatever the statistics are: the seven of kPages in their order, then the
// player's own. Nothing is cut or wrapped here, so the limits of 30 lines and 74 characters have
// to be kept by the tables and by the caller's statistics.
platform::HelpPages helpPages(const std::vector<std::string>& yourGames) {
  platform::HelpPages pages;
  for (const Page& page : kPages) {
    // The reference is used only until the next page is added, as adding one may move the pages
    // already there.
    std::vector<std::string>& lines = pages.emplace_back();
    for (std::string_view line : page) {
      lines.push_back(withDiscs(line));
    }
  }
  // The page starts with its title and the statistics, and the closing lines are then added to it
  // in place. With the table of statisticsLines it has 2 + 8 + 12 = 22 lines, and with the single
  // line for no games 2 + 1 + 12 = 15, both within the overlay's 30.
  std::vector<std::string>& last = pages.emplace_back(yourGamesPage(yourGames));
  // These lines and the statistics do not go through withDiscs, so a colour code written in them
  // would show as plain characters. The first closing line is empty and parts the text from the
  // statistics above it.
  for (std::string_view line : kYourGamesEnd) {
    last.emplace_back(line);
  }
  return pages;
}

// Holds just the title, an empty line and the statistics as given. The closing lines about what is
// kept are added by helpPages alone, so a caller that prints this result does not get them. Empty
// statistics leave only the title and the empty line.
std::vector<std::string> yourGamesPage(const std::vector<std::string>& statistics) {
  std::vector<std::string> lines{"YOUR GAMES", ""};
  lines.insert(lines.end(), statistics.begin(), statistics.end());
  return lines;
}

// Goes through helpPages instead of reading kPages itself, so the pages come in the same order and
// with the same wording as in the overlay. The disc marks put in on the way are then handled line
// by line by plainHelpLine.
std::string rulesText() {
  std::string text;
  // The default statistics will do here, as the page they go onto is the one removed next. A page
  // added behind it in helpPages would be removed in its place, and the player's games would show
  // up among the rules.
  platform::HelpPages pages = helpPages();
  // The rules are the same for everyone: the page of your own games is left out.
  pages.pop_back();
  for (const std::vector<std::string>& page : pages) {
    // Puts one empty line between two pages and none before the first. The text is empty only at
    // the first page, since each page adds at least one line end.
    if (!text.empty()) {
      text += "\n";
    }
    for (const std::string& line : page) {
      text += platform::plainHelpLine(line);
      // Added after every line, the last included, so the result ends with a line end and an empty
      // line of a page stays an empty line.
      text += "\n";
    }
  }
  return text;
}

}  // namespace zoret::app
