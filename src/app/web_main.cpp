// The program in a browser page: the same game as in the window, shown on the page's canvas and
// played with its keyboard or touch key row, with the window's help and colour letters. There is
// no command line; when the game ends by itself the page says so. The player's state is kept in
// the page's own storage as the window keeps it in files: the game in progress, carried on after
// a reload or a dropped tab, the record of games and the page's settings.
#include "app/help_text.h"
#include "app/host_stack.h"
#include "app/keeping.h"
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/web/browser_store.h"
#include "platform/web/web_host.h"

namespace {

using namespace zoret;

// The page's settings from those stored, and the stored ones with the page's as it left them.
platform::web::PageSettings pageSettings(const app::StoredSettings& stored) {
  return {.colourLetters = stored.colourLetters.value_or(false),
          .pace = stored.pace.value_or(platform::Pace::AsMade),
          .keyRow = stored.keyRow.value_or(false)};
}

app::StoredSettings withPageSettings(app::StoredSettings stored,
                                     const platform::web::PageSettings& left) {
  stored.colourLetters = left.colourLetters;
  stored.pace = left.pace;
  stored.keyRow = left.keyRow;
  return stored;
}

// Plays the page's games, kept by `keeper`, from the kept game carried on when there is one.
void playKept(platform::Framebuffer& screen, platform::Host& page, app::Keeper& keeper,
              const std::optional<app::KeptGame>& carried) {
  app::StackSetup setup;
  // The page tells the game in words for a screen reader, as the window does.
  setup.told = true;
  app::keepThrough(setup, keeper, screen, carried);
  app::HostStack stack(page, std::move(setup));
  app::GameFollower follower(keeper, *stack.keeping(), page);
  platform::Console console(screen, stack.top());
  Game game(console);
  stack.watch(game);
  flow::runProgram(game, [&follower](const Game& played, Step next) { follower(played, next); });
  follower.programEnded();
}

}  // namespace

int main() {
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  platform::web::PageMessages messages;
  platform::web::BrowserStore store;
  app::StoredSettings stored = app::readStoredSettings(&store, messages);
  // A second tab of the page plays, but keeps nothing of its game: the first one's is left alone.
  // The page's messages say in words why, and the title says so too.
  app::Keeper keeper(&store, "", messages, false);
  keeper.takeLock();
  {
    const auto host = platform::web::openPageHost(
        screen, app::helpPages(app::statisticsLines(keeper.readRecord())), pageSettings(stored),
        [&](const platform::web::PageSettings& left) {
          stored = withPageSettings(stored, left);
          app::storeSettings(store, stored, messages);
        });
    // The help's last page follows the record as each game goes into it, a game left for a new
    // one included.
    keeper.tellTo(
        {.notKept = [](const std::string&) { platform::web::noteInPageTitle("not kept"); },
         .recordGrew =
             [&host](const std::vector<app::PlayedGame>& games) {
               host->setHelpPages(app::helpPages(app::statisticsLines(games)));
             }});
    std::optional<app::KeptGame> carried;
    try {
      app::offerKeptGame(
          keeper, host->pace(),
          [&](const std::vector<std::string>& question) {
            // Asked over the title, as the game begins with it; the page's panel has a button
            // for each answer.
            app::drawTitle(screen);
            const std::optional<platform::Key> key = host->ask(question, {"\r", "n", "N"});
            return key == platform::Key("\r") ? app::CarryOnAnswer::CarryOn
                                              : app::CarryOnAnswer::NewGame;
          },
          carried);
      try {
        playKept(screen, *host, keeper, carried);
      } catch (const platform::KeptGameStrayed&) {
        // A kept game that does not reach the screen it was left at is set aside for a new one.
        keeper.moveKeptGameAside("it does not reach the screen it was left at");
        carried.reset();
        playKept(screen, *host, keeper, carried);
      }
    } catch (const platform::ProgramEnd&) {
      // The page's host never ends the program itself; nothing is left to do.
    }
  }
  platform::web::announceProgramEnd(screen);
  return 0;
}
