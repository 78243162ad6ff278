/*
 * Moves an index through the help pages, where -1 means closed, and turns the open page into words
 * to be said.
 */
#include "platform/hosts/help_paging.h"

#include "platform/hosts/window_keys.h"

namespace zoret::platform {

bool HelpPaging::openFirst() {
  if (pages_.empty()) {
    return false;
  }
  page_ = 0;
  return true;
}

bool HelpPaging::turn(const Key& key) {
  if (key == kBackspaceKey || key == kPageUpKey || key == kLeftKey) {
    // On the first page there is no page before: the help stays as it is.
    if (page_ == 0) {
      return false;
    }
    --page_;
    return true;
  }
  // With three pages, index 2 is the last: 2 + 1 >= 3, so the key closes the help.
  const bool lastPage = page_ + 1 >= pageCount();
  page_ = (key == kEscapeKey || lastPage) ? -1 : page_ + 1;
  return true;
}

std::vector<std::string> HelpPaging::pageWords() const {
  std::vector<std::string> words;
  // The help must be open, since lines() uses the index unchecked.
  for (const std::string& line : lines()) {
    std::string plain = plainHelpLine(line);
    if (plain.find_first_not_of(' ') != std::string::npos) {
      words.push_back(std::move(plain));
    }
  }
  words.push_back("Page " + std::to_string(page_ + 1) + " of " + std::to_string(pageCount()) + ".");
  return words;
}

}  // namespace zoret::platform
