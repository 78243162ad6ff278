#include "platform/hosts/frame_recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/screen/png_writer.h"
#include "platform/screen/text_readback.h"

namespace zoret::platform {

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

bool FrameRecorder::prepare(std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(directory_, failure);
  if (failure || !std::filesystem::is_directory(directory_)) {
    error = "cannot create the frame directory " + directory_.string() + ": " +
            (failure ? failure.message() : std::string("it is not a directory"));
    return false;
  }
  return true;
}

bool FrameRecorder::record(WaitKind kind, std::string& error) {
  char number[16];
  std::snprintf(number, sizeof number, "%05d-", framesWritten_ + 1);
  const std::string stem = number + std::string(waitKindName(kind));
  if (!writePng(screen_, directory_ / (stem + ".png"), error)) {
    return false;
  }
  const std::filesystem::path textFile = directory_ / (stem + ".txt");
  std::ofstream text(textFile, std::ios::binary | std::ios::trunc);
  if (text) {
    text << readTextDump(screen_);
    text.close();
  }
  if (!text) {
    error = "cannot write " + textFile.string() + ": " + std::strerror(errno);
    return false;
  }
  ++framesWritten_;
  return true;
}

}  // namespace zoret::platform
