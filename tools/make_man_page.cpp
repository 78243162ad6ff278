// Writes the man page: the page's text with the synopsis and the list of options that the
// program's table of options makes, each in place of the line that stands for it.
//   zoret_make_man_page PAGE_TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/usage.h"

namespace {

// Puts `text` in place of the line `marker`, which the page must hold once.
bool replaceLine(std::string& page, const std::string& marker, const std::string& text) {
  const std::string line = marker + "\n";
  const std::size_t at = page.find(line);
  if (at == std::string::npos || page.find(line, at + 1) != std::string::npos) {
    std::cerr << "zoret_make_man_page: the page needs the line '" << marker << "' once\n";
    return false;
  }
  page.replace(at, line.size(), text);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zoret_make_man_page PAGE_TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string page{std::istreambuf_iterator<char>(in), {}};
  if (!in.is_open() || in.bad()) {
    std::cerr << "zoret_make_man_page: cannot read " << argv[1] << "\n";
    return 1;
  }
  if (!replaceLine(page, ".\\\" The synopsis", zoret::app::manPageSynopsis()) ||
      !replaceLine(page, ".\\\" The options", zoret::app::manPageOptions())) {
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << page;
  out.close();
  if (!out) {
    std::cerr << "zoret_make_man_page: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
