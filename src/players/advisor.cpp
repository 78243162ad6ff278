/*
 * Weighs the human's possible moves by playing each one out many times on random deals of the
 * hidden cards. adviseAt blanks what the human cannot see, asks the list for its move and hands
 * both to weighChoices. That gathers candidates, drops those a Playouts object does not accept,
 * and runs elimination rounds in which every surviving choice meets the same sampled deals, spread
 * over threads by playAll. Seeds come from the visible position alone, so hidden cards cannot
 * influence the samples. adviceLine turns the outcome into one line of text.
 */
#include "players/advisor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "players/hand_analysis.h"

namespace zoret::players {

namespace {

// The cheapest purchases weighed for each card that can be bought.
constexpr int kPurchasesPerCard = 3;
// Ranked cards looked at for purchases; a hand holds more only in the rarest games.
constexpr int kMostRankedInPurchases = 12;
// Higher than any single card's value (36 at most), so addPurchases can also use it as the
// starting point when looking for the lowest card of a choice.
constexpr int kZoretPrice = 80;

// The SplitMix64 step: an addition and two multiply-and-shift rounds, so that inputs differing in
// one bit, such as neighbouring sample numbers, give unrelated results.
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Hashes what it is given, in order.
class Fingerprint {
 public:
  // The old hash goes into each step, so the same values added in another order give another
  // result.
  void add(std::uint64_t value) { hash_ = mixed(hash_ ^ value); }
  void add(std::string_view text) {
    // The length goes first, so that "ab" then "c" does not hash like "a" then "bc".
    add(text.size());
    for (const char c : text) {
      // Through unsigned char, since a plain char may be signed and would then be sign-extended on
      // some platforms and not on others.
      add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0x5A0E7ull;
};

// Fisher-Yates from the back, which needs below(i + 1) to give 0 to i. The order std::shuffle
// gives for a seed depends on the standard library; this one depends on `random` alone.
template <typename T>
void shuffle(std::vector<T>& items, AdvisorRandom& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[static_cast<std::size_t>(i)],
              items[static_cast<std::size_t>(random.below(i + 1))]);
  }
}

// The cards of the pack of this game: its commons and its ranked cards.
std::multiset<std::string> wholePack(const GameState& state) {
  // A multiset, because commons repeat: with three players each colour has three equal commons,
  // but one card of each rank.
  std::multiset<std::string> pack;
  for (const char colour : kColourLetters) {
    for (int p = 1; p <= state.playerCount; ++p) {
      pack.insert(std::string(makeCardCode(colour, "CO", 1).view()));
    }
    static constexpr std::string_view kRanked[] = {"BI", "TR", "QA", "VI"};
    static constexpr int kValues[] = {3, 7, 16, 36};
    for (int r = 0; r < 4; ++r) {
      pack.insert(std::string(makeCardCode(colour, kRanked[r], kValues[r]).view()));
    }
  }
  return pack;
}

// Takes a card out of what is left of the pack; false when it is not there.
bool takeOut(std::multiset<std::string>& pack, const CardCode& card) {
  const auto found = pack.find(std::string(card.view()));
  if (found == pack.end()) {
    return false;
  }
  // Erasing by iterator removes one copy; erasing by value would take out all the equal commons at
  // once.
  pack.erase(found);
  return true;
}

// Clamped so that loops over slots 1 to handSize stay inside the hand even when the count is out
// of range.
int handSize(const GameState& state, int player) {
  return std::clamp(state.handCount[player], 0, kHandSlots);
}

// The slots of the human's hand, as a set of their cards, so that two choices of the same cards
// are weighed once.
std::multiset<std::string> cardsOf(const GameState& state, const SlotList& slots) {
  std::multiset<std::string> cards;
  for (int i = 1; i <= slots.size(); ++i) {
    cards.insert(std::string(state.hand[kHuman][slots[i]].view()));
  }
  return cards;
}

// The cheapest purchases of each card: ranked cards and then commons in hand order, each card
// needed to reach the price.
void addPurchases(const GameState& state, std::vector<ComputerMove>& choices) {
  std::vector<int> ranked;
  std::vector<int> commons;
  for (int s = 1; s <= handSize(state, kHuman); ++s) {
    const int value = cardValue(state.hand[kHuman][s]);
    if (value == 1) {
      // Commons are worth 1 and interchangeable in value, so the search below only counts them;
      // slots with a value of 0 or less go in neither list.
      commons.push_back(s);
    } else if (value > 1 && static_cast<int>(ranked.size()) < kMostRankedInPurchases) {
      ranked.push_back(s);
    }
  }
  struct Purchase {
    int total = 0;
    SlotList slots;
  };
  static constexpr int kPrices[] = {3, 7, 16, 36, kZoretPrice};
  std::map<int, std::vector<Purchase>> byPrice;
  std::set<std::multiset<std::string>> seen;
  // One bit for each ranked card. The cap of 12 on `ranked` bounds this at 4096 subsets, and the
  // empty subset stands for paying with commons alone.
  const unsigned subsets = 1U << ranked.size();
  for (unsigned mask = 0; mask < subsets; ++mask) {
    int sum = 0;
    int count = 0;
    int lowest = kZoretPrice;
    int highest = 0;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      if ((mask >> i) & 1U) {
        const int value = cardValue(state.hand[kHuman][ranked[i]]);
        sum += value;
        ++count;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
      }
    }
    for (std::size_t p = 0; p < std::size(kPrices); ++p) {
      const int price = kPrices[p];
      // The Zoret has no price above it, so its upper bound is a number no sum of twelve ranked
      // cards can reach.
      const int nextPrice = p + 1 < std::size(kPrices) ? kPrices[p + 1] : 1 << 20;
      // Prices 3, 7, 16 and 36 belong to layout columns 1 to 4. Column 0 marks the Zoret, for
      // which no column height is checked.
      const int column = price == kZoretPrice ? 0 : static_cast<int>(p) + 1;
      // The rank bought is the highest whose price the total reaches; a card of its own value
      // is refused, and so is a card the column no longer has.
      if (highest >= price || (column > 0 && state.layoutHeight[column] <= 0)) {
        continue;
      }
      int commonsNeeded = 0;
      if (sum >= price) {
        // Skips totals that would buy the next rank, and those with a card to spare. For price 7,
        // 3+3+3 stays, as 9 - 3 is below 7; 3+3+3+3 goes, as 12 - 3 still pays.
        if (sum >= nextPrice || (count > 0 && sum - lowest >= price)) {
          continue;
        }
      } else {
        // Each common adds 1, so the total lands exactly on the price and no card is spare: 7+7
        // towards 16 takes two commons.
        commonsNeeded = price - sum;
      }
      const int cards = count + commonsNeeded;
      if (commonsNeeded > static_cast<int>(commons.size()) || cards < 3 ||
          cards > kExchangeEntries) {
        continue;
      }
      ComputerMove move{MoveKind::Purchase, {}};
      for (std::size_t i = 0; i < ranked.size(); ++i) {
        if ((mask >> i) & 1U) {
          move.slots.add(ranked[i]);
        }
      }
      for (int c = 0; c < commonsNeeded; ++c) {
        move.slots.add(commons[static_cast<std::size_t>(c)]);
      }
      // Equal cards in different slots would otherwise count as separate purchases and use up the
      // few places kept for each price.
      if (seen.insert(cardsOf(state, move.slots)).second) {
        byPrice[price].push_back({sum + commonsNeeded, move.slots});
      }
    }
  }
  for (auto& [price, purchases] : byPrice) {
    // Least total first, then fewest cards: for price 7, 3+3+1 comes before 3+1+1+1+1, and 3+3+3
    // with its total of 9 after both. The stable sort leaves remaining ties in the order they were
    // found, so the selection is repeatable.
    std::stable_sort(purchases.begin(), purchases.end(), [](const Purchase& a, const Purchase& b) {
      return a.total != b.total ? a.total < b.total : a.slots.size() < b.slots.size();
    });
    const std::size_t kept = std::min<std::size_t>(purchases.size(), kPurchasesPerCard);
    for (std::size_t i = 0; i < kept; ++i) {
      choices.push_back({MoveKind::Purchase, purchases[i].slots});
    }
  }
}

// Adds every set of four to six commons of different colours. Which copy of a colour is given
// makes no difference, so one slot stands for each; six colours in hand give 15 + 6 + 1 = 22
// leaps.
void addLeaps(const GameState& state, std::vector<ComputerMove>& choices) {
  // One common of each colour, the first in hand order.
  std::vector<int> firstOfColour;
  std::set<char> colours;
  for (int s = 1; s <= handSize(state, kHuman); ++s) {
    const CardCode& card = state.hand[kHuman][s];
    // card[0] is the colour letter; the insertion succeeds for the first common of a colour and
    // fails for later ones.
    if (cardValue(card) == 1 && colours.insert(card[0]).second) {
      firstOfColour.push_back(s);
    }
  }
  const unsigned subsets = 1U << firstOfColour.size();
  for (unsigned mask = 0; mask < subsets; ++mask) {
    const int size = std::popcount(mask);
    if (size < 4 || size > 6) {
      continue;
    }
    ComputerMove move{MoveKind::Leap, {}};
    for (std::size_t i = 0; i < firstOfColour.size(); ++i) {
      if ((mask >> i) & 1U) {
        move.slots.add(firstOfColour[i]);
      }
    }
    choices.push_back(move);
  }
}

// Whether two moves give the same cards the same way.
bool sameChoice(const GameState& state, const ComputerMove& a, const ComputerMove& b) {
  return a.kind == b.kind && cardsOf(state, a.slots) == cardsOf(state, b.slots);
}

// Joins the slots with commas in the order they were added, such as "2,5"; an empty list gives an
// empty text.
std::string slotNumbers(const SlotList& slots) {
  std::string text;
  for (int i = 1; i <= slots.size(); ++i) {
    text += (i == 1 ? "" : ",") + std::to_string(slots[i]);
  }
  return text;
}

// Plays `items` (choice, sample) on `threads` threads, each score in its own place.
void playAll(const AdviceAsked& asked, const PlayoutsMaker& makePlayouts,
             const std::vector<ComputerMove>& moves, const std::vector<GameState>& samples,
             const std::vector<std::uint64_t>& seeds, const std::vector<std::pair<int, int>>& items,
             std::vector<double>& scores) {
  // The threads share this counter, and each increment hands out an index once, so an item is
  // played by a single thread however fast the others are.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&](bool caller) {
    try {
      // Each thread makes its own Playouts, so no instance is shared. The maker itself may be
      // called from several threads at once and has to allow that.
      const std::unique_ptr<Playouts> playouts = makePlayouts();
      for (std::size_t i = next++; i < items.size() && !failed; i = next++) {
        // Looked at before each playout, so a cancelled run ends after the playouts in progress.
        // Scores not reached stay as they were, and the caller must discard them.
        if (asked.cancel != nullptr && asked.cancel->load(std::memory_order_relaxed)) {
          return;
        }
        const auto [choice, sample] = items[i];
        const auto s = static_cast<std::size_t>(sample);
        // Each item writes its own element of a vector that does not grow here, so the scores need
        // no lock.
        scores[i] =
            playouts->playOut(samples[s], moves[static_cast<std::size_t>(choice)], seeds[s]);
        if (asked.played != nullptr) {
          asked.played->fetch_add(1, std::memory_order_relaxed);
        }
        // Called on the calling thread alone, between its playouts; the started threads pass false
        // and leave it be.
        if (caller && asked.breathe) {
          asked.breathe();
        }
      }
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is carried over to
      // the caller. The exchange lets only the first failing thread write `failure`, and the flag
      // stops the others.
      if (!failed.exchange(true)) {
        failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  try {
    // Counts from 1 because the caller works too: four threads asked for means three started, and
    // one or fewer means none.
    for (int t = 1; t < asked.threads; ++t) {
      threads.emplace_back(work, false);
    }
  } catch (const std::system_error&) {
    // The system has no more threads to give: those that started share the playouts.
  }
  work(true);
  // The threads use this function's locals by reference, so they must all finish before it
  // returns; joining also makes `failure` and the scores visible here.
  for (std::thread& thread : threads) {
    thread.join();
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace

// SplitMix64: the state moves by a fixed step and the output is a scrambled copy of it, so equal
// states give equal sequences on every platform.
std::uint64_t AdvisorRandom::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Copies the state and blanks what the human cannot see. The counts of hands and deck stay, as
// sampleUnseen needs them to know how many places to fill.
GameState visibleState(const GameState& real) {
  GameState visible = real;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (p != kHuman) {
      visible.hand[p].fill(CardCode());
    }
  }
  visible.deck.fill(CardCode());
  visible.deckTopCard.clear();
  visible.pack.fill(CardCode());
  // Where a computer player's chosen cards lay in its hand.
  visible.offeredSlot.fill(0);
  // The common a bonus drew from the deck, face down when a computer drew it.
  visible.bonusPicked[0].clear();
  return visible;
}

// Deals the hidden cards at random in a way that agrees with everything seen: it takes the known
// cards out of the whole pack and shares the rest between the deck and the other hands. Gives
// nullopt when the counts or cards contradict each other.
std::optional<GameState> sampleUnseen(const GameState& visible, const SeenCards& seen,
                                      AdvisorRandom& random) {
  std::multiset<std::string> unseen = wholePack(visible);
  bool consistent = true;
  // After the first card that cannot be taken out, the rest are not tried, since the result is
  // nullopt anyway.
  const auto inSight = [&](const CardCode& card) {
    consistent = consistent && takeOut(unseen, card);
  };
  for (int s = 1; s <= handSize(visible, kHuman); ++s) {
    inSight(visible.hand[kHuman][s]);
  }
  for (int c = 1; c <= kColumnCount; ++c) {
    for (int r = 1;
         r <= std::clamp(visible.layoutHeight[static_cast<std::size_t>(c)], 0, kColumnCapacity);
         ++r) {
      inSight(visible.layout[c][r]);
    }
  }
  for (int i = 1; i <= std::clamp(visible.discardCount, 0, kPileCapacity); ++i) {
    inSight(visible.discards[i]);
  }
  int slots = 0;
  for (int p = 1; p <= visible.playerCount; ++p) {
    if (p == kHuman) {
      continue;
    }
    for (const CardCode& card : seen.inHand[p]) {
      inSight(card);
    }
    // Places in this hand whose card is unknown: five cards held with two of them seen leave
    // three. A negative number means more cards seen than held.
    const int open = handSize(visible, p) - static_cast<int>(seen.inHand[p].size());
    consistent = consistent && open >= 0;
    slots += open;
  }
  for (const CardCode& card : seen.inDeck) {
    inSight(card);
  }
  const int deckCount = std::clamp(visible.deckCount, 0, kPileCapacity);
  const int deckOpen = deckCount - static_cast<int>(seen.inDeck.size());
  // The unseen cards must fill the open places exactly: eight in hands and twenty in the deck need
  // 28 cards left over. The dealing below relies on this and does no bounds checks of its own.
  if (!consistent || deckOpen < 0 || static_cast<int>(unseen.size()) != slots + deckOpen) {
    return std::nullopt;
  }
  std::vector<CardCode> commons;
  std::vector<CardCode> others;
  for (const std::string& card : unseen) {
    (cardValue(card) == 1 ? commons : others).emplace_back(card);
  }
  if (static_cast<int>(commons.size()) < deckOpen) {
    return std::nullopt;
  }
  // The deck holds only commons: its unseen cards are a random few of them, and the hands share
  // out the rest.
  shuffle(commons, random);
  GameState sample = visible;
  int d = 0;
  // Known deck cards take the first places, from deck[1], which is also where deckTopCard is read;
  // the random commons lie beneath them.
  for (const CardCode& card : seen.inDeck) {
    sample.deck[++d] = card;
  }
  for (int i = 0; i < deckOpen; ++i) {
    sample.deck[++d] = commons[static_cast<std::size_t>(i)];
  }
  if (deckCount > 0) {
    sample.deckTopCard = sample.deck[1];
  }
  // What the deck did not take joins the ranked cards, leaving exactly as many as the hands have
  // open places, so `next` cannot run past the end.
  others.insert(others.end(), commons.begin() + deckOpen, commons.end());
  shuffle(others, random);
  std::size_t next = 0;
  for (int p = 1; p <= visible.playerCount; ++p) {
    if (p == kHuman) {
      continue;
    }
    std::vector<CardCode> hand = seen.inHand[p];
    while (static_cast<int>(hand.size()) < handSize(visible, p)) {
      hand.push_back(others[next++]);
    }
    // Where each card lies in a hand is not seen either.
    shuffle(hand, random);
    for (std::size_t s = 0; s < hand.size(); ++s) {
      sample.hand[p][static_cast<int>(s) + 1] = hand[s];
    }
  }
  return sample;
}

// Lists candidates without checking them against all the rules; weighChoices leaves that to
// Playouts::accepted. The first of several equal choices is kept, so its slot numbers are the ones
// shown.
std::vector<ComputerMove> choicesToWeigh(const GameState& visible) {
  std::vector<ComputerMove> choices;
  const int cards = handSize(visible, kHuman);
  for (int i = 1; i <= cards; ++i) {
    // Starting at i + 1 gives each pair once: ten cards make 45 trades before equal ones are
    // merged.
    for (int j = i + 1; j <= cards; ++j) {
      choices.push_back(tradeMove({i, j}));
    }
  }
  addPurchases(visible, choices);
  // After one exchange this turn the candidates are a leap or ending the turn; otherwise they are
  // a draw or a flip. Trades, purchases and a pass are listed either way.
  if (visible.exchangedThisTurn == 1) {
    addLeaps(visible, choices);
    choices.push_back({MoveKind::EndTurn, {}});
  } else {
    choices.push_back({MoveKind::Draw, {}});
    choices.push_back({MoveKind::Flip, {}});
  }
  choices.push_back({MoveKind::Pass, {}});
  // Choices of the same cards are one choice.
  std::vector<ComputerMove> distinct;
  for (const ComputerMove& move : choices) {
    const bool repeated = std::any_of(distinct.begin(), distinct.end(), [&](const ComputerMove& m) {
      return sameChoice(visible, m, move);
    });
    if (!repeated) {
      distinct.push_back(move);
    }
  }
  return distinct;
}

// The keys to type for a move, such as "t 2,5" for a trade. A pass is "p" only when both deck and
// discards are empty; otherwise it shares "b 0 n" with ending the turn.
std::string choiceKeys(const GameState& visible, const ComputerMove& move) {
  switch (move.kind) {
    case MoveKind::Trade:
      return "t " + slotNumbers(move.slots);
    case MoveKind::Purchase:
      return "b " + slotNumbers(move.slots);
    case MoveKind::Leap:
      return "l " + slotNumbers(move.slots);
    case MoveKind::Draw:
      return "d";
    case MoveKind::Flip:
      return "f";
    case MoveKind::Pass:
      if (visible.deckCount == 0 && visible.discardCount == 0) {
        return "p";
      }
      break;
    case MoveKind::EndTurn:
      break;
  }
  return "b 0 n";
}

// Hashes the position as the human knows it, so asking again at the same position gives the same
// samples. Anything added here must be visible to the human, or the advice would depend on hidden
// cards.
std::uint64_t adviceSeed(const GameState& visible, const SeenCards& seen) {
  Fingerprint print;
  print.add(static_cast<std::uint64_t>(visible.playerCount));
  print.add(static_cast<std::uint64_t>(visible.targetZorets));
  print.add(static_cast<std::uint64_t>(visible.currentPlayer));
  print.add(static_cast<std::uint64_t>(visible.exchangedThisTurn));
  print.add(static_cast<std::uint64_t>(visible.bonusTakenThisTurn));
  for (int p = 1; p <= visible.playerCount; ++p) {
    print.add(static_cast<std::uint64_t>(visible.playerColourNumber[p]));
    print.add(static_cast<std::uint64_t>(visible.zoretsHeld[p]));
    print.add(static_cast<std::uint64_t>(visible.handCount[p]));
    for (const CardCode& card : seen.inHand[p]) {
      print.add(card.view());
    }
  }
  for (int s = 1; s <= handSize(visible, kHuman); ++s) {
    print.add(visible.hand[kHuman][s].view());
  }
  // Column 0 adds its height but no cards. The height goes in as it stands, while the card loop is
  // clamped to the column's capacity.
  for (int c = 0; c <= kColumnCount; ++c) {
    const int height = visible.layoutHeight[static_cast<std::size_t>(c)];
    print.add(static_cast<std::uint64_t>(height));
    for (int r = 1; c > 0 && r <= std::clamp(height, 0, kColumnCapacity); ++r) {
      print.add(visible.layout[c][r].view());
    }
  }
  print.add(static_cast<std::uint64_t>(visible.deckCount));
  for (const CardCode& card : seen.inDeck) {
    print.add(card.view());
  }
  for (int i = 1; i <= std::clamp(visible.discardCount, 0, kPileCapacity); ++i) {
    print.add(visible.discards[i].view());
  }
  return print.value();
}

// Successive halving: each round plays the choices still alive equally often, then drops the
// weaker half, so most of the budget goes to telling the best ones apart. Gives nullopt when no
// deal fits, no move is accepted or the run is cancelled.
std::optional<Advice> weighChoices(const AdviceAsked& asked, const PlayoutsMaker& makePlayouts) {
  const GameState& visible = asked.visible;
  const std::uint64_t base = adviceSeed(visible, asked.seen);
  const auto samplesOfRound = [&](int round, int count, std::vector<GameState>& samples,
                                  std::vector<std::uint64_t>& seeds) {
    samples.clear();
    seeds.clear();
    for (int k = 0; k < count; ++k) {
      // The round fills the upper 32 bits and the sample number the lower, so no two samples of a
      // run share an input to the hash.
      const std::uint64_t seed =
          mixed(base ^ mixed((static_cast<std::uint64_t>(round) << 32) | static_cast<unsigned>(k)));
      AdvisorRandom random(seed);
      std::optional<GameState> sample = sampleUnseen(visible, asked.seen, random);
      if (!sample) {
        return false;
      }
      samples.push_back(std::move(*sample));
      seeds.push_back(random.next());
    }
    return true;
  };
  std::vector<GameState> samples;
  std::vector<std::uint64_t> seeds;
  // Round 0 supplies the one deal for the rules check; the rounds that are played start at 1 and
  // so get other deals.
  if (!samplesOfRound(0, 1, samples, seeds)) {
    return std::nullopt;
  }
  // The rules have their say first, on one way the cards may lie: what the human's prompts take
  // does not depend on the hidden cards.
  Advice advice;
  // Stays -1 when the list's move is not accepted; later code tests for that before using it as an
  // index.
  advice.list = -1;
  {
    const std::unique_ptr<Playouts> probe = makePlayouts();
    std::vector<ComputerMove> moves = choicesToWeigh(visible);
    const bool listed = std::any_of(moves.begin(), moves.end(), [&](const ComputerMove& m) {
      return sameChoice(visible, m, asked.listMove);
    });
    if (!listed) {
      moves.push_back(asked.listMove);
    }
    for (const ComputerMove& move : moves) {
      if (!probe->accepted(samples[0], move)) {
        continue;
      }
      if (sameChoice(visible, move, asked.listMove)) {
        // The size before the push is the index this choice is about to get.
        advice.list = static_cast<int>(advice.choices.size());
      }
      advice.choices.push_back({move, choiceKeys(visible, move)});
    }
  }
  const int n = static_cast<int>(advice.choices.size());
  if (n == 0) {
    return std::nullopt;
  }
  std::vector<int> alive(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    alive[static_cast<std::size_t>(i)] = i;
  }
  // Enough rounds to halve down to a few: ten choices take four, with 10, 5, 3 and 2 alive, plus
  // the list's own if it fell out. One choice has a logarithm of 0 and would otherwise get no
  // round.
  const int rounds = n == 1 ? 1 : static_cast<int>(std::ceil(std::log2(n)));
  // A choice with no other is only weighed for its chance of winning, on a few playouts.
  constexpr int kLoneChoicePlayouts = 100;
  const int batch =
      std::max(1, n == 1 ? std::min(asked.budget, kLoneChoicePlayouts) : asked.budget / rounds);
  std::vector<ComputerMove> moves;
  for (const WeighedChoice& choice : advice.choices) {
    moves.push_back(choice.move);
  }
  for (int round = 1; round <= rounds; ++round) {
    // As choices drop out, each gets more playouts: a batch of 2000 gives ten choices 200 each and
    // five choices 400. At least one is played, so a very small budget can be exceeded.
    const int each = std::max(1, batch / static_cast<int>(alive.size()));
    if (!samplesOfRound(round, each, samples, seeds)) {
      return std::nullopt;
    }
    std::vector<std::pair<int, int>> items;
    // Every choice meets the same deals and seeds in a round, so differences in score come from
    // the move rather than from luckier cards.
    for (const int choice : alive) {
      for (int k = 0; k < each; ++k) {
        items.emplace_back(choice, k);
      }
    }
    std::vector<double> scores(items.size(), 0.0);
    playAll(asked, makePlayouts, moves, samples, seeds, items, scores);
    // Must come before the scores are added up, since items not played still hold 0 and would
    // count as losses.
    if (asked.cancel != nullptr && asked.cancel->load()) {
      return std::nullopt;
    }
    // Added up here in item order rather than by the threads, so rounding does not depend on which
    // thread finished first.
    for (std::size_t i = 0; i < items.size(); ++i) {
      WeighedChoice& choice = advice.choices[static_cast<std::size_t>(items[i].first)];
      choice.score += scores[i];
      ++choice.playouts;
    }
    advice.playouts += static_cast<int>(items.size());
    // The better half goes on; the list's own choice stays in for comparison.
    // At equal shares the list's own choice comes first: another has to do better to be advised.
    std::stable_sort(alive.begin(), alive.end(), [&](int a, int b) {
      const double shareA = advice.choices[static_cast<std::size_t>(a)].share();
      const double shareB = advice.choices[static_cast<std::size_t>(b)].share();
      return shareA != shareB ? shareA > shareB : a == advice.list && b != advice.list;
    });
    // The last round only sorts; nothing is dropped after it, and the front of the order is the
    // advice.
    if (round < rounds) {
      // Rounds up, so 5 keeps 3 and at least one choice remains.
      const std::size_t kept = (alive.size() + 1) / 2;
      std::vector<int> next(alive.begin(), alive.begin() + static_cast<std::ptrdiff_t>(kept));
      if (advice.list >= 0 && std::find(next.begin(), next.end(), advice.list) == next.end()) {
        next.push_back(advice.list);
      }
      alive = std::move(next);
    }
  }
  advice.best = alive.front();
  return advice;
}

// The list's move is chosen from the blanked state too, so neither side of the comparison knows
// the hidden cards.
std::optional<Advice> adviseAt(const GameState& real, const SeenCards& seen, Random listRandom,
                               const AdvisorSettings& settings, const PlayoutsMaker& makePlayouts) {
  GameState visible = visibleState(real);
  // Has to come before `visible` is moved into the request below.
  const ComputerMove listMove = chooseMove(visible, analyseHand(visible), listRandom).move;
  const AdviceAsked asked{.visible = std::move(visible),
                          .seen = seen,
                          .listMove = listMove,
                          .budget = settings.budget,
                          .threads = settings.threads,
                          .cancel = settings.cancel,
                          .played = settings.played,
                          .breathe = settings.breathe};
  return weighChoices(asked, makePlayouts);
}

// Gives for example "Best: t 2,5 (wins 41%; the list's d wins 37%)". When the best is the list's
// own, or the list has no accepted move, it names a runner-up instead. advice.best must be a valid
// index, as weighChoices leaves it.
std::string adviceLine(const Advice& advice) {
  const auto percent = [](double share) {
    // Rounded to the nearest whole percent: 0.376 becomes 38%.
    return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
  };
  const WeighedChoice& best = advice.choices[static_cast<std::size_t>(advice.best)];
  std::string line = "Best: " + best.keys + " (wins " + percent(best.share());
  if (advice.list >= 0 && advice.list != advice.best) {
    const WeighedChoice& list = advice.choices[static_cast<std::size_t>(advice.list)];
    line += "; the list's " + list.keys + " wins " + percent(list.share());
  } else {
    // The best of the others that were weighed as long, for comparison.
    int next = -1;
    for (int i = 0; i < static_cast<int>(advice.choices.size()); ++i) {
      const WeighedChoice& choice = advice.choices[static_cast<std::size_t>(i)];
      if (i == advice.best || choice.playouts == 0) {
        continue;
      }
      const WeighedChoice* other =
          next < 0 ? nullptr : &advice.choices[static_cast<std::size_t>(next)];
      // More playouts count before a higher share: a choice dropped early with 50% of 200 gives
      // way to one with 45% of 2000, whose figure is steadier.
      if (other == nullptr || choice.playouts > other->playouts ||
          (choice.playouts == other->playouts && choice.share() > other->share())) {
        next = i;
      }
    }
    // With a single choice there is no runner-up, and the line ends after the winning share.
    if (next >= 0) {
      const WeighedChoice& other = advice.choices[static_cast<std::size_t>(next)];
      line += advice.list == advice.best ? "; the list's own choice" : "";
      line += "; next " + other.keys + " wins " + percent(other.share());
    }
  }
  return line + ")";
}

}  // namespace zoret::players
