#include "display/colour_labels.h"

#include "display/screen_map.h"

namespace zoret::display {

using platform::CardPlace;
using platform::LabelFace;

std::vector<platform::ColourLabel> colourLabels(const platform::ScreenMap& map) {
  std::vector<platform::ColourLabel> labels;
  labels.reserve(map.cards.size());
  for (const platform::CardPicture& picture : map.cards) {
    if (picture.card.empty()) {
      continue;
    }
    const platform::ScreenArea& box = picture.box;
    const char letter = picture.card.front();
    switch (picture.place) {
      case CardPlace::Layout:
        // The columns stand 52 pixels apart: the gap to the right of a large disc has room
        // for the font, level with the disc's middle.
        labels.push_back({box.right + 2, box.top + 6, letter, LabelFace::Font});
        break;
      case CardPlace::Identity:
        // The identity discs stand 75 pixels apart, the player's number on the disc itself.
        labels.push_back({box.right + 3, box.top + 1, letter, LabelFace::Font});
        break;
      case CardPlace::HandSlot:
      case CardPlace::PlayPane:
      case CardPlace::PickedUp:
        // Above the reach of a BI's bar and of a VI's arms, which run two pixels past the
        // disc's right edge, and clear of the next card, 29 pixels on.
        labels.push_back({box.right + 2, box.top - 2, letter, LabelFace::Small});
        break;
    }
  }
  return labels;
}

std::vector<platform::ColourLabel> colourLabels(const Game& game) {
  return colourLabels(screenMap(game));
}

}  // namespace zoret::display
