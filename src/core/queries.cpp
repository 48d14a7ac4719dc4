// Name and index queries over the set tables, the row arrays and the name stores.
#include "core/queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"

namespace zolma {

namespace {

// Translates between names, index tuples and positions in the model's tables. For an element
// reference, getvecvarindex_ rounds the index values through indexOf, finds the member (directly
// for a primitive set, through derivedMemberOf otherwise) and computes the variable's place from
// the set's start and the attributes per member. getrx2_ searches rows by name and indices, and
// remembers its last hit in the model. The queries by name go through legalLookup, which rejects a
// text needing repair before fndnmm_ sees it. Numbers in the tables count from 1, hence the many
// offsets of one.
constexpr double kIndexLimit = 2147483647.0;

// An index value as a member position: rounded half away from zero for a
// primitive set, half up for a derived set; values out of 32-bit range give 0.
std::int32_t indexOf(double v, bool primitive) {
  // The cast cuts toward zero, so the offset decides the rounding: 2.5 gives 3 either way, while
  // -2.5 gives -3 for a primitive set and -2 for a derived one.
  const double r = primitive && v < 0 ? v - 0.5 : v + 0.5;
  // Written as a negated comparison so that a NaN also ends here, before a cast that could not
  // represent it.
  if (!(std::fabs(r) < kIndexLimit)) return 0;
  return static_cast<std::int32_t>(r);
}

// The member of derived set s addressed by the d index values; -1 when none.
std::int32_t derivedMemberOf(const Workspace& ws, EnvState& st, std::int32_t s,
                             const double* values, std::int32_t d) {
  const SetTables& t = st.model.sets;
  // The tuple buffer has a fixed size, so a larger dimension must be turned away before the loop
  // fills it.
  if (d > kMaxSetDimension) return -1;
  std::int32_t tuple[kMaxSetDimension];
  for (std::int32_t j = 0; j < d; ++j) tuple[j] = indexOf(values[j], false);
  // Read directly, as every element reference of a derived set comes here.
  if (blockBase(ws, st, t.itsdns)[s - 1] < 0) {
    const std::int32_t first = blockBase(ws, st, t.lxstub)[s - 1];
    const std::int32_t* members = blockBase(ws, st, t.ihsmnmems) - 1;
    const BlockRef parents(ws, st, t.ndxstb, 2);
    std::int64_t m = 0;
    for (std::int32_t j = 0; j < d; ++j) {
      const std::int32_t n = members[parents.getInt(first + j)];
      // An index outside its parent must fail here, since it would otherwise yield the position of
      // a different tuple.
      if (tuple[j] < 1 || tuple[j] > n) return -1;
      m = m * n + tuple[j] - 1;
    }
    return static_cast<std::int32_t>(m + 1);
  }
  std::int32_t result;
  return set_hash_lookup_member_(ws, st, s, tuple, result) == kTrue ? result : -1;
}

// The name cut at its first blank or NUL (at most 64), blank-padded to 64.
std::array<char, kNameWidth> paddedName(std::string_view name, std::int32_t& length) {
  // Without a blank or NUL the search returns npos, which the minimum turns into the name width.
  name = name.substr(0, std::min<std::size_t>(name.find_first_of(std::string_view(" \0", 2)),
                                              kNameWidth));
  std::array<char, kNameWidth> buf;
  buf.fill(' ');
  std::memcpy(buf.data(), name.data(), name.size());
  length = static_cast<std::int32_t>(name.size());
  return buf;
}

// Kind and number of a name that is legal as written (kind 0 otherwise).
void legalLookup(const Workspace& ws, const EnvState& st, std::string_view name,
                 std::int32_t& kind, std::int32_t& number) {
  kind = number = 0;
  std::int32_t length, unchanged;
  auto buf = paddedName(name, length);
  const auto original = buf;
  // With flags 0 a leading digit is not repaired, so such a name still reaches the lookup. A
  // lower-case letter is a repair and leaves kind at 0.
  fixaname_(buf, length, 0, unchanged);
  if (unchanged != kTrue || buf != original) return;
  fndnmm_(ws, st, std::string_view(buf.data(), buf.size()), kind, number);
}

// Blank-padded equality up to the first position where both hold a blank.
bool sameMember(std::string_view stored, const std::array<char, kNameWidth>& name) {
  for (int j = 0; j < kNameWidth; ++j) {
    const char a = j < std::ssize(stored) ? stored[j] : ' ';
    if (a == ' ' && name[j] == ' ') return true;
    if (a != name[j]) return false;
  }
  return true;
}

}  // namespace

void getvecvarindex_(const Workspace& ws, EnvState& st, std::int32_t attribute, std::int32_t set,
                     std::int32_t mode, const double* indexValues, const std::int32_t* flags,
                     std::int32_t last, std::int32_t& result) {
  if (set > st.model.setCount || set < 1) {
    result = 0;
    return;
  }
  const SetTables& t = st.model.sets;
  // The set tables exist whenever there are sets; this lookup runs for every
  // element reference, so it reads them directly.
  const std::int32_t* lx = blockBase(ws, st, t.lxstub) - 1;
  // A set's parents lie between its own start and the next set's, so equal starts mean no parents.
  // The table therefore needs an entry after the last set.
  const bool primitive = lx[set + 1] == lx[set];
  const std::int32_t d = primitive ? 1 : lx[set + 1] - lx[set];
  // Only the d flags belonging to this set are tested; entries for earlier indices of a longer
  // list do not matter.
  if (mode == 1) {
    for (std::int32_t j = last - d; j < last; ++j) {
      if (flags[j] >= 0) {
        result = -2;
        return;
      }
    }
  }
  // A primitive set's member is its position; the lookup of memberOf without
  // its table reads, since this is the most frequent element reference.
  std::int32_t m = -1;
  if (primitive) {
    const std::int32_t p = indexOf(indexValues[last - 1], true);
    if (p >= 1 && p <= blockBase(ws, st, t.ihsmnmems)[set - 1]) m = p;
  } else {
    m = derivedMemberOf(ws, st, set, indexValues + (last - d), d);
  }
  if (m < 1) {
    result = -1;
  } else if (attribute == 0) {
    // A primitive member is given as its number among all primitive names, a derived one as the
    // start of its tuple: with d = 3, member 4 gives 10.
    result = primitive ? intAt(ws, st, t.inxntr, set) + m - 1 : (m - 1) * d + 1;
  } else if (t.setsGrew < 1) {
    const std::int32_t* lastub = blockBase(ws, st, t.lastub) - 1;
    // A member's attributes are adjacent, and attribute counts from 1 within the set. With a start
    // of 101 and 2 attributes per member, attribute 2 of member 3 is 101 + 2 * 2 + 2 - 1 = 106.
    result = blockBase(ws, st, t.inantr)[set - 1] + (m - 1) * (lastub[set + 1] - lastub[set]) +
             attribute - 1;
  } else {
    const std::int32_t members = intAt(ws, st, t.ihsmnmems, set);
    const std::int32_t added = intAt(ws, st, t.addedMemberCount, set);
    const BlockHandle block = intAt(ws, st, t.addedMemberVariables, set);
    // Added members are the last ones of the set and have their starts listed in a block of their
    // own. With 10 members, 2 of them added, member 9 uses entry 1.
    if (block > 0 && m > members - added) {
      result = intAt(ws, st, block, m - (members - added)) + attribute - 1;
    } else {
      result = intAt(ws, st, t.inantr, set) + (m - 1) * attributesOf(ws, st, set) + attribute - 1;
    }
  }
}

void getrx2_(const Workspace& ws, EnvState& st, std::int32_t rowName, const std::int32_t* sets,
             const double* indexValues, std::int32_t last, std::int32_t& row) {
  RowArrays& r = st.model.rows;
  const std::int32_t rows = st.model.rowCount;
  row = 0;
  if (rows < 1 || r.rowStart < 1 || r.indexList < 1 || r.nameNumber < 1) return;
  const std::int32_t k = r.nameIndexCounts > 0 ? intAt(ws, st, r.nameIndexCounts, rowName) : 0;
  const BlockRef names(ws, st, r.nameNumber, 2), starts(ws, st, r.rowStart, 2);
  const BlockRef list(ws, st, r.indexList, 2);
  for (std::int32_t i = 1, x = r.lastFoundRow; i <= rows; ++i) {
    // Begins behind the last find and wraps around, so rows asked for in sequence are found at
    // once: with 5 rows and a last find of 3 the order is 4, 5, 1, 2, 3. A remembered row beyond
    // the current count wraps to 1.
    x = x >= rows || x < 0 ? 1 : x + 1;
    if (names.getInt(x) != rowName) continue;
    const std::int32_t at = starts.getInt(x);
    // A row's list holds k set numbers followed by k index values, hence the length 2 * k. With no
    // indices the row name alone decides.
    bool match = k < 1 || starts.getInt(x + 1) - at == 2 * k;
    for (std::int32_t j = 0; match && j < k; ++j) {
      match = list.getInt(at + j) == sets[j] &&
              list.getInt(at + k + j) == static_cast<std::int32_t>(indexValues[last - k + j]);
    }
    if (match) {
      r.lastFoundRow = row = x;
      return;
    }
  }
}

void psendx_(const Workspace& ws, const EnvState& st, std::string_view name, std::int32_t& set,
             std::int32_t& position) {
  position = 0;
  const std::int32_t count = st.model.setCount;
  if (count < 1 || st.model.kpname.nameCount < 1 || set > count) return;
  std::array<char, kNameWidth> padded;
  padded.fill(' ');
  std::memcpy(padded.data(), name.data(), std::min<std::size_t>(name.size(), kNameWidth));
  const SetTables& t = st.model.sets;
  for (std::int32_t s = set == 0 ? 1 : set; s <= (set == 0 ? count : set); ++s) {
    if (isprim_(ws, st, s) != kTrue) continue;
    // The members of a primitive set have consecutive numbers in kpname, starting at this one.
    const std::int32_t first = intAt(ws, st, t.inxntr, s);
    const std::int32_t n = intAt(ws, st, t.ihsmnmems, s);
    for (std::int32_t p = 1; p <= n; ++p) {
      if (sameMember(storedName(ws, st, st.model.kpname, first + p - 1), padded)) {
        position = p;
        // The loop bounds depend on set, so writing it back is only sound because the return
        // follows at once. After a miss it stays 0.
        if (set == 0) set = s;
        return;
      }
    }
  }
}

void gtattr_(const Workspace& ws, const EnvState& st, std::int32_t attribute, std::span<char> text,
             std::int32_t& length) {
  length = 0;
  if (attribute < 1 || attribute > st.model.kaname.nameCount) return;
  const std::string_view name = storedName(ws, st, st.model.kaname, attribute);
  // A longer name is cut to the caller's field; the rest of a longer field is not blanked.
  length = static_cast<std::int32_t>(std::min(name.size(), text.size()));
  std::memcpy(text.data(), name.data(), static_cast<std::size_t>(length));
}

int itcomp_(const Workspace& ws, const EnvState& st, std::string_view text) {
  const DataLinkState& d = st.links;
  // Comparing lengths first also keeps the character loop within the stored text.
  if (d.dataSourceBlock < 1 || static_cast<std::int64_t>(text.size()) != d.dataSourceLength) {
    return 0;
  }
  const BlockRef b(ws, st, d.dataSourceBlock, 1);
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (b.getChar(static_cast<std::int64_t>(k) + 1) != text[k]) return 0;
  }
  return 1;
}

int getvarxfromname_(const Workspace& ws, const EnvState& st, std::string_view name,
                     std::int32_t& scalarVariable, std::int32_t& attribute) {
  // On success exactly one of the two is nonzero, which getvarprimal2_ uses to tell them apart.
  scalarVariable = attribute = 0;
  std::int32_t kind, number;
  legalLookup(ws, st, name, kind, number);
  if (kind == 5) {
    scalarVariable = number;
  } else if (kind == 4) {
    attribute = number;
  } else {
    return 1;
  }
  return 0;
}

int getvarprimal2_(const Workspace& ws, const EnvState& st, std::string_view name, double* values) {
  std::int32_t scalar, attribute;
  if (getvarxfromname_(ws, st, name, scalar, attribute) != 0) return 1;
  const std::int32_t kind = st.solver.solverKind;
  // The name is judged before this test, so an unknown name gives 1 even when there are no values.
  // The negated comparison also catches a NaN.
  if ((kind != 1 && kind != 3 && kind != 7) || !(std::fabs(st.solver.status.doubles[3]) < kInfinity)) {
    return 2;
  }
  const BlockRef value(ws, st, st.model.vars.value, 6);
  if (scalar > 0) {
    values[0] = value.getDouble(scalar);
    return 0;
  }
  const SetTables& t = st.model.sets;
  if (t.lastub < 1 || t.idownr < 1) return 1;
  const std::int32_t s = intAt(ws, st, t.idownr, attribute);
  const std::int32_t a = attributesOf(ws, st, s);
  // attribute is a number across all sets here, and subtracting the set's first one gives its
  // offset within a member. With a start of 101, first attribute 5, attribute 6 and 2 per member,
  // positions 102, 104, 106 and so on are read.
  const std::int32_t first = intAt(ws, st, t.inantr, s) + attribute - intAt(ws, st, t.lastub, s);
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  // One double is written per member, so the caller's array must have room for the whole set.
  for (std::int32_t m = 1; m <= members; ++m) {
    values[m - 1] = value.getDouble(first + std::int64_t{m - 1} * a);
  }
  return 0;
}

}  // namespace zolma
