// Basic types shared by every subsystem: the Workspace word array, block handles,
// stream units and the fixed text widths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zolma {

struct EnvState;

// The session's array of 4-byte words from which every model table is carved.
// Word 1 of the Parts' 1-based numbering is base[0]. Only the session driver
// allocates and frees the array; `base` is null while none exists.
struct Workspace {
  std::int32_t* base = nullptr;
  std::int64_t words = 0;
};

// A block of the Workspace is named by a handle 1..handleCapacity (1 and 2 are
// sentinels); 0 means "no block".
using BlockHandle = std::int32_t;

// A C stream; null stands for the console (terminal input or terminal output).
using StreamUnit = std::FILE*;

inline constexpr int kNameWidth = 64;    // every name field
inline constexpr int kTextWidth = 800;   // message texts and line buffers
inline constexpr double kInfinity = 1e307;

// Stored logical flags: -1 true, 0 false.
inline constexpr std::int32_t kTrue = -1;
inline constexpr std::int32_t kFalse = 0;

}  // namespace zolma
