// @POINTER input while a model compiles: the values of scalar variables and
// attributes (getpntrd_) and the member names of a set (getpntrset_), read
// from a host's memory areas through the pointer primitives.
#include "compiler/pointer_input.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "compiler/tokenizer.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "datasources/literals.h"
#include "datasources/pointer_io.h"

namespace zolma {

namespace {

// Reads values and names from a host's memory areas into Workspace blocks that the caller owns.
// Both entry points first turn a link text into an area number with ptrnumber_. getpntrd_ then
// chooses between one area per object and one shared area by comparing the number of texts with
// the number of objects, while getpntrset_ reads names through pointerNames and closes the gaps
// with packNames. Block addresses are taken after the block has been sized, and again after each
// resizing.
constexpr int kIntType = 2;
constexpr int kDoubleType = 6;
constexpr int kNameUnitType = 7;  // 8-character units; a name is 8 of them
constexpr std::int64_t kUnitsPerName = kNameWidth / 8;
constexpr std::int32_t kAttributeCode = 4;
// Below the largest 32-bit integer, so the conversion in ptrnumber_ cannot overflow.
constexpr double kLargestArea = 2147483640.0;
constexpr double kWholeTolerance = 1e-8;
constexpr std::int32_t kFirstNames = 100;

double* doublesOf(const Workspace& ws, const EnvState& st, BlockHandle h) {
  return reinterpret_cast<double*>(BlockRef(ws, st, h, kDoubleType).base());
}

char* namesOf(const Workspace& ws, const EnvState& st, BlockHandle h) {
  return reinterpret_cast<char*>(BlockRef(ws, st, h, kNameUnitType).base());
}

// Values one object takes (1, or its owner's member count) and its set (0 for
// a scalar variable); false for a code that is neither.
bool objectValues(const Workspace& ws, const EnvState& st, std::int32_t ref, std::int32_t code,
                  std::int64_t& values, std::int32_t& set) {
  set = 0;
  values = 1;
  // Codes below 4 are scalar variables: one value and set 0.
  if (code < kAttributeCode) return true;
  if (code != kAttributeCode) return false;
  set = intAt(ws, st, st.model.sets.idownr, ref);
  // A negative member count is taken as 0, so the sizes worked out from it cannot go below zero.
  values = std::max(intAt(ws, st, st.model.sets.ihsmnmems, set), 0);
  return true;
}

// Makes the double block hold at least n values.
bool sizeValues(Workspace& ws, EnvState& st, BlockHandle& values, std::int64_t n) {
  // Asks for one value at least, so that a block exists even when the objects take none.
  std::int64_t wanted = std::max<std::int64_t>(n, 1);
  int status = 0;
  setblk_(ws, st, kDoubleType, wanted, values, status);
  return status == 0;
}

// One area per object: each object's values follow the earlier objects'.
int readEach(Workspace& ws, EnvState& st, std::int32_t n, BlockHandle ends, BlockHandle chars,
             BlockHandle refs, BlockHandle codes, BlockHandle& values, std::int64_t& count) {
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t area = 0, set = 0;
    std::int64_t own = 0;
    if (!ptrnumber_(ws, st, ends, chars, k, area)) return 1;
    if (!objectValues(ws, st, intAt(ws, st, refs, k), intAt(ws, st, codes, k), own, set)) {
      return 1;
    }
    // The total grows object by object, and the values already read must outlast the resizing. The
    // INT_MAX test comes before the conversion to int below.
    if (own > INT_MAX || !sizeValues(ws, st, values, count + own)) return 2;
    const int c = static_cast<int>(own);
    // Owners with 3 and 2 members put their values at offsets 0 and 3, in a block sized for 3 and
    // then 5 values.
    if (getptrvals_(st.embed.handleSlot, area, c, doublesOf(ws, st, values) + count) > 0) {
      return 1;
    }
    count += own;
  }
  return 0;
}

// One area for all objects: the area holds them member by member; the block
// receives them object after object.
int readInterleaved(Workspace& ws, EnvState& st, std::int32_t n, BlockHandle ends,
                    BlockHandle chars, BlockHandle refs, BlockHandle codes, BlockHandle& values,
                    std::int64_t& count) {
  std::int32_t area = 0, set0 = 0;
  std::int64_t per = 0;
  if (!ptrnumber_(ws, st, ends, chars, 1, area)) return 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t set = 0;
    if (!objectValues(ws, st, intAt(ws, st, refs, k), intAt(ws, st, codes, k), per, set)) {
      return 1;
    }
    if (k == 1) set0 = set;
    // Objects that share an area need the same member count, which the same set guarantees.
    // Scalars carry set 0, so they can share an area with one another but not with an attribute.
    if (set != set0) return 3;
  }
  // All objects have the same set here, so the count left by the last one holds for each.
  const std::int64_t total = per * n;
  if (total > INT_MAX) return 2;
  std::vector<double> read;
  try {
    read.resize(static_cast<std::size_t>(total));
  } catch (const std::bad_alloc&) {
    return 2;
  }
  // Read into a buffer first because the order changes. The caller's block is not resized until
  // the area has been read.
  if (getptrvals_(st.embed.handleSlot, area, static_cast<int>(total), read.data()) > 0) return 1;
  if (!sizeValues(ws, st, values, total)) return 2;
  double* out = doublesOf(ws, st, values);
  for (std::int64_t member = 0; member < per; ++member) {
    for (std::int64_t k = 0; k < n; ++k) {
      // With 2 objects of 3 members the area holds a1 b1 a2 b2 a3 b3 and the block receives a1 a2
      // a3 b1 b2 b3.
      out[k * per + member] = read[static_cast<std::size_t>(member * n + k)];
    }
  }
  count = total;
  return 0;
}

// Drops the blank names, keeping the order of the others.
std::int32_t packNames(char* names, std::int32_t n) {
  std::int32_t kept = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    const char* from = names + std::int64_t{k} * kNameWidth;
    if (nameLength({from, static_cast<std::size_t>(kNameWidth)}) == 0) continue;
    // A kept name moves to an earlier slot, so source and target are different names and do not
    // overlap.
    if (kept != k) std::copy_n(from, kNameWidth, names + std::int64_t{kept} * kNameWidth);
    ++kept;
  }
  return kept;
}

}  // namespace

int pointerNames(Workspace& ws, EnvState& st, std::int32_t area, BlockHandle& names,
                 std::int32_t& count) {
  count = 0;
  std::int32_t room = kFirstNames;
  // The first pass learns how many names there are. With 250 names it finds more than the room of
  // 100, and the second pass reads again with room for 250.
  for (int pass = 0; pass < 2; ++pass) {
    std::int64_t units = std::int64_t{std::max(room, 1)} * kUnitsPerName;
    int status = 0;
    setblk_(ws, st, kNameUnitType, units, names, status);
    if (status != 0) return 2;
    int stored = 0, found = 0;
    if (getptrnames_(st.embed.handleSlot, area, room, kNameWidth, namesOf(ws, st, names), stored,
                     found) != 0) {
      return 1;
    }
    count = stored;
    if (found <= room) return 0;
    room = found;
  }
  return 0;
}

bool ptrnumber_(const Workspace& ws, EnvState& st, BlockHandle ends, BlockHandle chars,
                std::int32_t k, std::int32_t& area) {
  if (k < 1 || ends < 1 || chars < 1) return false;
  const BlockRef end(ws, st, ends, kIntType);
  if (k > end.size()) return false;
  // A text starts just after the NUL of the one before: with ends 3 and 5, text 2 starts at 4.
  const std::int64_t start = k == 1 ? 1 : std::int64_t{end.getInt(k - 1)} + 1;
  std::array<char, kTextWidth> text{};
  std::int32_t length = 0;
  strfrmhp_(ws, st, chars, start, text, length);
  int position = 0, status = 1;
  double x = 0.0;
  txt2nm_(st, text.data(), position, length, status, x);
  if (status != 0) return false;
  const std::string_view rest(text.data() + position, static_cast<std::size_t>(length - position));
  // After the number there may be blanks and nothing else, so "12 " is accepted and "12a" is not.
  if (rest.find_first_not_of(' ') != std::string_view::npos) return false;
  // The negated comparison refuses a NaN too. 7.000000001 gives area 7, while 7.5 is refused.
  if (!(std::fabs(x) <= kLargestArea) || x - std::trunc(x) > kWholeTolerance) return false;
  area = static_cast<std::int32_t>(std::trunc(x));
  return true;
}

void getpntrd_(Workspace& ws, EnvState& st, const std::int32_t& n, BlockHandle ends,
               BlockHandle chars, const std::int32_t& m, BlockHandle refs, BlockHandle codes,
               BlockHandle& values, std::int64_t& count, int& status) {
  count = 0;
  // One text serves all objects, or there is one text for each. With a single object both hold,
  // and readEach takes it.
  if (n < 1 || m < 1 || (m != 1 && m != n)) {
    status = 1;
    return;
  }
  status = m == n ? readEach(ws, st, n, ends, chars, refs, codes, values, count)
                  : readInterleaved(ws, st, n, ends, chars, refs, codes, values, count);
  // readEach may have counted some objects before it failed, so the partial count is cleared.
  if (status != 0) count = 0;
}

void getpntrset_(Workspace& ws, EnvState& st, const std::int32_t& indexCount, BlockHandle ends,
                 BlockHandle chars, const std::int32_t& n, BlockHandle refs, BlockHandle& names,
                 std::int32_t& count, int& status) {
  count = 0;
  // Set beforehand, so the plain returns below report a bad argument.
  status = 1;
  if (n != 1) return;
  const std::int32_t set = intAt(ws, st, refs, 1);
  if (set < 1 || set > st.model.setCount) return;
  const std::int32_t d = getsetdim_(ws, st, set);
  if (d != indexCount) return;
  if (intAt(ws, st, st.model.sets.ihsmnmems, set) > 0) {
    status = 3;
    return;
  }
  std::int32_t area = 0, found = 0;
  if (!ptrnumber_(ws, st, ends, chars, 1, area)) return;
  status = pointerNames(ws, st, area, names, found);
  if (status != 0) return;
  // Blank names go before the division is checked, so empty lines in the area do not upset the
  // grouping. For dimension 2, 7 remaining names give status 4.
  count = packNames(namesOf(ws, st, names), found);
  if (count % d != 0) {
    count = 0;
    status = 4;
  }
}

}  // namespace zolma
