#pragma once

#include <memory>

#include "platform/hosts/host.h"
#include "platform/hosts/overlay.h"
#include "platform/screen/framebuffer.h"

namespace zoret::platform::web {

// The host of the browser page: the keys come from the page's keyboard and its touch key row,
// the screen is shown on its canvas with the window's help (F1) and colour letters (F2) over
// it, and every wait hands control back to the browser until a key or the wait's timeout
// arrives. Defined by the web backend, which only the page's build links.
std::unique_ptr<Host> openPageHost(const Framebuffer& screen, HelpPages help);

// Shows the last screen and tells the page that the program has ended by itself.
void announceProgramEnd(const Framebuffer& screen);

}  // namespace zoret::platform::web
