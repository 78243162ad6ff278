#include "players/computer_turn.h"

#include <algorithm>

#include "display/hand_pane.h"
#include "display/play_pane.h"
#include "game/game.h"
#include "game/key_waits.h"
#include "players/decisions.h"
#include "players/hand_analysis.h"
#include "rules/buy.h"
#include "rules/draw_flip_pass.h"
#include "rules/leap.h"
#include "rules/trade.h"

namespace zoret::players {

namespace {

using platform::LineBreak;

// No exchange, no draw and no flip: the player shows its hand in YOUR CARDS until a key is
// pressed. The human's hand comes back at the next turn start.
Step showPass(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  text.moveCursor(14, 16);
  text.printText("I have to pass.", LineBreak::Yes);
  text.moveCursor(17, 15);
  text.printText("See my hand above", LineBreak::Yes);
  state.shownHandPlayer = state.currentPlayer;
  display::redrawHandPane(game);
  game.moves.note([&state] { return Move(state.currentPlayer, MoveAction::Pass); });
  game.moves.note([&state] {
    const int p = state.currentPlayer;
    std::vector<CardCode> shown;
    for (int slot = 1; slot <= std::min(state.handCount[p], display::kHandPaneSlots); ++slot) {
      if (!state.hand[p][slot].empty()) {
        shown.push_back(state.hand[p][slot]);
      }
    }
    return Move(p, MoveAction::ShowHand).moving(std::move(shown), true);
  });
  waitKey(game, Question::AnyKey);
  return Step::EndTurn;
}

}  // namespace

Step playComputerAction(Game& game) {
  GameState& state = game.state;
  state.moveFound = false;
  // The quit test, before any choice: the last key the human pressed was "e".
  if (state.reply == "e") {
    return Step::EndProgram;
  }
  const HandLook look = analyseHand(state);
  return playMove(game, chooseMove(state, look, game.random).move);
}

Step playMove(Game& game, const ComputerMove& move) {
  GameState& state = game.state;
  // The chosen cards go where the human's typed numbers would.
  const auto offer = [&] {
    for (int i = 1; i <= move.slots.size(); ++i) {
      state.offeredSlot[i] = static_cast<float>(move.slots[i]);
    }
    state.moveFound = true;
  };
  switch (move.kind) {
    case MoveKind::Trade:
      offer();
      return rules::computerTrade(game);
    case MoveKind::Purchase:
      offer();
      state.cardCount = move.slots.size();
      state.offeredTotal = 0;
      state.selectedCount = 0;
      for (int i = 1; i <= move.slots.size(); ++i) {
        rules::readPurchaseCard(game, i);
      }
      return rules::computerBuy(game);
    case MoveKind::Leap:
      game.text().moveCursor(12, 9);
      game.text().printText("Leaping with", LineBreak::Yes);
      offer();
      state.cardCount = move.slots.size();
      return rules::computerLeap(game);
    case MoveKind::Draw:
      return rules::computerDraw(game);
    case MoveKind::Flip:
      return rules::computerFlip(game);
    case MoveKind::Pass:
      return showPass(game);
    case MoveKind::EndTurn:
      break;
  }
  return Step::EndTurn;
}

}  // namespace zoret::players
