#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/hosts/overlay.h"
#include "platform/hosts/taps.h"
#include "platform/hosts/typed_line.h"
#include "platform/hosts/weighing_aside.h"
#include "platform/hosts/window_host.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {

class WindowCore;

// Why lines are said: the words of a wait as it begins, or what the player asked to be shown.
enum class Said { AtWait, OnRequest };

// What a backend (the SDL window, the browser page) does for the core: it brings in what the
// player does and shows pictures. Everything else a window does is the core's.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  // Hands what the player has done since the last call to `core`, without waiting: each key
  // through pressKey, a picture that was lost through repaint. A program end (the window was
  // closed) is thrown from here as ProgramEnd.
  virtual void takeEvents(WindowCore& core) = 0;
  // Sleeps until the player does something or `timeout` has passed (without a timeout, until the
  // player does something), then hands it over as takeEvents does.
  virtual void awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) = 0;
  // Shows `picture`: the screen with `overlay` drawn over it.
  virtual void show(const RgbImage& picture, const Overlay& overlay) = 0;
  // The game begins a wait, or takes a key; the page tells its panel of choices what the
  // question takes (`tap`, what a tap types at it), and asks `map` what the screen shows when the
  // question names cards.
  virtual void noteWait(WaitKind kind, QuestionId question, TapTypes tap,
                        const ScreenMapSource& map) {
    (void)tap;
    (void)kind;
    (void)question;
    (void)map;
  }
  virtual void noteKeyTaken(const Key& key) { (void)key; }
  // Lines of the game's words to be said now: at a wait, what just happened; on the player's
  // request, a help page, where things stand or the hint. The page puts them where a screen
  // reader reads them.
  virtual void say(const std::vector<std::string>& lines, Said said) {
    (void)lines;
    (void)said;
  }
  // Whether the window covers the screen, and its size when it does not, for the settings that
  // are remembered.
  virtual bool fullscreen() const { return false; }
  virtual std::optional<WindowSize> windowedSize() const { return std::nullopt; }
  // A note said in the window's title from now on, such as "not kept".
  virtual void noteInTitle(const std::string& note) { (void)note; }
  // The clock that times the pauses: the machine's own steady clock.
  virtual SteadyTime now() { return std::chrono::steady_clock::now(); }
  // Whether the machine has threads apart from the game's, on which the advisor weighs. Without
  // them (the page) it weighs on the game's thread, which calls breathe between playouts: when
  // the player's side is due its turn, the backend calls `showFirst` to bring the picture up to
  // date, lets what the player does come in without handing it over, and returns whether the
  // player did something meanwhile.
  virtual bool hasThreads() const { return true; }
  virtual bool breathe(const std::function<void()>& showFirst) {
    (void)showFirst;
    return false;
  }
};

// The host of a window and of the page alike: the queue of the player's keys, the help and the
// colour letters over the game (the help holds the game while it is open), the picture shown
// again whenever the screen or the overlay changed, and the timing of the waits. A backend only
// brings the keys in and shows the pictures. Whatever else the player's side of the game comes to
// do belongs here, for both at once: keys made from a tap come in through pressKey, and what
// the overlay shows is drawn in one place.
class WindowCore final : public MachineHost {
 public:
  // How long the pace just set stays shown over the picture.
  static constexpr std::chrono::milliseconds kPaceShownFor{2000};
  // Keys typed ahead are kept up to this many, so that a key held down while the game is busy
  // cannot pile up without end.
  static constexpr std::size_t kMostKeysWaiting = 64;

  // Shows the first picture at once.
  WindowCore(const Framebuffer& screen, Overlay overlay, std::unique_ptr<WindowBackend> backend);

  // For the backend: a key the player pressed. The window's own keys (the help, the colour
  // letters, where things stand and the hint) stop here; every other key joins the queue.
  void pressKey(Key key);
  // For the backend: a tap or a click at this point of the screen, which types the keys a player
  // would type to name what it shows there (keysForTap), as if they were pressed. While a page
  // (the help, where things stand) is open a tap is any key: it turns the help's page, or closes
  // where things stand.
  void tap(ScreenPoint point);
  // For the backend: the advisor asked for at once, as the second F5 asks it (the page's Advice
  // button). No key is typed.
  void askAdvice();
  // For the backend: what it showed was lost (the window was uncovered or resized), so the next
  // chance shows the whole picture again.
  void repaint() { repaintDue_ = true; }

  const Overlay& overlay() const { return overlay_; }
  const WindowBackend& backend() const { return *backend_; }
  std::size_t keysWaiting() const { return keys_.size(); }

  std::optional<Key> takeKey() override;
  bool keyWaiting() override;
  void beginWait(WaitKind kind, QuestionId question) override;
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  SteadyTime now() override { return backend_->now(); }
  // F3 sets it: the pauses run at it, and so do the beats of whatever types for the player.
  Pace pace() override { return overlay_.pace(); }
  double secondsSinceMidnight() override;
  void setColourLabelSource(ColourLabelSource source) override;
  void tellWords(WaitWords words) override;
  void speakTo(Speech* speech) override { speech_ = speech; }
  void setScreenMapSource(ScreenMapSource source) override { mapSource_ = std::move(source); }
  void setQuestionTaps(QuestionTaps taps) override { taps_ = std::move(taps); }
  // The question waits for its answer here, over the screen as it stands.
  std::optional<Key> ask(std::vector<std::string> question, std::vector<Key> answers) override;
  std::optional<WindowState> windowState() override;
  void setHelpPages(HelpPages pages) override;
  void tellNotKept(std::string why) override;

 private:
  // What the player did meanwhile, and the picture shown again if that changed it.
  void takeEvents();
  // Shows the picture when the screen or the overlay changed since it was last shown.
  void present();
  // Takes the pace shown away once its time is up; returns how long it has yet, or nothing when
  // none is shown.
  std::optional<std::chrono::milliseconds> hidePaceWhenDue();
  // Says what the overlay has to say, to the backend and to the speech.
  void sayWhatIsDue(Said said);
  // Starts the advisor's weighing that F5 asked for, and looks in on one under way: its mark
  // brought up to date, its line shown at its end.
  void weighWhatIsAsked();
  // The weighing run on the game's own thread, for a machine without other threads.
  void weighHere(const std::function<std::string(const Weighing&)>& weigh);
  // Sleeps until a key is waiting for the game or `timeout` has run out (without one, until a
  // key); returns whether a key is waiting. The time runs only while the help is closed, and
  // for a pause at the pace of each moment.
  enum class Timing { AsGiven, AtThePace };
  bool sleep(std::optional<std::chrono::milliseconds> timeout, Timing timing);
  // The game's pause in the window: its length at the pace, run as a wait that a key ends
  // early. It is the one place where a pause takes time, so that how long the window's pauses
  // run is decided here alone.
  bool pauseFor(std::chrono::milliseconds length) { return sleep(length, Timing::AtThePace); }

  const Framebuffer& screen_;
  Overlay overlay_;
  std::unique_ptr<WindowBackend> backend_;
  ColourLabelSource labelSource_;
  Speech* speech_ = nullptr;
  ScreenMapSource mapSource_;
  QuestionTaps taps_;
  // The question of the wait begun last, and the line typed at it so far, for the taps.
  QuestionId question_;
  TypedLine typedLine_;
  RgbImage picture_;
  std::deque<Key> keys_;
  std::uint64_t shownScreen_ = 0;
  std::uint64_t shownOverlay_ = 0;
  bool repaintDue_ = true;
  std::optional<SteadyTime> paceShownUntil_;
  WeighingAside weighing_;
};

}  // namespace zoret::platform
