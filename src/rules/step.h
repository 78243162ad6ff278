#pragma once

namespace zoret {

// The steps of play. Each routine of the turn cycle and each action returns the step that comes
// next, and one loop runs them, so a long game never deepens the call stack.
enum class Step {
  NewGame,         // the set-up dialog and the deal
  StartTurn,       // a new turn of currentPlayer
  ShowTurnBanner,  // whose turn it is, then the human's prompt or the computer's choice
  ActionPrompt,    // the human's "Action:" prompt
  FinishExchange,  // the win test and "Going on?"
  ResumeTurn,      // the same player again, unless reply is "n"
  EndTurn,         // the turn passes to the next player
  AbandonGame,     // the human typed "q"
  EndOfGame,       // the end texts and the offer of another game
  EndProgram,      // the program ends
};

}  // namespace zoret
