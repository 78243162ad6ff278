#pragma once

namespace zoret::platform {

// Which question a wait asks, so that a host (the autoplayer, a test) can answer it without
// reading the screen. A pause asks nothing.
enum class Question {
  None,         // a pause
  AnyKey,       // any key goes on: the blinking waits, "See my hand above"
  PlayerCount,  // "How many players (3/4)"
  FixedSeed,    // "Do you want a fixed random seed (y/n)"
  SeedNumber,   // "Enter a number between 1 & 9999"
  Target,       // the target number of zorets
  Action,       // "Action:"
  TradeCards,   // "Which 2 cards"
  CardCount,    // "With how many cards" of a purchase or a leap
  CardNumber,   // one "- Card no." of a purchase or a leap
  GoingOn,      // "Going on?"
  Bonus,        // "Taking bonus?"
  Order,        // "- # ": which spent card goes back under its column next
  AnotherGame,  // "If you want another game, press <y>"
  Unnamed,      // a line input or key wait that names no question
};

}  // namespace zoret::platform
