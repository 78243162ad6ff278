#include "app/narrator.h"

#include "flow/game_words.h"
#include "game/game.h"
#include "players/autoplayer.h"
#include "players/hint.h"

namespace zoret::app {

using platform::WaitKind;

void Narrator::watch(Game& game) {
  game.moves.keep();
  game_ = &game;
}

void Narrator::tell(Question question) {
  if (game_ == nullptr) {
    return;
  }
  platform::WaitWords words;
  words.question = questionId(question);
  words.happened = happened_.atWait(*game_, question);
  words.standing = happened_.onGameScreen() ? flow::whereThingsStand(game_->state, question)
                                            : flow::beforeTheDeal(question);
  words.hint = hint(question);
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

void Narrator::beginWait(WaitKind kind, platform::QuestionId id) {
  if (kind == WaitKind::Pause && pauseTold_) {
    pauseTold_ = false;
  } else {
    tell(questionOf(id));
  }
  inner().beginWait(kind, id);
}

// The words of a pause are told before it runs, on its fast path or its full way alike.
bool Narrator::fastPause(std::chrono::milliseconds length) {
  tell(Question::None);
  pauseTold_ = !inner().fastPause(length);
  return !pauseTold_;
}

}  // namespace zoret::app
