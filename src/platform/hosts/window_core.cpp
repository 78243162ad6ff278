#include "platform/hosts/window_core.h"

#include <algorithm>
#include <atomic>

#include "platform/hosts/local_clock.h"
#include "platform/hosts/speech.h"

namespace zoret::platform {

namespace {

// How often the window looks in on the advisor's weighing, to bring its mark up to date.
constexpr std::chrono::milliseconds kWeighingLookedInOn{100};

}  // namespace

WindowCore::WindowCore(const Framebuffer& screen, Overlay overlay,
                       std::unique_ptr<WindowBackend> backend)
    : screen_(screen), overlay_(std::move(overlay)), backend_(std::move(backend)) {
  present();
}

void WindowCore::pressKey(Key key) {
  // Any key stops the advisor's weighing, and is then taken as usual.
  weighing_.stop();
  if (!overlay_.passesToGame(key)) {
    if (key == kPaceKey && overlay_.paceShown()) {
      paceShownUntil_ = now() + kPaceShownFor;
    }
    repaintDue_ = true;
    sayWhatIsDue(Said::OnRequest);
    return;
  }
  if (keys_.size() < kMostKeysWaiting) {
    keys_.push_back(std::move(key));
  }
}

void WindowCore::askAdvice() {
  overlay_.askAdvice();
  repaintDue_ = true;
  sayWhatIsDue(Said::OnRequest);
}

void WindowCore::tap(ScreenPoint point) {
  if (overlay_.holdsGame()) {
    pressKey(" ");
    return;
  }
  if (!mapSource_) {
    return;
  }
  for (Key& key :
       keysForTap(mapSource_(), tapAt(taps_, question_), typedLine_.text(keys_), point)) {
    pressKey(std::move(key));
  }
}

void WindowCore::beginWait(WaitKind kind, QuestionId question) {
  question_ = question;
  typedLine_.waitBegun(kind);
  backend_->noteWait(kind, question, tapAt(taps_, question), mapSource_);
}

void WindowCore::setColourLabelSource(ColourLabelSource source) {
  labelSource_ = std::move(source);
  repaintDue_ = true;
}

void WindowCore::tellWords(WaitWords words) {
  // The game has moved on: the weighing of the wait before is of no use any more.
  weighing_.stop();
  overlay_.setWords(std::move(words));
  sayWhatIsDue(Said::AtWait);
}

void WindowCore::sayWhatIsDue(Said said) {
  const std::vector<std::string> lines = overlay_.takeSaid();
  if (lines.empty()) {
    return;
  }
  backend_->say(lines, said);
  if (speech_ != nullptr) {
    speech_->say(lines);
  }
}

void WindowCore::weighWhatIsAsked() {
  if (const auto weigh = overlay_.takeWeighing()) {
    if (backend_->hasThreads()) {
      weighing_.start(weigh);
    } else {
      weighHere(weigh);
    }
  }
  if (weighing_.running()) {
    if (std::optional<std::string> line = weighing_.takeLine()) {
      overlay_.weighed(std::move(*line));
    } else {
      overlay_.weighingProgress(weighing_.played());
    }
    sayWhatIsDue(Said::OnRequest);
  }
}

// Between playouts the picture is brought up to date and the player's side has its turn; what the
// player did meanwhile stops the weighing, and is handed over after it as usual.
void WindowCore::weighHere(const std::function<std::string(const Weighing&)>& weigh) {
  std::atomic<bool> stop{false};
  std::atomic<int> played{0};
  const auto showFirst = [&] {
    overlay_.weighingProgress(played);
    sayWhatIsDue(Said::OnRequest);
    present();
  };
  const auto breathe = [&] {
    if (!stop && backend_->breathe(showFirst)) {
      stop = true;
    }
  };
  std::string line = weigh({.threads = 1, .stop = &stop, .played = &played, .breathe = breathe});
  if (stop) {
    overlay_.stopWeighing();
  } else {
    overlay_.weighed(std::move(line));
  }
  sayWhatIsDue(Said::OnRequest);
  // What the player did meanwhile came in while the browser had its turn, and wakes nothing
  // again: it is handed over now.
  backend_->takeEvents(*this);
}

void WindowCore::present() {
  if (!repaintDue_ && screen_.generation() == shownScreen_ &&
      overlay_.generation() == shownOverlay_) {
    return;
  }
  overlay_.drawPicture(screen_, labelSource_, picture_);
  backend_->show(picture_, overlay_);
  shownScreen_ = screen_.generation();
  shownOverlay_ = overlay_.generation();
  repaintDue_ = false;
}

// Between waits the game is drawing, and the picture is shown again only when the player asked
// for something the game does not draw (the help, the colour letters) or the window lost it:
// the game's own drawing is shown at its next wait.
void WindowCore::takeEvents() {
  backend_->takeEvents(*this);
  hidePaceWhenDue();
  if (repaintDue_) {
    present();
  }
}

std::optional<Key> WindowCore::takeKey() {
  takeEvents();
  // While a page is open the game is held: keys typed before it wait until it is closed.
  if (keys_.empty() || overlay_.holdsGame()) {
    return std::nullopt;
  }
  Key key = std::move(keys_.front());
  keys_.pop_front();
  typedLine_.keyTaken(key);
  backend_->noteKeyTaken(key);
  return key;
}

bool WindowCore::keyWaiting() {
  takeEvents();
  return !keys_.empty() && !overlay_.holdsGame();
}

bool WindowCore::waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) {
  if (kind == WaitKind::Pause && timeout) {
    return pauseFor(*timeout);
  }
  return sleep(timeout, Timing::AsGiven);
}

// The time left is counted only while no page is open: the help or where things stand holds the
// game where it was, and a pause goes on where it stopped once the page is closed. It is taken from
// the clock each round, so other events (a mouse moving over the window) neither cut a pause short
// nor stretch it. A wait without a timeout sets no timer at all, so a waiting window does nothing.
bool WindowCore::sleep(std::optional<std::chrono::milliseconds> timeout, Timing timing) {
  PauseAtPace left(timeout.value_or(std::chrono::milliseconds{0}));
  // A pause keeps to the pace as it is at each moment (F3 may change it meanwhile); any other
  // wait's timeout paces something of the game's own, such as the blinking marker.
  const auto pace = [&] { return timing == Timing::AtThePace ? overlay_.pace() : Pace::AsMade; };
  SteadyTime since = now();
  // Whether a page was open over the time since `since`, and the pace then.
  bool held = false;
  Pace running = pace();
  while (true) {
    backend_->takeEvents(*this);
    weighWhatIsAsked();
    std::optional<std::chrono::milliseconds> paceLeft = hidePaceWhenDue();
    // While the advisor weighs aside, the game's thread looks in on it now and then.
    if (weighing_.running()) {
      paceLeft = std::min(paceLeft.value_or(kWeighingLookedInOn), kWeighingLookedInOn);
    }
    present();
    const SteadyTime at = now();
    if (!held) {
      left.spend(at - since, running);
    }
    since = at;
    held = overlay_.holdsGame();
    running = pace();
    if (!held && !keys_.empty()) {
      return true;
    }
    if (held || !timeout) {
      backend_->awaitEvents(*this, paceLeft);
      continue;
    }
    if (left.over(pace())) {
      return false;
    }
    const auto realLeft = std::chrono::ceil<std::chrono::milliseconds>(left.realTimeLeft(pace()));
    backend_->awaitEvents(*this, paceLeft ? std::min(realLeft, *paceLeft) : realLeft);
  }
}

std::optional<std::chrono::milliseconds> WindowCore::hidePaceWhenDue() {
  if (!paceShownUntil_) {
    return std::nullopt;
  }
  const SteadyTime at = now();
  if (at >= *paceShownUntil_) {
    paceShownUntil_.reset();
    overlay_.hidePace();
    repaintDue_ = true;
    return std::nullopt;
  }
  return std::chrono::ceil<std::chrono::milliseconds>(*paceShownUntil_ - at);
}

std::optional<Key> WindowCore::ask(std::vector<std::string> question, std::vector<Key> answers) {
  overlay_.ask(std::move(question), std::move(answers));
  sayWhatIsDue(Said::OnRequest);
  while (true) {
    backend_->takeEvents(*this);
    present();
    if (std::optional<Key> answer = overlay_.takeAnswer()) {
      return *answer;
    }
    backend_->awaitEvents(*this, std::nullopt);
  }
}

double WindowCore::secondsSinceMidnight() {
  return localSecondsSinceMidnight();
}

std::optional<WindowState> WindowCore::windowState() {
  return WindowState{.colourLetters = overlay_.labelsShown(),
                     .pace = overlay_.pace(),
                     .fullscreen = backend_->fullscreen(),
                     .windowedSize = backend_->windowedSize()};
}

void WindowCore::setHelpPages(HelpPages pages) {
  overlay_.setHelpPages(std::move(pages));
  repaintDue_ = true;
}

void WindowCore::tellNotKept(std::string why) {
  backend_->noteInTitle("not kept");
  overlay_.tellNotKept(why);
}

}  // namespace zoret::platform
