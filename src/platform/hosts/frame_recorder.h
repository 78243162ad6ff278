#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/host.h"
#include "platform/screen/framebuffer.h"
#include "platform/session/output_file.h"

namespace zoret::platform {

// "pause", "key", "blink" or "line".
std::string_view waitKindName(WaitKind kind);

// The most frames one run writes: their numbers have five digits.
inline constexpr int kMostFrames = 99999;

// Whether `name` is the name of a frame's file (NNNNN-KIND.png or NNNNN-KIND.txt), or of a
// temporary file written for one.
bool isFrameFileName(std::string_view name);

// Keeps a record of a run as frames in one directory: at the start of every wait, the screen as
// NNNNN-KIND.png (counting from 00001) and beside it NNNNN-KIND.txt with the text read back from
// it. Each file is written whole, and both files of a frame while the output lock is held, so a
// signal never leaves half a frame.
class FrameRecorder {
 public:
  FrameRecorder(const Framebuffer& screen, std::filesystem::path directory, OutputLock& lock,
                int mostFrames = kMostFrames)
      : screen_(screen), directory_(std::move(directory)), lock_(lock), mostFrames_(mostFrames) {}
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

  // Creates the directory when it is missing and locks it for the run; false with a one-line
  // reason when it cannot, when another run writes frames into it, or when it already holds a
  // frame (the frames of two runs would be mixed).
  bool prepare(std::string& error);
  // Writes the next frame; false with a one-line reason when it cannot, or when the run already
  // has as many frames as one may have.
  bool record(WaitKind kind, std::string& error);
  int framesWritten() const { return framesWritten_; }

 private:
  const Framebuffer& screen_;
  std::filesystem::path directory_;
  OutputLock& lock_;
  int mostFrames_;
  int framesWritten_ = 0;
  int locked_ = -1;  // the directory, open while the run holds its lock
};

}  // namespace zoret::platform
