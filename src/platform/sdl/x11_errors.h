#pragma once

namespace zoret::platform::sdl {

// While it lives, an X server's refusal of a message sent to a window that is already gone is
// no error that ends the program; every other X error goes on to the handler there was before
// (Xlib's, which ends the program). Made before SDL's video is opened, which keeps this handler
// behind its own and puts it back when it closes, and ended after SDL is closed; without X11 it
// is never called.
//
// Mended: SDL wakes its own wait for events with a message sent to the game's window over a
// second connection to the X server, whenever an event arrives while it waits. When the event
// ends the program (Ctrl+C, the window closed), the window is destroyed over the first
// connection at once, and a busy X server may carry that out before the message: it then
// refuses the message, and when SDL closes the second connection Xlib's handler printed
// "BadWindow" and ended the program with status 1 in place of 0. The message only wakes a wait
// that is over by then, so losing it loses nothing.
class LostMessagesForgiven {
 public:
  LostMessagesForgiven();
  ~LostMessagesForgiven();
  LostMessagesForgiven(const LostMessagesForgiven&) = delete;
  LostMessagesForgiven& operator=(const LostMessagesForgiven&) = delete;
};

}  // namespace zoret::platform::sdl
