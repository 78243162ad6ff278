#pragma once

#include <string>
#include <vector>

#include "platform/screen/overlay_picture.h"

namespace zoret::app {

// The rules of the game and its keys, in pages that fit the window's help overlay (F1), and last
// the page of the player's own games with these statistics (statisticsLines), always there so
// that F1 takes the same keys everywhere.
platform::HelpPages helpPages(const std::vector<std::string>& yourGames = {"No games recorded"});
// The statistics as that page shows them, its title first; --statistics prints them so.
std::vector<std::string> yourGamesPage(const std::vector<std::string>& statistics);

// The same text as plain text, pages one after the other, for --rules.
std::string rulesText();

}  // namespace zoret::app
