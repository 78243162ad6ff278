#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/screen/overlay_picture.h"

namespace zoret::platform {

// The help's pages and the one open: F1 opens the first, Backspace, Page Up and the left arrow
// turn back a page (on the first page they do nothing), Escape closes the help, and any other
// key turns it on, closing it after the last page.
class HelpPaging {
 public:
  HelpPaging() = default;
  explicit HelpPaging(HelpPages pages) : pages_(std::move(pages)) {}

  // The pages given again; the page open stays open, or the last one where there are fewer.
  void setPages(HelpPages pages) {
    pages_ = std::move(pages);
    page_ = std::min(page_, pageCount() - 1);
  }

  bool open() const { return page_ >= 0; }
  // The page open, from 0, or -1 when the help is closed.
  int page() const { return page_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // The lines of the page open; the help must be open.
  const std::vector<std::string>& lines() const { return pages_[static_cast<std::size_t>(page_)]; }

  // Opens the first page; false when there is no help to open.
  bool openFirst();
  // A key pressed while the help is open; returns whether it changed the page shown.
  bool turn(const Key& key);
  // The page open as it is said: its lines that are not blank, in plain text, then "Page n of
  // m.".
  std::vector<std::string> pageWords() const;

 private:
  HelpPages pages_;
  int page_ = -1;
};

}  // namespace zoret::platform
