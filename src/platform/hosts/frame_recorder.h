#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/hosts/host.h"
#include "platform/screen/framebuffer.h"

namespace zoret::platform {

// "pause", "key", "blink" or "line".
std::string_view waitKindName(WaitKind kind);

// Keeps a record of a run as frames in one directory: at the start of every wait, the screen as
// NNNNN-KIND.png (counting from 00001) and beside it NNNNN-KIND.txt with the text read back from
// it.
class FrameRecorder {
 public:
  FrameRecorder(const Framebuffer& screen, std::filesystem::path directory)
      : screen_(screen), directory_(std::move(directory)) {}

  // Creates the directory when it is missing; false with a one-line reason when it cannot.
  bool prepare(std::string& error);
  // Writes the next frame; false with a one-line reason when it cannot.
  bool record(WaitKind kind, std::string& error);
  int framesWritten() const { return framesWritten_; }

 private:
  const Framebuffer& screen_;
  std::filesystem::path directory_;
  int framesWritten_ = 0;
};

}  // namespace zoret::platform
