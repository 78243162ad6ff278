#include "game/questions.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/hosts/taps.h"

namespace zoret {
namespace {

constexpr Question kFirst = Question::None;
constexpr Question kLast = Question::Unnamed;

Question after(Question question) {
  return static_cast<Question>(static_cast<int>(question) + 1);
}

// Every question has its own row, found again from the number a host knows it by, with words to
// tell it by and a reason wherever the hint's reason is the row's own.
TEST(Questions, EveryQuestionHasARow) {
  int rows = 0;
  for (Question question = kFirst;; question = after(question)) {
    const QuestionRow& row = questionRow(question);
    EXPECT_EQ(row.question, question);
    EXPECT_EQ(questionOf(questionId(question)), question);
    EXPECT_FALSE(row.words.empty()) << static_cast<int>(question);
    EXPECT_EQ(row.hint == HintAt::Fixed, !row.hintReason.empty()) << static_cast<int>(question);
    EXPECT_GT(row.thinking.count(), 0) << static_cast<int>(question);
    EXPECT_EQ(tapAt(questionTaps(), questionId(question)), row.tap);
    ++rows;
    if (question == kLast) {
      break;
    }
  }
  EXPECT_EQ(questionTaps().size(), static_cast<std::size_t>(rows));
}

// A number that is no question's, from a host that was handed something else, is a question
// that names nothing, and a tap there types nothing.
TEST(Questions, ANumberPastTheTableNamesNothing) {
  const platform::QuestionId past{static_cast<std::uint8_t>(static_cast<int>(kLast) + 1)};
  EXPECT_EQ(questionOf(past), Question::Unnamed);
  EXPECT_EQ(questionOf(platform::QuestionId{255}), Question::Unnamed);
  EXPECT_EQ(platform::tapAt(questionTaps(), past), platform::TapTypes::Nothing);
}

}  // namespace
}  // namespace zoret
