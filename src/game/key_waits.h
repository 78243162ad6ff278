#pragma once

#include "game/questions.h"
#include "platform/hosts/console.h"

namespace zoret {

struct Game;

// The game's waits for one key, which they leave in reply; `question` tells the host what the
// key answers.

// Waits for one key, any key (Enter included). No echo, no marker.
void waitKey(Game& game, Question question = Question::AnyKey);
// The same while `marker` blinks. A key already waiting returns at once and no marker is drawn;
// the marker is always left erased.
void waitKeyBlinking(Game& game, const platform::BlinkingMarker& marker,
                     Question question = Question::AnyKey);

}  // namespace zoret
