// Element access to Workspace blocks and C-heap buffers: one get and one put per
// element kind (32-bit integer, double, character), addressed by the base of
// element 1 and a 1-based index. The plain helpers do no checking; BlockRef is
// the checked view of one block, whose accessors test the index in builds with
// ZOLMA_CHECKED and throw InvariantError when it lies outside the block.
//
// Element i lies at base + 4(i-1) bytes (integer), base + 8(i-1) (double),
// base + (i-1) (character). Doubles are copied as their 8 bytes, so any bit
// pattern survives. A block base is stale after any block operation.
#pragma once

#include <cstdint>
#include <cstring>

#include "base/blocktable.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "base/mem_constants.h"
#include "base/types.h"

namespace zolma {

inline void _IGET(const std::int32_t* base, std::int64_t i, std::int32_t& value) {
  value = base[i - 1];
}
inline void _IPUT(std::int32_t* base, std::int64_t i, const std::int32_t& value) {
  base[i - 1] = value;
}
inline void _DGET(const std::int32_t* base, std::int64_t i, double& value) {
  std::memcpy(&value, reinterpret_cast<const char*>(base) + 8 * (i - 1), sizeof value);
}
inline void _DPUT(std::int32_t* base, std::int64_t i, const double& value) {
  std::memcpy(reinterpret_cast<char*>(base) + 8 * (i - 1), &value, sizeof value);
}
inline void _C1GET(const std::int32_t* base, std::int64_t i, char& value) {
  value = reinterpret_cast<const char*>(base)[i - 1];
}
inline void _C1PUT(std::int32_t* base, std::int64_t i, const char& value) {
  reinterpret_cast<char*>(base)[i - 1] = value;
}

// The CM forms take the address held in a buffer's address variable (setblkcm_)
// at the time of the call.
inline void _IGETCM(const void* address, std::int64_t i, std::int32_t& value) {
  std::memcpy(&value, static_cast<const char*>(address) + 4 * (i - 1), sizeof value);
}
inline void _IPUTCM(void* address, std::int64_t i, const std::int32_t& value) {
  std::memcpy(static_cast<char*>(address) + 4 * (i - 1), &value, sizeof value);
}
inline void _DGETCM(const void* address, std::int64_t i, double& value) {
  std::memcpy(&value, static_cast<const char*>(address) + 8 * (i - 1), sizeof value);
}
inline void _DPUTCM(void* address, std::int64_t i, const double& value) {
  std::memcpy(static_cast<char*>(address) + 8 * (i - 1), &value, sizeof value);
}
inline void _C1GETCM(const void* address, std::int64_t i, char& value) {
  value = static_cast<const char*>(address)[i - 1];
}
inline void _C1PUTCM(void* address, std::int64_t i, const char& value) {
  static_cast<char*>(address)[i - 1] = value;
}

// Address of the first word of block h (integer, double and character element 1).
inline std::int32_t* blockBase(const Workspace& ws, const EnvState& st, BlockHandle h) {
  return ws.base + (st.mem.blockStart[static_cast<std::size_t>(h)] - 1);
}

// A view of one block: its base and its extent in bytes, read when the view is
// made. Like a base, a view is stale after any block operation. Making a view of
// a handle that names no block (or of a sentinel, 1 or 2) throws
// InvariantError("BLOCKREF").
class BlockRef {
 public:
  BlockRef(const Workspace& ws, const EnvState& st, BlockHandle h, int type) {
    const BlockTable& t = st.mem;
    const auto k = static_cast<std::size_t>(h);
    if (h < 3 || h > t.handleCapacity || k >= t.blockStart.size() || t.blockStart[k] < 1 ||
        elementBytes(type) < 1) {
      throw InvariantError("BLOCKREF");
    }
    base_ = ws.base + (t.blockStart[k] - 1);
    bytes_ = 4 * t.blockSize[k];
    width_ = elementBytes(type);
  }

  std::int32_t* base() const { return base_; }
  // Whole elements of the type given at construction that the block holds.
  std::int64_t size() const { return bytes_ / width_; }

  std::int32_t getInt(std::int64_t i) const {
    check(i, 4);
    std::int32_t v;
    _IGET(base_, i, v);
    return v;
  }
  void putInt(std::int64_t i, std::int32_t v) const {
    check(i, 4);
    _IPUT(base_, i, v);
  }
  double getDouble(std::int64_t i) const {
    check(i, 8);
    double v;
    _DGET(base_, i, v);
    return v;
  }
  void putDouble(std::int64_t i, double v) const {
    check(i, 8);
    _DPUT(base_, i, v);
  }
  char getChar(std::int64_t i) const {
    check(i, 1);
    char v;
    _C1GET(base_, i, v);
    return v;
  }
  void putChar(std::int64_t i, char v) const {
    check(i, 1);
    _C1PUT(base_, i, v);
  }

 private:
  // Element i of the given width must lie wholly inside the block.
  void check(std::int64_t i, std::int64_t width) const {
#ifdef ZOLMA_CHECKED
    if (i < 1 || i > bytes_ / width) throw InvariantError("BLOCKREF");
#else
    (void)i, (void)width;
#endif
  }

  std::int32_t* base_ = nullptr;
  std::int64_t bytes_ = 0;
  std::int64_t width_ = 1;
};

}  // namespace zolma
