#include "app/narrator.h"

#include <memory>

#include "flow/game_words.h"
#include "flow/playout.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "players/autoplayer.h"
#include "players/hint.h"
#include "players/seen_cards.h"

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
  words.advicePlayouts = words.advice ? adviceBudget_ : 0;
  inner().tellWords(std::move(words));
}

std::string Narrator::hint(Question question) {
  const GameState& state = game_->state;
  const std::optional<players::Hint> hint =
      players::hintAt(state, question, seatPlan(), seatRandom());
  if (!hint) {
    return "";
  }
  // The plan followed here goes on as the seat's would, for the prompt after this one.
  Random copy = seatRandom();
  players::answerQuestion(state, question, plan_, copy);
  return players::hintLine(*hint);
}

const players::TurnPlan& Narrator::seatPlan() const {
  const bool seated = autoplayer_ != nullptr && autoplayer_->active();
  return seated ? autoplayer_->plan() : plan_;
}

const Random& Narrator::seatRandom() const {
  return autoplayer_ != nullptr ? autoplayer_->random() : random_;
}

// The advisor's line at the second F5, at the human's "Action:" only: the questions that follow
// it are answered by the hint, from the decision list. It is weighed from copies of what the
// human may know, the game in sight and the cards seen, and of the seat's generator for the
// list's own choice, so that it reads nothing of the game while it weighs, and nothing hidden.
std::function<std::string(const platform::Weighing&)> Narrator::advice(Question question) const {
  const GameState& state = game_->state;
  if (question != Question::Action || state.currentPlayer != kHuman) {
    return {};
  }
  struct Asked {
    GameState visible;
    players::SeenCards seen;
    Random random;
    int budget;
  };
  GameState visible = players::visibleState(state);
  players::SeenCards seen = players::seenCards(game_->moves.moves(), visible);
  const auto asked = std::make_shared<const Asked>(
      Asked{std::move(visible), std::move(seen), seatRandom(), adviceBudget_});
  return [asked](const platform::Weighing& weighing) -> std::string {
    const std::optional<players::Advice> advice =
        players::adviseAt(asked->visible, asked->seen, asked->random,
                          {.budget = asked->budget,
                           .threads = weighing.threads,
                           .cancel = weighing.stop,
                           .played = weighing.played,
                           .breathe = weighing.breathe},
                          flow::GamePlayouts::maker());
    return advice ? players::adviceLine(*advice) : "";
  };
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
