// The WriteList: where the evaluator collects the items of @WRITE and @WRITEFOR
// for the data-link writers (kind and position per item; numbers and NUL-ended
// texts in blocks of their own).
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct WriteList {
  BlockHandle characters = 0;      // texts, one byte per element, each NUL-ended
  std::int32_t charactersUsed = 0;  // a multiple of 4 after each text
  std::int32_t characterCapacity = 0;
  BlockHandle numbers = 0;         // doubles
  std::int32_t numbersUsed = 0;
  std::int32_t numberCapacity = 0;
  BlockHandle kinds = 0;           // per item: 0 number, 1 text
  BlockHandle positions = 0;       // per item: its number, or its first character
  std::int32_t itemsUsed = 0;
  std::int32_t itemCapacity = 0;
  std::int32_t lastItemCount = 0;  // items of the latest @WRITE, 0 when it had none
};

inline constexpr std::int32_t kWriteItemNumber = 0;
inline constexpr std::int32_t kWriteItemText = 1;

}  // namespace zolma
