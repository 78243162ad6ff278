/*
 * Finds the folder for the program's state, makes it when needed, and reads, writes and locks the
 * files in it. zoretFolder picks the path from the environment; FolderStore then works by file
 * name inside its folder. Appending and cutting go through a ThroughFile that stays open between
 * calls, while replace hands the whole text to writeWholeFile; these three hold the output lock
 * when there is one. Removing a file or moving it aside closes its ThroughFile first. A FileLock
 * on a file in the folder tells a second run that the state is in use.
 */
#include "platform/session/state_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "platform/session/input_file.h"
#include "platform/session/output_file.h"

namespace zoret::platform {

namespace {

// More names than this for one unreadable file are not tried.
constexpr int kMostAsideNames = 1000;

// Reads errno as it stands, so it must be called before another system call can change it.
std::string errnoText() {
  return std::strerror(errno);
}

}  // namespace

// The value is copied into a string at each lookup. A variable that is set but empty gives an
// empty string, not nothing; zoretFolder passes over both.
EnvironmentLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) {
      return std::nullopt;
    }
    return std::string(value);
  };
}

// With the variable set to /data the result is /data/zoret; otherwise HOME at /home/u and a
// fallback of .config give /home/u/.config/zoret. The fallback must be relative, as joining an
// absolute path would replace the home folder. Nothing is created here.
std::optional<std::filesystem::path> zoretFolder(const EnvironmentLookup& environment,
                                                 const char* variable, const char* fallback,
                                                 std::string& why) {
  // A relative path is not an XDG base folder, and is passed over as if it were not set.
  if (const std::optional<std::string> base = environment(variable);
      base && !base->empty() && std::filesystem::path(*base).is_absolute()) {
    return std::filesystem::path(*base) / "zoret";
  }
  const std::optional<std::string> home = environment("HOME");
  if (!home || home->empty() || !std::filesystem::path(*home).is_absolute()) {
    why = std::string("neither $") + variable + " nor $HOME names a folder";
    return std::nullopt;
  }
  return std::filesystem::path(*home) / fallback / "zoret";
}

bool makeFolder(const std::filesystem::path& folder, std::string& error) {
  std::error_code failure;
  if (std::filesystem::is_directory(folder, failure)) {
    return true;
  }
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (std::filesystem::is_directory(made, failure)) {
      continue;
    }
    // Only folders made here get mode 0700; those already there keep theirs. EEXIST is let through
    // because another process may have made the folder since the look above.
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot make the folder " + made.string() + ": " + errnoText();
      return false;
    }
  }
  // EEXIST also comes back when a plain file has the name, and the loop does not stop for that, so
  // the result is checked once more.
  if (!std::filesystem::is_directory(folder, failure)) {
    error = "cannot make the folder " + folder.string() + ": it is not a folder";
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string& error) {
  for (int attempt = 1; attempt <= kMostAsideNames; ++attempt) {
    std::filesystem::path aside = file;
    // The names run from .unreadable through .unreadable-2 up to .unreadable-1000.
    aside += attempt == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(attempt);
    // A hard link never takes the place of a file already there; where the file system has
    // none, a rename to a name that is free does the same.
    if (link(file.c_str(), aside.c_str()) == 0) {
      // For a moment the file has both names. If the old one cannot be taken away, the new one is,
      // so the file ends up where it was; the message is built first, while errno still belongs to
      // this unlink.
      if (unlink(file.c_str()) == 0) {
        return aside;
      }
      error = "cannot move " + file.string() + " aside: " + errnoText();
      unlink(aside.c_str());
      return std::nullopt;
    }
    if (errno == EEXIST) {
      continue;
    }
    // These three errors can mean that hard links do not work here, which leaves the rename below
    // to try. Any other, such as a missing file, would be the same under the next name, so it ends
    // the search.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) {
      error = "cannot move " + file.string() + " aside: " + errnoText();
      return std::nullopt;
    }
    struct stat status {};
    // A rename would silently replace a file of that name, so the name is looked up first. lstat
    // does not follow links, so a link that leads nowhere counts as taken too.
    if (lstat(aside.c_str(), &status) == 0) {
      continue;
    }
    if (rename(file.c_str(), aside.c_str()) == 0) {
      return aside;
    }
    error = "cannot move " + file.string() + " aside: " + errnoText();
    return std::nullopt;
  }
  error = "cannot move " + file.string() + " aside: every name for it is taken";
  return std::nullopt;
}

ThroughFile::~ThroughFile() {
  close();
}

bool ThroughFile::open(const std::filesystem::path& file, Start start, std::string& error,
                       std::optional<std::uintmax_t> keepLength) {
  close();
  file_ = file;
  const int flags =
      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | (start == Start::Empty ? O_TRUNC : 0);
  // O_APPEND sends each write to the current end of the file. Without it, a write after a cut
  // would start at the old offset and leave a gap of zeros.
  fd_ = ::open(file.c_str(), flags, 0600);
  if (fd_ < 0) {
    error = "cannot write " + file.string() + ": " + errnoText();
    return false;
  }
  struct stat status {};
  // The open descriptor is asked, not the path, so the answer is about the very file that will be
  // written. Cutting back needs a regular file; a pipe or a device cannot be truncated.
  if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = "cannot write " + file.string() + ": it is not a plain file";
    close();
    return false;
  }
  length_ = static_cast<std::uintmax_t>(status.st_size);
  // A keepLength at or past the end changes nothing; it can only shorten the file. With
  // Start::Empty the length is already 0, so it has no effect.
  if (keepLength && *keepLength < length_ && !cutTo(*keepLength, error)) {
    close();
    return false;
  }
  return true;
}

// length_ moves on only after all the bytes are in, so during the loop it still marks the end of
// the last complete write, the point to cut back to. If 10 bytes go out as 6 and then 4, it grows
// by 10 once, at the end.
bool ThroughFile::write(std::string_view bytes, std::string& error, bool sync) {
  if (fd_ < 0) {
    error = "cannot write " + file_.string() + ": it is not open";
    return false;
  }
  const std::string_view all = bytes;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      error = "cannot write " + file_.string() + ": " + (n < 0 ? errnoText() : "nothing written");
      // A piece of a line is taken back, so that what is kept stays whole.
      std::string ignored;
      // The cut has its own error string, so that the message about the failed write is the one
      // the caller sees.
      cutTo(length_, ignored);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (sync && fdatasync(fd_) != 0) {
    error = "cannot write " + file_.string() + ": " + errnoText();
    return false;
  }
  length_ += all.size();
  return true;
}

// ftruncate would also lengthen a file, filling it with zeros, so open and FolderStore::cutTo
// compare the lengths before they call this.
bool ThroughFile::cutTo(std::uintmax_t length, std::string& error) {
  if (fd_ < 0 || ftruncate(fd_, static_cast<off_t>(length)) != 0) {
    error = "cannot write " + file_.string() + ": " + (fd_ < 0 ? "it is not open" : errnoText());
    return false;
  }
  length_ = length;
  return true;
}

void ThroughFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);
    // The reset makes a second close harmless, as when open fails and the destructor runs later.
    fd_ = -1;
  }
}

// Closing the descriptor gives up the lock; the lock file itself stays in place.
FileLock::~FileLock() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

FileLock::Outcome FileLock::take(const std::filesystem::path& file, std::string& error) {
  // flock belongs to the open file, so opening it a second time would be refused by this object's
  // own lock. A repeated call therefore answers at once.
  if (fd_ >= 0) {
    return Outcome::Held;
  }
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    error = "cannot lock " + file.string() + ": " + errnoText();
    return Outcome::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Noted before close, which may change errno. LOCK_NB makes flock fail at once with
    // EWOULDBLOCK rather than wait for the other holder.
    const bool another = errno == EWOULDBLOCK;
    error = "cannot lock " + file.string() + ": " + errnoText();
    close(fd);
    return another ? Outcome::HeldByAnother : Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Held;
}

namespace {

// Held while a file of the state is written, when the program has a lock for its outputs.
std::unique_lock<std::timed_mutex> holding(OutputLock* lock) {
  // Without a lock the result owns nothing and its destructor does nothing. With one, hold() does
  // not return once an ending signal is pending.
  return lock != nullptr ? lock->hold() : std::unique_lock<std::timed_mutex>();
}

}  // namespace

std::optional<std::string> FolderStore::read(std::string_view name, std::string& why) {
  const std::filesystem::path path = file(name);
  std::error_code failure;
  // A file that is not there gives nothing and leaves `why` untouched, which tells it apart from
  // one that cannot be read. The link itself is looked at, so a link that leads nowhere goes on to
  // readInputFile.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, failure))) {
    return std::nullopt;
  }
  return readInputFile(path.string(), why);
}

std::string FolderStore::writtenAt(std::string_view name) {
  struct stat status {};
  std::tm local{};
  char when[32] = "";
  // When the file or its local time cannot be had, `when` stays an empty string.
  if (stat(file(name).c_str(), &status) == 0 && localtime_r(&status.st_mtime, &local) != nullptr) {
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
  }
  return when;
}

bool FolderStore::replace(std::string_view name, std::string_view text, std::string& error) {
  // The guard needs a name: an unnamed one would be destroyed, and the lock released, before the
  // write began.
  const auto held = holding(lock_);
  return makeFolder(folder_, error) && writeWholeFile(file(name), text, error);
}

// Takes no lock itself: append and cutTo already hold it, and a timed_mutex must not be locked
// twice by one thread. The pointer stays good until the entry is closed or replaced.
ThroughFile* FolderStore::through(std::string_view name, std::string& error) {
  auto found = open_.find(name);
  if (found != open_.end() && found->second->isOpen()) {
    return found->second.get();
  }
  auto opened = std::make_unique<ThroughFile>();
  if (!makeFolder(folder_, error) ||
      !opened->open(file(name), ThroughFile::Start::AfterWhatIsThere, error)) {
    return nullptr;
  }
  ThroughFile* taken = opened.get();
  // Reached only after a successful open, so a failure leaves the map as it was. An entry whose
  // file was closed is replaced here; moving the unique_ptr does not move the object that `taken`
  // points to.
  open_.insert_or_assign(std::string(name), std::move(opened));
  return taken;
}

bool FolderStore::append(std::string_view name, std::string_view bytes, std::string& error,
                         bool sync) {
  const auto held = holding(lock_);
  ThroughFile* written = through(name, error);
  return written != nullptr && written->write(bytes, error, sync);
}

bool FolderStore::cutTo(std::string_view name, std::uintmax_t length, std::string& error) {
  const auto held = holding(lock_);
  ThroughFile* written = through(name, error);
  // A file already at or below the length counts as success and is not touched.
  return written != nullptr && (written->length() <= length || written->cutTo(length, error));
}

void FolderStore::close(std::string_view name) {
  if (const auto found = open_.find(name); found != open_.end()) {
    // Erasing the entry destroys its ThroughFile, which closes the descriptor.
    open_.erase(found);
  }
}

void FolderStore::remove(std::string_view name) {
  // An entry left open would still reach the deleted file, and later appends would vanish with it.
  // Whether the removal worked is not reported.
  close(name);
  std::error_code ignored;
  std::filesystem::remove(file(name), ignored);
}

std::optional<std::string> FolderStore::moveAside(std::string_view name, std::string& error) {
  // A descriptor follows the file to its new name, so without this the next append would go into
  // the file set aside rather than a new one.
  close(name);
  const std::optional<std::filesystem::path> aside = platform::moveAside(file(name), error);
  if (!aside) {
    return std::nullopt;
  }
  return aside->string();
}

StateStore::Lock FolderStore::lock(std::string& error) {
  if (!makeFolder(folder_, error)) {
    return Lock::Failed;
  }
  // The lock file sits beside the state files under the name "lock", so no state file may use that
  // name. The lock lasts as long as folderLock_ does.
  switch (folderLock_.take(folder_ / "lock", error)) {
    case FileLock::Outcome::Held:
      return Lock::Held;
    case FileLock::Outcome::HeldByAnother:
      return Lock::HeldByAnother;
    case FileLock::Outcome::Failed:
      break;
  }
  return Lock::Failed;
}

}  // namespace zoret::platform
