#pragma once

#include <optional>
#include <string>

#include "platform/session/state_store.h"

namespace zoret::platform::web {

// The player's state kept in the page's own storage (the browser's localStorage), each piece
// under the key "zoret/NAME". Every write is done before the call returns, so what the page
// keeps survives a reload or a dropped tab. The lock is the browser's Web Locks: a second tab
// of the page is refused it while the first one plays.
class BrowserStore final : public StateStore {
 public:
  std::string shownPlace() const override { return "the page's storage"; }
  std::string shownName(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name, std::string& why) override;
  std::string writtenAt(std::string_view name) override;
  bool replace(std::string_view name, std::string_view text, std::string& error) override;
  bool append(std::string_view name, std::string_view bytes, std::string& error,
              bool sync) override;
  bool cutTo(std::string_view name, std::uintmax_t length, std::string& error) override;
  void close(std::string_view) override {}
  void remove(std::string_view name) override;
  std::optional<std::string> moveAside(std::string_view name, std::string& error) override;
  Lock lock(std::string& error) override;

 private:
  // What the first ask for the lock gave, which holds for as long as the page is open.
  std::optional<Lock> lock_;
  std::string lockRefused_;
};

}  // namespace zoret::platform::web
