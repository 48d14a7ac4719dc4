// The console, stream stacks, command line and line buffers of the EnvState.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/types.h"

namespace zolma {

struct ConsoleState {
  StreamUnit terminalInput = nullptr;
  StreamUnit currentInput = nullptr;
  StreamUnit terminalOutput = nullptr;
  StreamUnit currentOutput = nullptr;
  std::int32_t takeDepth = 0;
  std::int32_t takeMax = 0;
  std::array<StreamUnit, 10> takeStack{};
  std::int32_t divertDepth = 0;
  std::int32_t divertMax = 0;
  std::array<StreamUnit, 10> divertStack{};
  std::array<std::string, 10> divertNames{};  // the file each level writes, for failures
  std::int32_t linesSincePause = 0;
  std::int32_t batchFlag = 0;
  std::int32_t interfaceMode = 0;
  std::int32_t nameWidthUnits = 0;  // name width in 8-character units
  std::int32_t lineLength = 0;      // CommandLine length
  std::int32_t lineMax = 0;         // CommandLine maximum
  std::int32_t scanPos = 0;         // CommandLine scan position
  std::array<char, kTextWidth> inputLine{};      // CommandLine text, upper-cased
  std::array<char, kTextWidth + 1> typedLine{};  // as typed; room for a NUL after 800
  std::int32_t inputEnded = 0;  // standard input has ended or failed: the session ends
  std::int32_t noEcho = 0;      // the line being read is a password: never echoed
  std::int32_t linesLost = 0;   // lines refused as too long (message 3) since the start
  std::array<char, kTextWidth + 2> outputLine{};
  std::array<char, 2> promptQuestion{};
  std::array<char, 2> promptCommand{};
  std::array<char, 2> promptThird{};
  char commentChar = 0;
  char cr = 0, lf = 0, nul = 0;
  char includeSeparator = 0;
};

}  // namespace zolma
