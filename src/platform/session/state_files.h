#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/session/state_store.h"

namespace zoret::platform {

// Reads an environment variable: nothing when it is not set. The program passes std::getenv;
// a test passes its own table.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup processEnvironment();

// The folder of the game under one of the XDG base folders: `variable`'s value when it is set to
// an absolute path, otherwise `fallback` under $HOME (".config", ".local/state"); "zoret" below
// either. Nothing, with a one-line reason in `why`, when neither can be had (no $HOME). The
// folder is only named here; makeFolder makes it when it is first needed.
std::optional<std::filesystem::path> zoretFolder(const EnvironmentLookup& environment,
                                                 const char* variable, const char* fallback,
                                                 std::string& why);

// Makes `folder` and the folders above it that are missing, the new ones readable by their owner
// alone; false with a one-line reason when it cannot be made or is no folder.
bool makeFolder(const std::filesystem::path& folder, std::string& error);

// Moves a file that cannot be read out of the way, never over another file: FILE becomes
// FILE.unreadable, or FILE.unreadable-2 and so on when that is taken. The new name, or nothing
// with a one-line reason when it cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string& error);

// A file written through a line at a time: each write goes to the file at once, in one piece,
// appended after what is there. A failure is said once in `error` and never thrown, since
// nothing the game keeps may stop it.
class ThroughFile {
 public:
  ThroughFile() = default;
  ~ThroughFile();
  ThroughFile(const ThroughFile&) = delete;
  ThroughFile& operator=(const ThroughFile&) = delete;

  enum class Start { Empty, AfterWhatIsThere };
  // Opens `file`, made when missing; Empty first empties it. `keepLength`, when given, cuts off
  // whatever follows that many bytes (a line torn by a kill).
  bool open(const std::filesystem::path& file, Start start, std::string& error,
            std::optional<std::uintmax_t> keepLength = std::nullopt);
  bool isOpen() const { return fd_ >= 0; }
  // Appends `bytes`; false with a one-line reason when they cannot all be written. `sync` also
  // waits until they are on the disk.
  bool write(std::string_view bytes, std::string& error, bool sync = false);
  // The length of the file as written so far.
  std::uintmax_t length() const { return length_; }
  // Cuts the file back to `length` bytes, taking back what was written after.
  bool cutTo(std::uintmax_t length, std::string& error);
  void close();

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  std::uintmax_t length_ = 0;
};

// A lock on a file that only one program holds at a time (flock); another that asks while it
// is held is refused at once, and the lock goes when the program ends, however it ends.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  enum class Outcome { Held, HeldByAnother, Failed };
  Outcome take(const std::filesystem::path& file, std::string& error);

 private:
  int fd_ = -1;
};

class OutputLock;

// The player's state kept as files of one folder, made when first written. Each write is held
// back while a signal is ending the program (`lock`, when given), so that none is begun then.
class FolderStore final : public StateStore {
 public:
  explicit FolderStore(std::filesystem::path folder, OutputLock* lock = nullptr)
      : folder_(std::move(folder)), lock_(lock) {}

  std::filesystem::path file(std::string_view name) const { return folder_ / std::string(name); }

  std::string shownPlace() const override { return folder_.string(); }
  std::string shownName(std::string_view name) const override { return file(name).string(); }
  std::optional<std::string> read(std::string_view name, std::string& why) override;
  std::string writtenAt(std::string_view name) override;
  bool replace(std::string_view name, std::string_view text, std::string& error) override;
  bool append(std::string_view name, std::string_view bytes, std::string& error,
              bool sync) override;
  bool cutTo(std::string_view name, std::uintmax_t length, std::string& error) override;
  void close(std::string_view name) override;
  void remove(std::string_view name) override;
  std::optional<std::string> moveAside(std::string_view name, std::string& error) override;
  Lock lock(std::string& error) override;

 private:
  // The file open for writing through, opened (and its folder made) when first needed.
  ThroughFile* through(std::string_view name, std::string& error);

  std::filesystem::path folder_;
  OutputLock* lock_;
  std::map<std::string, std::unique_ptr<ThroughFile>, std::less<>> open_;
  FileLock folderLock_;
};

}  // namespace zoret::platform
