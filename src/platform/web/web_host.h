#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/hosts/host.h"
#include "platform/hosts/overlay.h"
#include "platform/screen/framebuffer.h"

namespace zoret::platform::web {

// The page's settings as the player leaves them: the colour letters (F2), the pace (F3) and
// whether the row of the game's keys is shown.
struct PageSettings {
  bool colourLetters = false;
  Pace pace = Pace::AsMade;
  bool keyRow = false;
  friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

// The host of the browser page: the keys come from the page's keyboard and its touch key row,
// the screen is shown on its canvas with the window's help (F1) and colour letters (F2) over
// it, and every wait hands control back to the browser until a key or the wait's timeout
// arrives. It starts with `settings`, and `changed` is told each time the player changes one.
// Defined by the web backend, which only the page's build links.
std::unique_ptr<Host> openPageHost(const Framebuffer& screen, HelpPages help,
                                   const PageSettings& settings,
                                   std::function<void(const PageSettings&)> changed);

// Where the page's messages go, a line at a time: to the browser's console and, in words, to the
// page's live region for a screen reader.
class PageMessages final : public std::ostream {
 public:
  PageMessages();

 private:
  std::unique_ptr<std::streambuf> lines_;
};
// Said in the page's title from now on, such as "not kept".
void noteInPageTitle(const std::string& note);

// Shows the last screen and tells the page that the program has ended by itself.
void announceProgramEnd(const Framebuffer& screen);

}  // namespace zoret::platform::web
