#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/hosts/window_core.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"
#include "platform/web/canvas_image.h"
#include "platform/web/web_keys.h"

// The page's side of the host lives in the page (ZoretPage); these only pass the calls on.
// clang-format off
EM_JS(void, pageShowRegion, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  ZoretPage.showRegion(HEAPU8.buffer, rgba, x, y, width, height);
});
EM_JS(void, pageNoteWait, (int kind, int question, int tap, const char* cards), {
  ZoretPage.noteWait(kind, question, tap, UTF8ToString(cards));
});
EM_JS(void, pageNoteKeyTaken, (const char* key), { ZoretPage.noteKeyTaken(UTF8ToString(key)); });
EM_JS(void, pageListenForTaps, (void* window), { ZoretPage.listenForTaps(window); });
EM_JS(void, pageNoteOverlay,
      (int helpPage, int lettersShown, const char* pace, int standingOpen, int paceShown,
       int asking), {
  ZoretPage.noteOverlay(helpPage, lettersShown !== 0, UTF8ToString(pace), standingOpen !== 0,
                        paceShown !== 0, asking !== 0);
});
EM_JS(void, pageShowKeyRow, (int shown), { ZoretPage.showKeyRow(shown !== 0); });
EM_JS(void, pageMessage, (const char* line), { ZoretPage.message(UTF8ToString(line)); });
EM_JS(void, pageTitleNote, (const char* note), { ZoretPage.titleNote(UTF8ToString(note)); });
EM_JS(void, pageWake, (), { ZoretPage.wake(); });
EM_JS(void, pageSay, (const char* text, int onRequest), {
  ZoretPage.say(UTF8ToString(text), onRequest !== 0);
});
EM_JS(void, pageProgramEnded, (), { ZoretPage.programEnded(); });
// Resolves when the page wakes the game with a key, or after timeoutMs when it is not negative.
EM_ASYNC_JS(void, pageAwaitKey, (int timeoutMs), { await ZoretPage.awaitKey(timeoutMs); });
// clang-format on

namespace zoret::platform::web {

namespace {

void show(CanvasImage& image, const RgbImage& picture) {
  const Region changed = image.update(picture);
  if (!changed.empty()) {
    pageShowRegion(image.rgba(), changed.x, changed.y, changed.width, changed.height);
  }
}

// The page's side of the game's host: the browser's key presses become keys for the core, and
// the core's pictures go to the canvas. The page's sleep on a promise is the one place where the
// game gives the browser its turn; the key presses arrive then, and are handed to the core as
// soon as the game wakes.
class PageWindow final : public WindowBackend {
 public:
  PageWindow(const Framebuffer& screen, const PageSettings& settings,
             std::function<void(const PageSettings&)> changed);
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;
  ~PageWindow() override;

  void takeEvents(WindowCore& core) override;
  void awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) override;
  void show(const RgbImage& picture, const Overlay& overlay) override;
  void noteWait(WaitKind kind, QuestionId question, TapTypes tap,
                const ScreenMapSource& map) override;
  void noteKeyTaken(const Key& key) override { pageNoteKeyTaken(key.c_str()); }
  void noteInTitle(const std::string& note) override { pageTitleNote(note.c_str()); }
  void say(const std::vector<std::string>& lines, Said said) override;
  // The page has one thread: the advisor weighs on it and gives the browser its turn now and
  // then, often enough for the picture to stay live and a key to be taken at once.
  bool hasThreads() const override { return false; }
  bool breathe(const std::function<void()>& showFirst) override;

  // The page's Advice button, which asks the advisor as the second F5 does.
  void adviceAsked();
  // A tap or a click at (x, y) of a box of width x height that shows the whole 640x350 screen,
  // handed over by the page as the pointer is lifted.
  void tapAt(double x, double y, double width, double height);
  // The player showed or hid the row of the game's keys.
  void keyRowShown(bool shown);

 private:
  // Tells `changed_` of settings that differ from those it was last told.
  void noteSettings(PageSettings now);

  static EM_BOOL onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* self);
  // The colour of a card's disc as the screen shows it, as #rrggbb.
  std::string discColour(const ScreenArea& box) const;

  const Framebuffer& screen_;
  CanvasImage image_;
  // What the player did while the game slept, not yet handed to the core, in order: a key, or
  // a tap at a point of the screen.
  struct Pressed {
    std::optional<Key> key;
    ScreenPoint tap;
    bool advice = false;
  };
  std::vector<Pressed> pressed_;
  // When the weighing last gave the browser its turn (emscripten_get_now, in milliseconds).
  double breathedAt_ = 0;
  PageSettings settings_;
  std::function<void(const PageSettings&)> changed_;
};

PageWindow::PageWindow(const Framebuffer& screen, const PageSettings& settings,
                       std::function<void(const PageSettings&)> changed)
    : screen_(screen), settings_(settings), changed_(std::move(changed)) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyDown);
  pageListenForTaps(this);
  pageShowKeyRow(settings.keyRow ? 1 : 0);
}

void PageWindow::noteSettings(PageSettings now) {
  if (now != settings_) {
    settings_ = now;
    if (changed_) {
      changed_(settings_);
    }
  }
}

void PageWindow::keyRowShown(bool shown) {
  PageSettings now = settings_;
  now.keyRow = shown;
  noteSettings(now);
}

PageWindow::~PageWindow() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  pageListenForTaps(nullptr);
}

// Every key of the game wakes the sleeping game, which then takes it (the page's own keys, the
// help and the colour letters, stop in the core as in the window).
EM_BOOL PageWindow::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& window = *static_cast<PageWindow*>(self);
  BrowserKey pressed = translateBrowserKey(
      event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
  if (pressed.key) {
    window.pressed_.push_back({std::move(*pressed.key), {}});
    pageWake();
  }
  return pressed.keptFromBrowser ? EM_TRUE : EM_FALSE;
}

// A tap of a finger or a pen, or a click, on the canvas: the page hands it over when the pointer
// is lifted, and the browser cancels the pointer of a gesture, so a pinch to zoom names nothing.
// The canvas shows the 640x350 screen stretched over its whole box.
void PageWindow::tapAt(double x, double y, double width, double height) {
  if (!(width > 0.0) || !(height > 0.0)) {
    return;
  }
  const ScreenRect whole{0, 0, 640, 350};
  if (const auto point = screenPointAt(whole, x * 640.0 / width, y * 350.0 / height)) {
    pressed_.push_back({std::nullopt, *point});
    pageWake();
  }
}

std::string PageWindow::discColour(const ScreenArea& box) const {
  // The card colours are the attributes from 3 to 8; the disc's most common one is its colour.
  constexpr int kFirstCardColour = 3;
  constexpr int kLastCardColour = 8;
  std::array<int, kLastCardColour + 1> counts{};
  for (int y = std::max(box.top, 0); y <= std::min(box.bottom, 349); ++y) {
    for (int x = std::max(box.left, 0); x <= std::min(box.right, 639); ++x) {
      const int attribute = screen_.pixel(x, y);
      if (attribute >= kFirstCardColour && attribute <= kLastCardColour) {
        ++counts[static_cast<std::size_t>(attribute)];
      }
    }
  }
  const auto most = std::max_element(counts.begin() + kFirstCardColour, counts.end());
  const Rgb colour = screen_.palette()[static_cast<std::size_t>(most - counts.begin())];
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text.data();
}

// The page's panel shows the cards a question names: the human's hand where slots are typed, the
// cards offered in the PLAY pane where their order is asked. Each goes as a line of its place,
// number, the middle of its disc, its code (blanks as _) and its colour.
void PageWindow::noteWait(WaitKind kind, QuestionId question, TapTypes tap,
                          const ScreenMapSource& map) {
  std::string cards;
  const bool slots = tap == TapTypes::SlotNumbers || tap == TapTypes::SlotNumber;
  if (kind != WaitKind::Pause && map && (slots || tap == TapTypes::PlayPosition)) {
    for (const CardPicture& picture : map().cards) {
      const bool hand = picture.place == CardPlace::HandSlot && picture.player == kHumanPlayer;
      const bool offered = picture.place == CardPlace::PlayPane;
      if (!(slots ? hand : offered)) {
        continue;
      }
      std::string code = picture.card;
      std::replace(code.begin(), code.end(), ' ', '_');
      cards += std::string(hand ? "hand " : "play ") + std::to_string(picture.number) + " " +
               std::to_string((picture.box.left + picture.box.right) / 2) + " " +
               std::to_string((picture.box.top + picture.box.bottom) / 2) + " " + code + " " +
               discColour(picture.box) + "\n";
    }
  }
  pageNoteWait(static_cast<int>(kind), static_cast<int>(question.number), static_cast<int>(tap),
               cards.c_str());
}

void PageWindow::takeEvents(WindowCore& core) {
  // Handed over one by one, so that a tap reads the line as the keys before it left it.
  std::vector<Pressed> pressed = std::move(pressed_);
  pressed_.clear();
  for (Pressed& one : pressed) {
    if (one.key) {
      core.pressKey(std::move(*one.key));
    } else if (one.advice) {
      core.askAdvice();
    } else {
      core.tap(one.tap);
    }
  }
}

void PageWindow::adviceAsked() {
  pressed_.push_back({std::nullopt, {}, true});
  pageWake();
}

// The browser has its turn about sixty times a second: a frame's worth of playouts between two.
bool PageWindow::breathe(const std::function<void()>& showFirst) {
  constexpr double kPlayoutsFor = 16.0;
  if (emscripten_get_now() - breathedAt_ < kPlayoutsFor) {
    return false;
  }
  showFirst();
  pageAwaitKey(0);
  breathedAt_ = emscripten_get_now();
  return !pressed_.empty();
}

// The game sleeps on a promise that the next key (or the timeout) fulfils; without a timeout no
// timer is set at all, so a waiting page does nothing.
void PageWindow::awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) {
  pageAwaitKey(timeout ? static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
                             timeout->count(), 0, std::numeric_limits<int>::max()))
                       : -1);
  takeEvents(core);
}

// The lines go to the page's live region, which a screen reader reads out.
void PageWindow::say(const std::vector<std::string>& lines, Said said) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\n") + line;
  }
  pageSay(text.c_str(), said == Said::OnRequest ? 1 : 0);
}

void PageWindow::show(const RgbImage& picture, const Overlay& overlay) {
  web::show(image_, picture);
  pageNoteOverlay(overlay.helpPage(), overlay.labelsShown() ? 1 : 0,
                  std::string(paceName(overlay.pace())).c_str(), overlay.standingOpen() ? 1 : 0,
                  overlay.paceShown() ? 1 : 0, overlay.asking() ? 1 : 0);
  noteSettings(
      {.colourLetters = overlay.labelsShown(), .pace = overlay.pace(), .keyRow = settings_.keyRow});
}

// Hands each whole line to the page as it is ended.
class MessageLines final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) {
      return traits_type::not_eof(c);
    }
    if (c == '\n') {
      pageMessage(line_.c_str());
      line_.clear();
    } else if (line_.size() < kLongestLine) {
      line_ += static_cast<char>(c);
    }
    return c;
  }

 private:
  static constexpr std::size_t kLongestLine = 4096;
  std::string line_;
};

}  // namespace

// Called by the page with the host it was given (listenForTaps) when a pointer is lifted on the
// canvas, or when a card of the panel is pressed.
extern "C" EMSCRIPTEN_KEEPALIVE void zoretPageTap(void* window, double x, double y, double width,
                                                  double height) {
  if (window != nullptr) {
    static_cast<PageWindow*>(window)->tapAt(x, y, width, height);
  }
}

// Called by the page with the host it was given when the player presses the Advice button.
extern "C" EMSCRIPTEN_KEEPALIVE void zoretPageAdvice(void* window) {
  if (window != nullptr) {
    static_cast<PageWindow*>(window)->adviceAsked();
  }
}

// Called by the page with the host it was given when the player shows or hides the key row.
extern "C" EMSCRIPTEN_KEEPALIVE void zoretPageKeyRow(void* window, int shown) {
  if (window != nullptr) {
    static_cast<PageWindow*>(window)->keyRowShown(shown != 0);
  }
}

std::unique_ptr<Host> openPageHost(const Framebuffer& screen, HelpPages help,
                                   const PageSettings& settings,
                                   std::function<void(const PageSettings&)> changed) {
  return std::make_unique<WindowCore>(
      screen, Overlay(std::move(help), settings.colourLetters, settings.pace),
      std::make_unique<PageWindow>(screen, settings, std::move(changed)));
}

PageMessages::PageMessages() : std::ostream(nullptr), lines_(std::make_unique<MessageLines>()) {
  rdbuf(lines_.get());
}

void noteInPageTitle(const std::string& note) {
  pageTitleNote(note.c_str());
}

void announceProgramEnd(const Framebuffer& screen) {
  CanvasImage image;
  show(image, screenToRgb(screen));
  pageProgramEnded();
}

}  // namespace zoret::platform::web
