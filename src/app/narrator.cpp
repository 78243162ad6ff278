#include "app/narrator.h"

#include "flow/game_words.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "players/autoplayer.h"
#include "players/hint.h"

namespace zoret::app {

using platform::WaitKind;

void Narrator::watch(Game& game) {
  game.moves.keep();
  game_ = &game;
}

std::optional<platform::Key> Narrator::takeKey() {
  std::optional<platform::Key> key = inner().takeKey();
  // The keys of a line input, counted as the line input counts them.
  if (key && typing_ && key->size() == 1) {
    const char c = key->front();
    if (c == '\r') {
      typing_ = false;
    } else if (c == '\b') {
      if (!typed_->empty()) {
        typed_->pop_back();
      }
    } else if (c >= ' ' && c <= '~' && typed_->size() < platform::kLongestLine) {
      *typed_ += c;
    }
  }
  return key;
}

void Narrator::tell(WaitKind kind, Question question) {
  // What was typed at the line input before is told at this wait; a line input begins afresh.
  std::optional<std::string> typed = std::move(typed_);
  typed_.reset();
  typing_ = kind == WaitKind::Line;
  if (typing_) {
    typed_.emplace();
  }
  if (game_ == nullptr) {
    return;
  }
  platform::WaitWords words;
  words.question = questionId(question);
  words.happened = happened_.atWait(*game_, question, typed);
  words.standing = happened_.onGameScreen() ? flow::whereThingsStand(*game_, question)
                                            : flow::beforeTheDeal(question);
  words.hint = hint(question);
  words.asked = flow::questionLine(question);
  words.advice = advice(question);
  inner().tellWords(std::move(words));
}

std::string Narrator::hint(Question question) {
  const GameState& state = game_->state;
  const bool seated = autoplayer_ != nullptr && autoplayer_->active();
  const Random& random = autoplayer_ != nullptr ? autoplayer_->random() : random_;
  const std::optional<players::Hint> hint =
      players::hintAt(state, question, seated ? autoplayer_->plan() : plan_, random);
  if (!hint) {
    return "";
  }
  // The plan followed here goes on as the seat's would, for the prompt after this one.
  Random copy = random;
  players::answerQuestion(state, question, plan_, copy);
  return players::hintLine(*hint);
}

// The advisor's line at the second F5: none yet, so that press hides the hint line. This is the
// one place the advisor plugs in: what it returns is worked out only when the player asks.
std::function<std::string()> Narrator::advice(Question question) const {
  (void)question;
  return {};
}

void Narrator::beginWait(WaitKind kind, platform::QuestionId id) {
  if (kind == WaitKind::Pause && pauseTold_) {
    pauseTold_ = false;
  } else {
    tell(kind, questionOf(id));
  }
  inner().beginWait(kind, id);
}

// The words of a pause are told before it runs, on its fast path or its full way alike.
bool Narrator::fastPause(std::chrono::milliseconds length) {
  tell(WaitKind::Pause, Question::None);
  pauseTold_ = !inner().fastPause(length);
  return !pauseTold_;
}

}  // namespace zoret::app
