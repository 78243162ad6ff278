#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zoret::platform {

// Where the player's own state is kept: a folder of files for the window and headless runs
// (FolderStore), the browser's own storage for the page. The keeping of the game, the record and
// the settings is the same code for both; only this differs. Each piece of the state has a name
// like a file's ("games.txt"). Nothing here throws: a failure is said in one line in `error`.
class StateStore {
 public:
  virtual ~StateStore() = default;

  // How the store itself is named to the player: the folder, or the page's storage.
  virtual std::string shownPlace() const = 0;
  // How a piece is named to the player: the file's path, or the key of the page's storage.
  virtual std::string shownName(std::string_view name) const = 0;
  // The whole piece, up to the 16 MB of any input. Nothing when it is not there (`why` left
  // empty) or when it is there but cannot be read (`why` says why).
  virtual std::optional<std::string> read(std::string_view name, std::string& why) = 0;
  // When the piece was last written, as the local date and time 2027-01-04 15:30; empty when
  // that is not known.
  virtual std::string writtenAt(std::string_view name) = 0;
  // Replaces the piece whole, so that a failure leaves what was there.
  virtual bool replace(std::string_view name, std::string_view text, std::string& error) = 0;
  // Writes through: appends `bytes` after what is there (the piece is made when missing), in one
  // piece, before it returns; `sync` also waits until they are safe from a power cut. A failure
  // takes back whatever of `bytes` was written.
  virtual bool append(std::string_view name, std::string_view bytes, std::string& error,
                      bool sync = false) = 0;
  // Empties the piece, or cuts it back to its first `length` bytes.
  virtual bool cutTo(std::string_view name, std::uintmax_t length, std::string& error) = 0;
  // Done with writing the piece for now.
  virtual void close(std::string_view name) = 0;
  // Takes the piece away: only a piece whose content is safe elsewhere (a game ended and put into
  // the record) is ever removed.
  virtual void remove(std::string_view name) = 0;
  // Moves a piece that cannot be read out of the way, never over another: NAME becomes
  // NAME.unreadable, or NAME.unreadable-2 and so on. The new name as shownName gives it, or
  // nothing with a one-line reason when it cannot be moved.
  virtual std::optional<std::string> moveAside(std::string_view name, std::string& error) = 0;

  // Takes the store for this program alone, for as long as it runs, so that a second program
  // started meanwhile leaves this one's game alone.
  enum class Lock { Held, HeldByAnother, Failed };
  virtual Lock lock(std::string& error) = 0;
};

}  // namespace zoret::platform
