#pragma once

// A table of what whole games did, one line a step or a game, written down when the table was
// made and compared line by line, so that a change names the first line it moved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zoret::testing {

// Compares `played` with the table in the file `path`, line by line. When the environment
// variable `updateVariable` is set, the file is written from `played` first: only for a change
// meant to alter the games.
inline void expectTheTable(const std::string& played, const std::string& path,
                           const char* updateVariable) {
  if (std::getenv(updateVariable) != nullptr) {
    std::ofstream(path, std::ios::binary) << played;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << path;
  std::stringstream expected;
  expected << file.rdbuf();
  std::istringstream wanted(expected.str());
  std::istringstream got(played);
  std::string wantedLine;
  std::string gotLine;
  int line = 0;
  while (std::getline(wanted, wantedLine)) {
    ++line;
    ASSERT_TRUE(std::getline(got, gotLine)) << "the games end before line " << line;
    ASSERT_EQ(gotLine, wantedLine) << "line " << line << " of " << path;
  }
  EXPECT_FALSE(std::getline(got, gotLine))
      << "the games go on past the table's " << line << " lines";
}

}  // namespace zoret::testing
