/*
 * Writes numbered pairs of picture and text files, one pair for each call of record, into a
 * directory that prepare must first create, lock and find free of earlier frames. The names made
 * by record and the names recognised by isFrameFileName share waitKindName and the five-digit
 * number, so a change to one must be matched in the other. Failures come back as false with the
 * reason in `error`.
 */
#include "platform/hosts/frame_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/screen/png_writer.h"
#include "platform/screen/text_readback.h"

namespace zoret::platform {

namespace {

constexpr std::size_t kNumberDigits = 5;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string frameCountText(int count) {
  std::string digits = std::to_string(count);
  // Works from the right, so earlier insertions do not shift later ones: 99999 has five digits,
  // the comma goes in at 2, and the result is "99,999". Three digits or fewer stay as they are.
  for (std::size_t at = digits.size(); at > 3; at -= 3) {
    digits.insert(at - 3, ",");
  }
  return digits;
}

}  // namespace

std::string_view waitKindName(WaitKind kind) {
  switch (kind) {
    case WaitKind::Pause:
      return "pause";
    case WaitKind::Key:
      return "key";
    case WaitKind::Blink:
      return "blink";
    case WaitKind::Line:
      return "line";
  }
  return "wait";
}

bool isFrameFileName(std::string_view name) {
  // A temporary file is judged by the name of the file it was to replace.
  if (const std::optional<std::string> replaced = replacedBy(name)) {
    return isFrameFileName(*replaced);
  }
  // The length is tested first, so that reading the character after the digits stays within the
  // name.
  if (name.size() <= kNumberDigits + 1 || name[kNumberDigits] != '-') {
    return false;
  }
  for (std::size_t i = 0; i < kNumberDigits; ++i) {
    if (!isDigit(name[i])) {
      return false;
    }
  }
  std::string_view rest = name.substr(kNumberDigits + 1);
  if (!rest.ends_with(".png") && !rest.ends_with(".txt")) {
    return false;
  }
  // Both endings are four characters long, so what is left is the wait kind alone.
  rest.remove_suffix(4);
  for (const WaitKind kind : {WaitKind::Pause, WaitKind::Key, WaitKind::Blink, WaitKind::Line}) {
    if (rest == waitKindName(kind)) {
      return true;
    }
  }
  return false;
}

FrameRecorder::~FrameRecorder() {
  if (locked_ >= 0) {
    close(locked_);
  }
}

bool FrameRecorder::prepare(std::string& error) {
  const std::string shown = shownName(directory_);
  std::error_code failure;
  std::filesystem::create_directories(directory_, failure);
  if (failure || !std::filesystem::is_directory(directory_)) {
    error = "cannot create the frame directory " + shown + ": " +
            (failure ? failure.message() : std::string("it is not a directory"));
    return false;
  }
  // The lock comes before the search for old frames, so that another run holding to it cannot add
  // frames between the search and the first record.
  locked_ = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (locked_ >= 0 && !lockForTheRun(locked_)) {
    error = "cannot write frames into " + shown + ": another run is writing frames there";
    return false;
  }
  std::filesystem::directory_iterator entries(directory_, failure);
  for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
    const std::string name = entries->path().filename().string();
    if (isFrameFileName(name)) {
      error = "--frames needs a new or empty folder, and " + shown + " already holds the frame " +
              shownName(name);
      return false;
    }
  }
  // An error in opening or advancing the listing ends the loop, so it is told apart from a normal
  // end here.
  if (failure) {
    error = "cannot read the frame directory " + shown + ": " + failure.message();
    return false;
  }
  return true;
}

bool FrameRecorder::record(WaitKind kind, std::string& error) {
  if (framesWritten_ >= mostFrames_) {
    error = "cannot write frame " + std::to_string(framesWritten_ + 1) + " into " +
            shownName(directory_) + ": --frames writes at most " + frameCountText(mostFrames_) +
            " frames";
    return false;
  }
  char number[16];
  std::snprintf(number, sizeof number, "%05d-", framesWritten_ + 1);
  const std::string stem = number + std::string(waitKindName(kind));
  const std::filesystem::path picture = directory_ / (stem + ".png");
  // Held until the function returns, so it covers both files and the removal of a lone picture.
  const auto held = lock_.hold();
  if (!writePng(screen_, picture, error)) {
    return false;
  }
  if (!writeWholeFile(directory_ / (stem + ".txt"), readTextDump(screen_), error)) {
    // Half a frame is no frame.
    std::error_code ignored;
    std::filesystem::remove(picture, ignored);
    return false;
  }
  // Counted only once both files are written, so a failed frame leaves its number for the next
  // call.
  ++framesWritten_;
  return true;
}

}  // namespace zoret::platform
