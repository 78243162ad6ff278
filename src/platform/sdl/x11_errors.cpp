#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>

namespace zoret::platform::sdl {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// Deliberate: Xlib calls its error handler with no place for the program's own data, so the
// handler it had before is kept here, the one thing of the window kept outside an object.
constinit std::atomic<ErrorHandler> handlerBefore{nullptr};

int forgiveLostMessages(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  const ErrorHandler before = handlerBefore.load();
  return before != nullptr ? before(display, error) : 0;
}

}  // namespace

LostMessagesForgiven::LostMessagesForgiven() {
  handlerBefore.store(XSetErrorHandler(forgiveLostMessages));
}

LostMessagesForgiven::~LostMessagesForgiven() {
  XSetErrorHandler(handlerBefore.exchange(nullptr));
}

}  // namespace zoret::platform::sdl
