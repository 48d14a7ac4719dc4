// Compiler support routines: the expansion of primitive-set ranges into member
// names, default primitive members, the packing of member-name blocks, the
// integrality test of numbers and the lower-triangle test.
#include "compiler/support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "core/setalloc.h"
#include "core/setrange.h"
#include "core/sets.h"

namespace zolma {
namespace {

constexpr double kWholeTolerance = 1e-8;
constexpr double kLargestWhole = 2147483640.0;
constexpr std::int32_t kRangeDensity = -2;
constexpr std::int32_t kFixedStatus = 5;
constexpr std::int32_t kFixedByData = 6;
constexpr int kDoubleBlock = 6;
constexpr std::size_t kValueWidth = 24;

bool allDigits(const std::string& s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A NUL-terminated copy of a counted text, with room for the range routines to
// upper-case it in place.
std::vector<char> terminated(std::string_view text) {
  std::vector<char> out(text.begin(), text.end());
  out.push_back('\0');
  return out;
}

// The last end of a range: the text given, or, when it names a scalar variable
// fixed by data (status 5 or 6), that variable's value as text.
std::string lastEnd(const Workspace& ws, const EnvState& st, std::string_view text) {
  const NameStore& names = st.model.scalarVariableNames;
  const VariableArrays& v = st.model.vars;
  std::int32_t k = 0;
  find_name_hash_(ws, st, names.nameBlock, text, static_cast<std::int32_t>(text.size()),
                  names.hashBlock, names.hashSize, k);
  if (k < 1 || k > st.model.scalarVariableCount || v.status < 1 || v.value < 1) {
    return std::string(text);
  }
  const std::int32_t status = intAt(ws, st, v.status, k);
  if (status != kFixedStatus && status != kFixedByData) return std::string(text);
  const double number = BlockRef(ws, st, v.value, kDoubleBlock).getDouble(k);
  // The text holds the magnitude only: a negative end stays a name (and invalid).
  if (number < 0.0) return std::string(text);
  std::array<char, 64> buffer{};
  std::int32_t length = 0;
  nm2txt_(st, number, buffer, length);
  // The digits are right-aligned in the first 24 characters.
  const std::string_view value(buffer.data(), kValueWidth);
  const std::size_t from = value.find_first_not_of(' ');
  if (length < 1 || from == std::string_view::npos) return std::string(text);
  const std::size_t to = value.find_first_of(std::string_view("\0 ", 2), from);
  return std::string(value.substr(from, to - from));
}

}  // namespace

void iterateset_(Workspace& ws, EnvState& st, std::int32_t set, const char* first,
                 std::int32_t firstLength, const char* last, std::int32_t lastLength,
                 int& status) {
  status = 1;
  SetTables& t = st.model.sets;
  NameStore& members = st.model.kpname;
  const bool stored = firstLength <= 0;
  const std::string firstText =
      stored ? std::string(storedName(ws, st, members, intAt(ws, st, t.inxntr, set)))
             : std::string(first, static_cast<std::size_t>(firstLength));
  if (firstText.empty() || lastLength <= 0) return;
  if (allDigits(firstText) && firstText != "1") return;
  std::vector<char> a = terminated(firstText);
  std::vector<char> b =
      terminated(lastEnd(ws, st, std::string_view(last, static_cast<std::size_t>(lastLength))));
  const std::int64_t bytes = _VALIDSET(a.data(), b.data());
  if (bytes < 0) return;
  std::vector<char> names(static_cast<std::size_t>(bytes) + 1, '\0');
  const std::int64_t count = _MAKESET(a.data(), b.data(), names.data());
  if (count > kLargestWhole) return;
  putIntAt(ws, st, t.inxntr, set, members.nameCount + 1 - (stored ? 1 : 0));
  const char* p = names.data();
  for (std::int64_t k = 0; k < count; ++k) {
    const std::string_view name(p);
    p += name.size() + 1;
    if (k == 0 && stored) continue;
    int added = 0;
    add_name_hash_(ws, st, members.nameBlock, members.nameCount, members.nameCapacity, name,
                   static_cast<std::int32_t>(name.size()), members.hashBlock, members.hashSize,
                   added);
    if (added != 0) {
      status = 2;
      return;
    }
  }
  putIntAt(ws, st, t.ihsmnmems, set, static_cast<std::int32_t>(count));
  putIntAt(ws, st, t.itsdns, set, kRangeDensity);
  status = 0;
}

std::int32_t doubletoint_(double value, std::int32_t& integer) {
  if (!(std::fabs(value) <= kLargestWhole)) return 0;
  // The nearest whole number, so that a value just below it counts as well.
  const double whole = std::nearbyint(value);
  if (std::fabs(value - whole) <= kWholeTolerance) {
    integer = static_cast<std::int32_t>(whole);
    return -1;
  }
  integer = static_cast<std::int32_t>(std::trunc(value));
  return 0;
}

void packsetmembers_(Workspace& ws, EnvState& st, BlockHandle& names, std::int32_t& n,
                     int& status) {
  status = 1;
  // The names the block holds, at most.
  const std::int64_t held =
      names >= 1 ? std::int64_t{4} * st.mem.blockSize[static_cast<std::size_t>(names)] / kNameWidth
                 : 0;
  const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, held));
  std::int64_t chars = std::max<std::int64_t>(std::int64_t{kNameWidth} * count, kNameWidth);
  BlockHandle packed = 0;
  int s = 0;
  getblk_(ws, st, 1, chars, packed, s);
  if (s != 0) {
    rlsblk_(st, packed);
    return;
  }
  // Bases only now: taking the new block may have moved the old one.
  const char* from = count > 0 ? reinterpret_cast<const char*>(blockBase(ws, st, names)) : nullptr;
  char* to = reinterpret_cast<char*>(blockBase(ws, st, packed));
  std::int32_t kept = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::string_view name(from + std::int64_t{kNameWidth} * k, kNameWidth);
    if (nameLength(name) < 1) continue;
    std::memcpy(to + std::int64_t{kNameWidth} * kept++, name.data(), kNameWidth);
  }
  rlsblk_(st, names);
  names = packed;
  n = kept;
  status = 0;
}

void gendefprimset_(Workspace& ws, EnvState& st, std::int32_t set, std::int32_t n, int& status) {
  status = 1;
  SetTables& t = st.model.sets;
  NameStore& members = st.model.kpname;
  if (n < 0) return;
  putIntAt(ws, st, t.inxntr, set, members.nameCount + 1);
  putIntAt(ws, st, t.ihsmnmems, set, n);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string name = std::to_string(i);
    int added = 0;
    add_name_hash_(ws, st, members.nameBlock, members.nameCount, members.nameCapacity, name,
                   static_cast<std::int32_t>(name.size()), members.hashBlock, members.hashSize,
                   added);
    if (added != 0) return;
  }
  int allocated = 0;
  allocset_(ws, st, set, allocated);
  if (allocated == 0) status = 0;
}

std::int32_t lowertriangular_(const Workspace& ws, const EnvState& st, std::int32_t set) {
  const SetTables& t = st.model.sets;
  const std::int32_t stub = intAt(ws, st, t.lxstub, set);
  if (intAt(ws, st, t.lxstub, set + 1) != stub + 2) return kFalse;
  const std::int64_t n = intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.ndxstb, stub));
  if (n != intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.ndxstb, stub + 1))) return kFalse;
  const std::int32_t count = intAt(ws, st, t.ihsmnmems, set);
  if (count != n * (n + 1) / 2) return kFalse;
  // Equal counts are not enough: every member must lie on or below the diagonal,
  // and with that many distinct members they then fill the triangle.
  for (std::int32_t m = 1; m <= count; ++m) {
    std::int32_t tuple[kMaxSetDimension] = {}, d = 0;
    getderivedsetelement_(ws, st, set, m, d, tuple);
    if (d != 2 || tuple[0] < tuple[1]) return kFalse;
  }
  return kTrue;
}

}  // namespace zolma
