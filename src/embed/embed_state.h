// The EnvState's record of the library's embedding handle and message capture.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// The lines of the message being printed, recorded for the host's error callback.
struct MessageCapture {
  std::int32_t on = 0;
  std::int32_t length = 0;
  std::int32_t capacity = 0;  // 4,096
  std::array<char, 4096> buffer{};
};

struct EmbedState {
  void* handleSlot = nullptr;  // the environment's EnvHandle; null in the program
  MessageCapture capture;
};

}  // namespace zolma
