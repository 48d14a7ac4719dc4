// The model text store's header in the EnvState: the line count, the two blocks
// that hold the lines, the title and the copies of the text kept at the last
// compile, generation and solve.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zolma {

// A copy of the model text as it was at one step, kept as its counts and a keyed digest
// (enough to tell whether the model changed since). Its block is an integer block whose
// first word names the block that holds them; copies of the same text share that block
// (see ModelTextHeader::copyTexts).
struct ModelTextCopy {
  BlockHandle block = 0;
  std::int32_t length = 0;  // characters; 0 = no copy
  std::int32_t lines = 0;
};

struct ModelTextHeader {
  std::int32_t lineCount = 0;    // 0: no model
  std::int32_t modelStatus = 0;  // 12 at start
  std::int32_t externalDataRegen = 0;
  // Line k occupies characters start(k) .. start(k+1)-1 of the character block;
  // start(1) = 1, entry count+1 is the number of characters plus 1.
  BlockHandle lineStarts = 0;     // integer block, entries 1..count+1
  BlockHandle characters = 0;     // character block, no line ends stored
  std::int64_t charCapacity = 0;  // elements allocated in the character block
  std::int64_t lineCapacity = 0;  // entries allocated in the line-start block
  BlockHandle title = 0;          // character block of the TITLE text
  std::int32_t titleLength = 0;   // 0 = no title
  // A model line refused as too long while the model was entered: the model is never
  // compiled (the number of the line it would have been, 0 none; message 3's text).
  std::int32_t lostLine = 0;
  std::array<char, 41> lostLineStart{};
  ModelTextCopy compileCopy;
  ModelTextCopy generateCopy;
  ModelTextCopy solveCopy;
  // The texts the copies hold, each once: integer blocks of the line count, the
  // character count, the line starts 1..lines+1 and the characters packed after them,
  // so a copy sees where the lines break, not only the characters.
  std::array<BlockHandle, 3> copyTexts{};
};

}  // namespace zolma
