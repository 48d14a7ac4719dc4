// The literal store of the compiler's quoted texts and the copy of a NUL-ended
// text out of a character block.
#include "datasources/literals.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"

namespace zolma {

namespace {

// Appends texts to a character block and copies them out again. Positions count from 1, and the
// NUL after each text is what ends a later read. A text stored by storelt_ starts one past the
// position held before the call, the start strfrmhp_ needs to find it.
constexpr int kCharType = 1;
constexpr std::int64_t kLeastLiteralCapacity = 256;

bool isBlock(const EnvState& st, BlockHandle h) {
  const auto k = static_cast<std::size_t>(h);
  return h >= 3 && k < st.mem.blockStart.size() && st.mem.blockStart[k] >= 1;
}

}  // namespace

void storelt_(Workspace& ws, EnvState& st, BlockHandle& block, std::int64_t& position,
              std::int64_t& capacity, const char* text, const std::int64_t& count, int& status) {
  status = 0;
  if (count < 0 || position < 0 || capacity < 0 || block < 0) {
    status = 1;
    return;
  }
  // The NUL goes to position + count + 1, so equality is already too full: position 10, count 5
  // and capacity 15 would need place 16, and the block grows to 256.
  if (block == 0 || position + count >= capacity) {
    std::int64_t wanted = std::max(2 * (position + count) + 2, kLeastLiteralCapacity);
    int s = 0;
    setblk_(ws, st, kCharType, wanted, block, s);
    if (s != 0) {
      status = 2;
      return;
    }
    capacity = wanted;
  }
  const BlockRef chars(ws, st, block, kCharType);
  for (std::int64_t i = 0; i < count; ++i) chars.putChar(position + 1 + i, text[i]);
  chars.putChar(position + count + 1, '\0');
  // "AB" stored from position 0 fills 1 and 2 with its NUL at 3; the next text starts at 4.
  position += count + 1;
}

void strfrmhp_(const Workspace& ws, const EnvState& st, BlockHandle block, std::int64_t start,
               std::span<char> buffer, std::int32_t& length) {
  length = 0;
  if (buffer.empty()) return;
  buffer[0] = '\0';
  if (!isBlock(st, block)) return;
  const BlockRef chars(ws, st, block, kCharType);
  const std::int64_t limit = static_cast<std::int64_t>(buffer.size()) - 1;
  // A start below 1 or past the block copies nothing, and stopping at limit keeps room for the
  // final NUL.
  for (std::int64_t i = start; i >= 1 && i <= chars.size() && length < limit; ++i) {
    const char c = chars.getChar(i);
    if (c == '\0') break;
    buffer[static_cast<std::size_t>(length++)] = c;
  }
  buffer[static_cast<std::size_t>(length)] = '\0';
}

}  // namespace zolma
