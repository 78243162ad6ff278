#include "platform/hosts/taps.h"

#include <cctype>
#include <limits>
#include <string>

namespace zoret::platform {

namespace {

// How far beside a card picture a tap still names it. Hand cards and the cards in a row of the
// PLAY pane stand 29 pixels apart, their discs 16 wide: the reach splits the gap between them.
constexpr int kSideReach = 6;
constexpr int kTopReach = 4;
// A hand card's area reaches down over its slot number.
constexpr int kHandSlotReachBelow = 13;
constexpr int kCardReachBelow = 4;
constexpr int kCodeReach = 3;

ScreenArea grown(const ScreenArea& box, int side, int top, int below) {
  return {box.left - side, box.top - top, box.right + side, box.bottom + below};
}

// The distance, squared, from the point to the middle of the box, which settles a tap between
// two cards that both reach it.
long distanceToMiddle(const ScreenArea& box, ScreenPoint point) {
  const long dx = 2L * point.x - box.left - box.right;
  const long dy = 2L * point.y - box.top - box.bottom;
  return dx * dx + dy * dy;
}

// The card of this place that the tap names, or nothing.
const CardPicture* cardAt(const ScreenMap& map, CardPlace place, ScreenPoint point) {
  const CardPicture* nearest = nullptr;
  long nearestDistance = std::numeric_limits<long>::max();
  for (const CardPicture& picture : map.cards) {
    if (picture.place != place) {
      continue;
    }
    const int below = place == CardPlace::HandSlot ? kHandSlotReachBelow : kCardReachBelow;
    if (!grown(picture.box, kSideReach, kTopReach, below).contains(point.x, point.y)) {
      continue;
    }
    const long distance = distanceToMiddle(picture.box, point);
    if (distance < nearestDistance) {
      nearest = &picture;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// The human's own hand card at the point; a computer player's hand names nothing.
const CardPicture* handCardAt(const ScreenMap& map, ScreenPoint point) {
  const CardPicture* picture = cardAt(map, CardPlace::HandSlot, point);
  return picture != nullptr && picture->player == kHumanPlayer ? picture : nullptr;
}

std::vector<Key> digitsOf(int number) {
  std::vector<Key> keys;
  for (const char c : std::to_string(number)) {
    keys.emplace_back(1, c);
  }
  return keys;
}

std::vector<Key> actionCodeAt(const ScreenMap& map, ScreenPoint point) {
  for (const ActionCodeBox& code : map.actionCodes) {
    if (grown(code.box, kCodeReach, kCodeReach, kCodeReach).contains(point.x, point.y)) {
      return {Key(1, code.key)};
    }
  }
  return {};
}

std::vector<Key> slotNumberAt(const ScreenMap& map, ScreenPoint point, bool commaAfterDigit,
                              std::string_view lineSoFar) {
  const CardPicture* picture = handCardAt(map, point);
  if (picture == nullptr) {
    return {};
  }
  std::vector<Key> keys;
  if (commaAfterDigit && !lineSoFar.empty() &&
      std::isdigit(static_cast<unsigned char>(lineSoFar.back())) != 0) {
    keys.emplace_back(",");
  }
  for (Key& digit : digitsOf(picture->number)) {
    keys.push_back(std::move(digit));
  }
  return keys;
}

std::vector<Key> orderPositionAt(const ScreenMap& map, ScreenPoint point) {
  const CardPicture* picture = cardAt(map, CardPlace::PlayPane, point);
  if (picture == nullptr || picture->number < 1 || picture->number > 10) {
    return {};
  }
  // Deliberate: the order prompt reads one key, so position 10 is typed as 0.
  return {Key(1, static_cast<char>('0' + picture->number % 10))};
}

}  // namespace

std::vector<Key> keysForTap(const ScreenMap& map, TapTypes tap, std::string_view lineSoFar,
                            ScreenPoint point) {
  switch (tap) {
    case TapTypes::ActionCode:
      return actionCodeAt(map, point);
    case TapTypes::SlotNumbers:
      return slotNumberAt(map, point, true, lineSoFar);
    case TapTypes::SlotNumber:
      return slotNumberAt(map, point, false, lineSoFar);
    case TapTypes::PlayPosition:
      return orderPositionAt(map, point);
    case TapTypes::Blank:
      if (map.playPane.contains(point.x, point.y)) {
        return {" "};
      }
      return {};
    case TapTypes::Nothing:
      break;
  }
  return {};
}

TapTypes tapAt(const QuestionTaps& taps, QuestionId question) {
  return question.number < taps.size() ? taps[question.number] : TapTypes::Nothing;
}

}  // namespace zoret::platform
