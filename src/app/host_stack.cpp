/*
 * Builds a chain of hosts in which each optional layer wraps the one before it and top_ points at
 * the outermost. The order is fixed: replay, autoplayer, keeping, recording, narrator, so a
 * recording sits in front of the autoplayer. The constructor runs before there is a game; watch
 * must follow once there is one.
 */
#include "app/host_stack.h"

#include <utility>

#include "app/seat_adviser.h"
#include "display/colour_labels.h"
#include "display/screen_map.h"
#include "game/game.h"
#include "game/questions.h"

namespace zoret::app {

HostStack::HostStack(platform::Host& machine, StackSetup setup) : top_(&machine) {
  if (setup.replay) {
    top_ =
        &replay_.emplace(*top_, std::move(*setup.replay), setup.replayPace, setup.clockAfterReplay);
  }
  if (setup.autoplay) {
    top_ = &autoplayer_.emplace(*top_, setup.autoplay->pace, setup.autoplay->anotherGame,
                                setup.autoplay->seed);
    advisorBudget_ = setup.autoplay->advisorBudget;
    advisorThreads_ = setup.autoplay->advisorThreads;
  }
  if (setup.keep) {
    // The pointer is copied out because the lambda below keeps it after setup, a parameter, is
    // gone.
    platform::KeptGameSink* sink = setup.keep->sink;
    top_ = &keeping_.emplace(*top_, *setup.keep->screen, *sink);
    if (setup.keep->carriedOn) {
      keeping_->carryOn(setup.keep->carriedOn->keys, setup.keep->carriedOn->clockReadings,
                        setup.keep->carriedOn->screen);
    }
    // The kept game notes which keys the seat typed, so that carried on it goes on as it was.
    if (autoplayer_) {
      autoplayer_->noteOwnKeysWith([sink] { sink->otherEntry(platform::keptOwnKeyNote()); });
      if (setup.keep->carriedOn) {
        autoplayer_->follow(std::move(setup.keep->carriedOn->ownKeys));
      }
    }
  }
  if (setup.record) {
    top_ = &record_.emplace(*top_, std::move(setup.record));
  }
  if (setup.told) {
    top_ = &narrator_.emplace(*top_, setup.adviceBudget);
  }
  if (setup.speech != nullptr) {
    top_->speakTo(setup.speech);
    speechGiven_ = true;
  }
}

// The sources refer to the game, which may be gone already: GameRunner destroys its game before
// its stack. They are therefore replaced by empty ones.
HostStack::~HostStack() {
  if (sourcesGiven_) {
    top_->setColourLabelSource({});
    top_->setScreenMapSource({});
  }
  if (speechGiven_) {
    top_->speakTo(nullptr);
  }
}

void HostStack::watch(Game& game) {
  if (autoplayer_) {
    autoplayer_->watch(game.state);
    // With a budget of 0 no adviser is attached and the moves are not kept on its account.
    if (advisorBudget_ > 0) {
      // The advisor counts the cards the human has seen from the record of moves.
      game.moves.keep();
      autoplayer_->adviseWith(seatAdviser(advisorBudget_, advisorThreads_, game.moves));
    }
  }
  if (narrator_) {
    narrator_->watch(game);
    narrator_->hintFrom(autoplayer());
  }
  top_->setColourLabelSource([&game] { return display::colourLabels(game); });
  top_->setScreenMapSource([&game] { return display::screenMap(game); });
  top_->setQuestionTaps(questionTaps());
  sourcesGiven_ = true;
}

}  // namespace zoret::app
