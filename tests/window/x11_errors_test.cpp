#include "platform/sdl/x11_errors.h"

#include <gtest/gtest.h>

// Xlib after GoogleTest, whose names its macros (None, Bool) would take.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace zoret::platform::sdl {
namespace {

// The handler in place before the window's, as Xlib's own is in the program: it counts what
// reaches it. Xlib's handlers take no data of their own, so the count is kept beside it.
int errorsPassedOn = 0;
int countError(Display*, XErrorEvent*) {
  ++errorsPassedOn;
  return 0;
}

XErrorEvent errorOf(unsigned char code, unsigned char request) {
  XErrorEvent error{};
  error.error_code = code;
  error.request_code = request;
  return error;
}

// The handler in place, left in place.
XErrorHandler handlerInPlace() {
  const XErrorHandler current = XSetErrorHandler(countError);
  XSetErrorHandler(current);
  return current;
}

TEST(LostMessagesForgiven, AMessageToAWindowGoneIsForgivenAndEveryOtherErrorPassedOn) {
  const XErrorHandler before = XSetErrorHandler(countError);
  errorsPassedOn = 0;
  {
    const LostMessagesForgiven forgiven;
    const XErrorHandler handler = handlerInPlace();
    ASSERT_NE(handler, &countError);
    XErrorEvent lost = errorOf(BadWindow, X_SendEvent);
    handler(nullptr, &lost);
    EXPECT_EQ(errorsPassedOn, 0);
    for (XErrorEvent other : {errorOf(BadWindow, X_GetProperty), errorOf(BadValue, X_SendEvent),
                              errorOf(BadDrawable, X_PutImage)}) {
      handler(nullptr, &other);
    }
    EXPECT_EQ(errorsPassedOn, 3);
  }
  // Once it ends, the handler before is in place again.
  EXPECT_EQ(handlerInPlace(), &countError);
  XSetErrorHandler(before);
}

}  // namespace
}  // namespace zoret::platform::sdl
