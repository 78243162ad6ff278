/*
 * Turns the human's key presses and typed numbers into the game's next step. The action prompt
 * loops until a key names an action, then returns that action's Step. In a purchase, the count
 * comes from askCardCount, and a card number of 0 ends in cancelAction.
 */
#include "rules/action_input.h"

#include <cmath>

#include "display/play_pane.h"
#include "game/game.h"
#include "game/key_waits.h"
#include "game/questions.h"
#include "rules/buy.h"
#include "rules/draw_flip_pass.h"
#include "rules/leap.h"
#include "rules/trade.h"

namespace zoret::rules {

Step actionPrompt(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  while (true) {
    text.moveCursor(12, 13);
    text.printText("Action:");
    waitKey(game, Question::Action);
    // A reference, so it follows reply when a called action reads another key; each branch
    // therefore returns without testing code again.
    const std::string& code = state.reply;
    if (code == "q") {
      text.printText(code, platform::LineBreak::Yes);
      return Step::AbandonGame;
    }
    if (code == "t") {
      return trade(game);
    }
    if (code == "b") {
      return buy(game);
    }
    // Before any exchange this turn "l" is no code.
    if (code == "l" && state.exchangedThisTurn == 1) {
      return leap(game);
    }
    if (code == "d") {
      return draw(game);
    }
    if (code == "f") {
      return flip(game);
    }
    if (code == "p") {
      return pass(game);
    }
  }
}

int roundedSlotNumber(const GameState& state, float number) {
  // NaN would pass every comparison below and reach the int cast, which is undefined for it.
  if (!std::isfinite(number)) {
    return 0;
  }
  const int count = state.handCount[state.currentPlayer];
  // Half-way numbers go to the even neighbour, whatever the floating-point rounding mode.
  double whole = std::floor(static_cast<double>(number));
  const double fraction = static_cast<double>(number) - whole;
  // 1.5 floors to odd 1 and rises to 2; 0.5 floors to even 0, stays there and names no slot.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
    whole += 1;
  }
  // Tested while still a double, so a huge number cannot overflow the cast.
  if (whole < 1 || whole > count || whole > kHandSlots) {
    return 0;
  }
  return static_cast<int>(whole);
}

std::optional<float> askCardCount(Game& game, std::string_view heading, CountHeading shown,
                                  bool (*accepted)(const GameState& state, float count)) {
  platform::TextScreen& text = game.text();
  for (bool first = true;; first = false) {
    if (first || shown == CountHeading::EachAsking) {
      text.moveCursor(12, 21);
      text.printText(heading, platform::LineBreak::Yes);
    }
    text.moveCursor(14, 13);
    const float count =
        game.console.inputNumber("With how many cards", questionId(Question::CardCount));
    // Must precede accepted: buy's test refuses anything below 3, so 0 would just be asked again.
    if (count == 0) {
      display::clearPlayBody(game);
      return std::nullopt;
    }
    if (accepted(game.state, count)) {
      return count;
    }
  }
}

Step cancelAction(Game& game) {
  if (game.state.exchangedThisTurn == 1) {
    return Step::FinishExchange;
  }
  // Whatever key was read last, the resumed turn finds "y" in reply.
  game.state.reply = "y";
  return Step::ResumeTurn;
}

}  // namespace zoret::rules
