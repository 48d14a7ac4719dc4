// Memory constants of the block manager: name width, largest element count, the
// Workspace word type and the bytes per element of the element types 1..9.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

inline constexpr std::array<std::int32_t, 12> glbl6_ = {
    64,          // name width
    2147483640,  // largest element count
    2,           // element type of a Workspace word
    1,           // type 1: characters
    4,           // type 2: 32-bit integers
    2,           // type 3
    4,           // type 4
    4,           // type 5
    8,           // type 6: doubles
    8,           // type 7: 8-character text units
    8,           // type 8: 8-byte entries
    260,         // type 9: never a block type
};

inline constexpr std::int32_t kLargestCount = glbl6_[1];

// Bytes per element of type 1..9; 0 for any other code.
constexpr std::int32_t elementBytes(int type) {
  return type >= 1 && type <= 9 ? glbl6_[static_cast<std::size_t>(type) + 2] : 0;
}

}  // namespace zolma
