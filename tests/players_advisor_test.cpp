// The advisor weighs the human's choices from what the human may know, the same way on any
// number of threads, and changes nothing of the game it is asked about.
#include "players/advisor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/playout.h"
#include "game/invariants.h"
#include "players/seen_cards.h"
#include "support/human_prompts.h"

namespace zoret::players {
namespace {

// A small budget keeps the tests quick; the advice is weighed the same way at any budget.
constexpr int kTestBudget = 240;

std::optional<Advice> advice(const GameState& state, const Random& random, int threads = 1) {
  return adviseAt(state, {}, random, {.budget = kTestBudget, .threads = threads},
                  flow::GamePlayouts::maker());
}

// Every choice with what it scored, to compare two pieces of advice whole.
std::vector<std::pair<std::string, double>> scores(const Advice& advice) {
  std::vector<std::pair<std::string, double>> all;
  for (const WeighedChoice& choice : advice.choices) {
    all.emplace_back(choice.keys + " " + std::to_string(choice.playouts), choice.score);
  }
  return all;
}

// A prompt well into a game of four, where cards have moved between hands, deck and discards.
testing::HumanPrompt laterPrompt() {
  std::vector<testing::HumanPrompt> prompts = testing::humanActionPrompts(4, 7, 40);
  for (testing::HumanPrompt& prompt : prompts) {
    if (prompt.state.deckCount > 0 && prompt.state.discardCount > 0) {
      return std::move(prompt);
    }
  }
  return std::move(prompts.back());
}

TEST(Advisor, SamplesKeepEveryCountAndEveryCardInSight) {
  const testing::HumanPrompt prompt = laterPrompt();
  const GameState visible = visibleState(prompt.state);
  AdvisorRandom random(5);
  for (int i = 0; i < 20; ++i) {
    const std::optional<GameState> sample = sampleUnseen(visible, {}, random);
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(conservationFault(*sample), "");
    EXPECT_EQ(sample->hand[kHuman], prompt.state.hand[kHuman]);
    EXPECT_EQ(sample->layout, prompt.state.layout);
    EXPECT_EQ(sample->discards, prompt.state.discards);
    EXPECT_EQ(sample->handCount, prompt.state.handCount);
    EXPECT_EQ(sample->deckCount, prompt.state.deckCount);
  }
  // A card seen going into a hand stays there in every sample; one that cannot be there leaves
  // no consistent sample.
  SeenCards seen;
  const CardCode held = prompt.state.hand[2][1];
  seen.inHand[2] = {held};
  const std::optional<GameState> sample = sampleUnseen(visible, seen, random);
  ASSERT_TRUE(sample.has_value());
  int found = 0;
  for (int s = 1; s <= sample->handCount[2]; ++s) {
    found += sample->hand[2][s] == held ? 1 : 0;
  }
  EXPECT_GE(found, 1);
  seen.inHand[2] = {prompt.state.hand[kHuman][1], prompt.state.hand[kHuman][1]};
  for (int s = 1; s <= prompt.state.handCount[kHuman]; ++s) {
    seen.inHand[3].push_back(prompt.state.hand[kHuman][s]);
  }
  EXPECT_FALSE(sampleUnseen(visible, seen, random).has_value());
}

// The cards seen going where they cannot be seen are there, and there are such cards.
TEST(Advisor, TheCardsSeenAreWhereTheRecordOfMovesSaysTheyAre) {
  int seenInHands = 0;
  int decksKnown = 0;
  for (const testing::HumanPrompt& prompt : testing::humanActionPrompts(4, 5, 60)) {
    const GameState& state = prompt.state;
    const SeenCards seen = seenCards(prompt.moves, visibleState(state));
    for (int p = 2; p <= state.playerCount; ++p) {
      std::multiset<std::string> hand;
      for (int s = 1; s <= state.handCount[p]; ++s) {
        hand.insert(std::string(state.hand[p][s].view()));
      }
      for (const CardCode& card : seen.inHand[p]) {
        const auto found = hand.find(std::string(card.view()));
        ASSERT_NE(found, hand.end()) << "player " << p << " holds no " << card.view();
        hand.erase(found);
        ++seenInHands;
      }
    }
    if (!seen.inDeck.empty()) {
      ++decksKnown;
      ASSERT_EQ(static_cast<int>(seen.inDeck.size()), state.deckCount);
      EXPECT_TRUE(std::equal(seen.inDeck.begin(), seen.inDeck.end(), state.deck.begin() + 1));
    }
    AdvisorRandom random(1);
    EXPECT_TRUE(sampleUnseen(visibleState(state), seen, random).has_value());
  }
  EXPECT_GT(seenInHands, 0);
  EXPECT_GT(decksKnown, 0);
}

// Two games that differ only in the cards the human cannot see get the same advice.
TEST(Advisor, NeverReadsAHiddenCard) {
  const testing::HumanPrompt prompt = laterPrompt();
  GameState other = prompt.state;
  // The other hands' cards change places, and the deck's order turns round.
  std::swap(other.hand[2][1], other.hand[3][2]);
  std::swap(other.hand[4][1], other.hand[2][other.handCount[2]]);
  std::reverse(other.deck.begin() + 1, other.deck.begin() + 1 + other.deckCount);
  other.deckTopCard = other.deck[1];
  // A computer's bonus common was drawn face down.
  other.bonusPicked[0] = cardKind(other.deck[2]);
  ASSERT_FALSE(other == prompt.state);
  ASSERT_EQ(conservationFault(other), "");
  EXPECT_TRUE(visibleState(other) == visibleState(prompt.state));
  const std::optional<Advice> first = advice(prompt.state, prompt.seatRandom);
  const std::optional<Advice> second = advice(other, prompt.seatRandom);
  ASSERT_TRUE(first && second);
  EXPECT_GT(first->choices.size(), 1u);
  EXPECT_EQ(first->best, second->best);
  EXPECT_EQ(scores(*first), scores(*second));
}

TEST(Advisor, GivesTheSameAdviceOnOneThreadAndOnMany) {
  for (const testing::HumanPrompt& prompt : testing::humanActionPrompts(3, 11, 2)) {
    const std::optional<Advice> one = advice(prompt.state, prompt.seatRandom, 1);
    const std::optional<Advice> many = advice(prompt.state, prompt.seatRandom, 4);
    ASSERT_TRUE(one && many);
    EXPECT_EQ(one->best, many->best);
    EXPECT_EQ(one->playouts, many->playouts);
    EXPECT_EQ(scores(*one), scores(*many));
  }
}

// The human holds two VIs of opposite classes and one zoret short of the target: that trade wins
// the game at once, and the advisor names it.
TEST(Advisor, NamesTheTradeThatWinsTheLastZoret) {
  testing::HumanPrompt prompt = testing::humanActionPrompts(4, 2, 1).front();
  GameState& state = prompt.state;
  state.zoretsHeld[kHuman] = state.targetZorets - 1;
  // Two VIs, one of each class, leave the top of their column for the human's last two commons,
  // which go to the discard pile.
  int height = state.layoutHeight[4];
  int first = height;
  int second = height - 1;
  while (cardClass(state.layout[4][first]) == cardClass(state.layout[4][second])) {
    --second;
  }
  std::swap(state.layout[4][second], state.layout[4][height - 1]);
  const int count = state.handCount[kHuman];
  state.discards[++state.discardCount] = state.hand[kHuman][count - 1];
  state.discards[++state.discardCount] = state.hand[kHuman][count];
  state.hand[kHuman][count - 1] = state.layout[4][height];
  state.hand[kHuman][count] = state.layout[4][height - 1];
  state.layout[4][height].clear();
  state.layout[4][height - 1].clear();
  state.layoutHeight[4] = height - 2;
  ASSERT_EQ(conservationFault(state), "");

  const std::optional<Advice> weighed = advice(state, prompt.seatRandom);
  ASSERT_TRUE(weighed.has_value());
  const WeighedChoice& best = weighed->choices[static_cast<std::size_t>(weighed->best)];
  EXPECT_EQ(best.keys, "t " + std::to_string(count - 1) + "," + std::to_string(count));
  EXPECT_EQ(best.share(), 1.0);
  EXPECT_EQ(adviceLine(*weighed).rfind("Best: " + best.keys + " (wins 100%", 0), 0u)
      << adviceLine(*weighed);
}

TEST(Advisor, AWeighingCancelledGivesNoAdvice) {
  const testing::HumanPrompt prompt = testing::humanActionPrompts(4, 3, 1).front();
  const std::atomic<bool> cancel{true};
  std::atomic<int> played{0};
  EXPECT_FALSE(adviseAt(prompt.state, {}, prompt.seatRandom,
                        {.budget = kTestBudget, .cancel = &cancel, .played = &played},
                        flow::GamePlayouts::maker()));
  EXPECT_EQ(played, 0);
}

TEST(Advisor, TheLineNamesTheBestAndTheListsChoice) {
  Advice advice;
  advice.choices = {{{MoveKind::Trade, slotList({1, 3})}, "t 1,3", 100, 33},
                    {{MoveKind::Purchase, slotList({2, 4, 7})}, "b 2,4,7", 100, 41}};
  advice.best = 1;
  advice.list = 0;
  EXPECT_EQ(adviceLine(advice), "Best: b 2,4,7 (wins 41%; the list's t 1,3 wins 33%)");
  advice.list = 1;
  EXPECT_EQ(adviceLine(advice),
            "Best: b 2,4,7 (wins 41%; the list's own choice; next t 1,3 wins 33%)");
}

}  // namespace
}  // namespace zoret::players
