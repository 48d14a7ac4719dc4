// Display names of variables, rows and set members.
#include "core/dispnames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "services/cstream.h"
#include "core/mem.h"
#include "core/queries.h"
#include "core/sets.h"
#include "core/sets_access.h"

namespace zolma {

namespace {

// Builds the text shown for variables, rows and set members, and formats generated names and
// numbers. The name builders append parts to a FieldWriter, which cuts at its limit, so they need
// no length checks of their own; the entry points choose the limit and then pad with blanks, trim
// or terminate the result. A member of a set is first broken down into primitive sets and
// positions, and each pair is then looked up as a stored name. The two functions that fill a
// character block report failure through status, and the block's address has to be taken after it
// is sized.
constexpr char KLPARN = '(';
constexpr char KRPARN = ')';
constexpr char KOMMA = ',';

// Writes into a field up to its length; writing past it is silently dropped.
struct FieldWriter {
  std::span<char> out;
  // Must not exceed out.size(): add checks against limit alone. With limit 5 and len 3, adding
  // "ABCD" stores "AB" and leaves len at 5.
  std::int32_t limit;
  std::int32_t len = 0;

  // The sum is formed in 64 bits, so a large n cannot wrap around and seem to fit.
  bool room(std::size_t n) const { return len + static_cast<std::int64_t>(n) <= limit; }
  void add(std::string_view s) {
    const auto free = static_cast<std::size_t>(std::max(limit - len, 0));
    const std::size_t n = std::min(s.size(), free);
    if (n > 0) std::memcpy(out.data() + len, s.data(), n);
    len += static_cast<std::int32_t>(n);
  }
};

std::string_view memberName(const Workspace& ws, const EnvState& st, std::int32_t prim,
                            std::int32_t position) {
  // Positions count from 1 and the set's entry is the name number of its first member, hence the -
  // 1: entry 10 and position 3 give name 12.
  return storedName(ws, st, st.model.kpname,
                    intAt(ws, st, st.model.sets.inxntr, prim) + position - 1);
}

// Appends "( A)" or "( A, B)": the names of the member's primitive positions.
void addMember(FieldWriter& w, const Workspace& ws, const EnvState& st, const std::int32_t* sets,
               const std::int32_t* positions, std::int32_t k) {
  w.add(std::string_view(&KLPARN, 1));
  w.add(" ");
  for (std::int32_t j = 0; j < k; ++j) {
    if (j > 0) {
      w.add(std::string_view(&KOMMA, 1));
      w.add(" ");
    }
    w.add(memberName(ws, st, sets[j], positions[j]));
  }
  if (w.room(1)) w.add(std::string_view(&KRPARN, 1));
}

// The primitive sets and positions of member m of set s.
std::int32_t memberPositions(const Workspace& ws, const EnvState& st, std::int32_t s,
                             std::int32_t m, std::int32_t* sets, std::int32_t* positions) {
  if (isprim_(ws, st, s) == kTrue) {
    // A primitive set has no components to look up, so the member number is itself the position.
    sets[0] = s;
    positions[0] = m;
    return 1;
  }
  std::int32_t d;
  getderivedsetelement_(ws, st, s, m, d, positions);
  // The component sets of s stand in consecutive entries from here, in the same order as the
  // positions, so sets[j] and positions[j] belong together.
  const std::int32_t first = intAt(ws, st, st.model.sets.lxstub, s);
  for (std::int32_t j = 0; j < d; ++j) sets[j] = intAt(ws, st, st.model.sets.ndxstb, first + j);
  // A negative count becomes 0, so the callers' loops over the parts do nothing.
  return std::max(d, 0);
}

// Generated name prefix + number cut to the smaller of width and field.
void generatedName(const EnvState& st, FieldWriter& w, const char* prefix, std::int32_t width,
                   std::int64_t number) {
  // The 32 extra characters hold the prefix, up to 20 characters of a 64-bit number and the NUL
  // even when width is 0 or negative.
  std::string buf(static_cast<std::size_t>(std::max(width, 0)) + 32, '\0');
  wrtrcnam_(st, prefix, width, number, buf);
  w.add(std::string_view(buf.data(), std::min<std::size_t>(std::strlen(buf.data()),
                                                           static_cast<std::size_t>(std::max(width, 0)))));
}

// False when no set's attribute block holds v.
bool attributeVariableName(const Workspace& ws, const EnvState& st, std::int32_t v,
                           FieldWriter& w) {
  const SetTables& t = st.model.sets;
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    const std::int64_t start = intAt(ws, st, t.inantr, s);
    const std::int32_t a = attributesOf(ws, st, s);
    // A set's block holds members times attributes variables; the product is 64-bit so that a
    // large set cannot overflow it.
    if (start < 1 || a < 1 || v < start || v >= start + std::int64_t{intAt(ws, st, t.ihsmnmems, s)} * a) {
      continue;
    }
    // The attributes of one member are adjacent, so the remainder picks the attribute and the
    // quotient the member. With start 101, a = 2 and v = 106, o is 5: the second attribute of
    // member 3.
    const std::int64_t o = v - start;
    w.add(storedName(ws, st, st.model.kaname, intAt(ws, st, t.lastub, s) + o % a));
    std::int32_t sets[kMaxSetDimension], positions[kMaxSetDimension];
    const std::int32_t k = memberPositions(ws, st, s, static_cast<std::int32_t>(o / a + 1), sets, positions);
    addMember(w, ws, st, sets, positions, k);
    return true;
  }
  return false;
}

void finishField(std::span<char> text, std::int32_t fieldLength, std::int32_t& length,
                 const FieldWriter& w) {
  length = w.len;
  // Relies on fieldLength having come from fieldOf, which keeps it within the text.
  std::fill(text.begin() + w.len, text.begin() + fieldLength, ' ');
}

std::int32_t fieldOf(std::span<char> text, std::int32_t length) {
  return std::clamp<std::int32_t>(length, 0, static_cast<std::int32_t>(text.size()));
}

// The name of a variable, written up to the writer's limit.
void writeVariableName(const Workspace& ws, const EnvState& st, std::int32_t variable,
                       FieldWriter& w) {
  const ModelTables& m = st.model;
  // Until the generator closes up the variable arrays, the attribute blocks sit at
  // their top, beyond the model-variable count: a variable in one of them is still
  // an attribute's, not one the generator added.
  const bool attribute =
      variable > m.scalarVariableCount && attributeVariableName(ws, st, variable, w);
  if (!attribute && variable > m.variableCount) {
    // Numbering restarts after the model's own variables: with variableCount 10 and a name width
    // of 6, variable 13 becomes _C0003.
    generatedName(st, w, "_C", m.variableNameWidth, std::int64_t{variable} - m.variableCount);
  } else if (!attribute && variable <= m.scalarVariableCount) {
    w.add(storedName(ws, st, m.scalarVariableNames, variable));
  }
}

// The name of a row, written up to the writer's limit.
void writeRowName(const Workspace& ws, const EnvState& st, std::int32_t row, FieldWriter& w) {
  const ModelTables& m = st.model;
  if (row < 1) {
  } else if (row > m.rowCount) {
    generatedName(st, w, "_R", m.rowNameWidth, std::int64_t{row} - m.rowCount);
  } else if (const std::int32_t name = intAt(ws, st, m.rows.nameNumber, row); name == 0) {
    // Name number 0 marks a row without a name, which is shown by its row number.
    w.add(std::to_string(row));
  } else {
    w.add(storedName(ws, st, m.rowNames, name));
    const std::int32_t at = intAt(ws, st, m.rows.rowStart, row);
    // A row's index list holds k set numbers followed by k positions, so its length is 2k. Starts
    // 21 and 25 give k = 2: sets in entries 21 and 22, positions in 23 and 24.
    const std::int32_t k = (intAt(ws, st, m.rows.rowStart, row + 1) - at) / 2;
    if (k >= 1) {
      const BlockRef list(ws, st, m.rows.indexList, 2);
      const std::int32_t* base = list.base() + (at - 1);
      addMember(w, ws, st, base, base + k, k);
    }
  }
}

}  // namespace

void vdx2nh_(const Workspace& ws, const EnvState& st, std::int32_t variable, std::span<char> text,
             std::int32_t& length) {
  const std::int32_t field = fieldOf(text, length);
  FieldWriter w{text, field};
  writeVariableName(ws, st, variable, w);
  finishField(text, field, length, w);
}

void rdx2nh_(const Workspace& ws, const EnvState& st, std::int32_t row, std::span<char> text,
             std::int32_t& length) {
  const std::int32_t field = fieldOf(text, length);
  FieldWriter w{text, field};
  writeRowName(ws, st, row, w);
  finishField(text, field, length, w);
}

std::string displayname_(const Workspace& ws, const EnvState& st, bool row, std::int32_t k,
                         std::int32_t width) {
  std::array<char, kDisplayNameWidth> buffer;
  // The clamp keeps the limit within the local buffer, whatever width is asked for.
  FieldWriter w{buffer, std::clamp<std::int32_t>(width, 0, kDisplayNameWidth)};
  if (row) {
    writeRowName(ws, st, k, w);
  } else {
    writeVariableName(ws, st, k, w);
  }
  // The buffer is not initialized, so the view covers just the characters written.
  std::string_view name(buffer.data(), static_cast<std::size_t>(w.len));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

void wrtrcnam_(const EnvState&, const char* prefix, std::int32_t width, std::int64_t number,
               std::span<char> text) {
  // Needed before size() - 1 below, which would wrap around for an empty span.
  if (text.empty()) return;
  const std::string digits = std::to_string(number);
  std::string name = prefix;
  // Prefix "_C", width 6 and number 3 give 6 - 3 = 3 zeros: _C0003. A negative result means the
  // number needs more than the width, and no zeros are added.
  const std::int64_t pad = std::int64_t{width} - static_cast<std::int64_t>(name.size() + digits.size());
  if (pad > 0) name.append(static_cast<std::size_t>(pad), '0');
  name += digits;
  const std::size_t n = std::min(name.size(), text.size() - 1);
  std::memcpy(text.data(), name.data(), n);
  text[n] = '\0';
}

void nm2txt_(const EnvState&, double value, std::span<char> text, std::int32_t& length) {
  char buf[64];
  // The sign is dropped here. length stays the full count of characters even if the field below is
  // shorter and cuts them.
  length = _DOUBLE2TXT(std::fabs(value), buf);
  const std::size_t field = std::min<std::size_t>(24, text.size());
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), field);
  // Leading blanks right-align the digits: 3 characters in a field of 24 follow 21 blanks.
  std::fill_n(text.begin(), field - n, ' ');
  std::memcpy(text.data() + (field - n), buf, n);
  if (text.size() > field) text[field] = '\0';
}

void getsetmembername_(const Workspace& ws, const EnvState& st, std::int32_t set,
                       std::int32_t member, std::int32_t& sizeLength, std::span<char> text) {
  const std::int32_t size = std::min<std::int32_t>(sizeLength, static_cast<std::int32_t>(text.size()));
  // Cleared before the early return, so a size below 1 reports an empty text and writes nothing.
  sizeLength = 0;
  if (size < 1) return;
  // One position is held back for the NUL, which keeps the final store at w.len within size.
  FieldWriter w{text, size - 1};
  std::int32_t sets[kMaxSetDimension], positions[kMaxSetDimension];
  if (isprim_(ws, st, set) == kTrue) {
    w.add(memberName(ws, st, set, member));
  } else if (size >= 4) {
    const std::int32_t k = memberPositions(ws, st, set, member, sets, positions);
    // The text ends at the first part that no longer fits.
    w.add("( ");
    bool stopped = false;
    for (std::int32_t j = 0; j < k && !stopped; ++j) {
      if (j > 0) {
        // The separator goes in whole or not at all, whereas a name may be cut. With size 10,
        // members AB and CDEF give "( AB, CDE", and no parenthesis follows because the 9
        // characters are used up.
        stopped = w.len >= size - 2;
        if (!stopped) w.add(", ");
      }
      stopped = stopped || w.len >= size - 1;
      if (!stopped) w.add(memberName(ws, st, sets[j], positions[j]));
    }
    if (!stopped && w.len < size - 1) w.add(")");
  }
  text[static_cast<std::size_t>(w.len)] = '\0';
  sizeLength = w.len;
}

void getsetmembers_(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle& block,
                    std::int64_t& length, int& status) {
  length = 0;
  // Starting at 0 makes the first pass allocate the block, even for a set without members.
  std::int64_t capacity = 0;
  std::string text(512, '\0');
  auto reserve = [&](std::int64_t need) {
    if (capacity >= need) return true;
    // Asking for twice the need keeps the number of resizes small as the texts accumulate.
    std::int64_t n = std::max<std::int64_t>(2 * need, 512);
    setblk_(ws, st, 1, n, block, status);
    capacity = n;
    return status == 0;
  };
  const std::int32_t members = intAt(ws, st, st.model.sets.ihsmnmems, set);
  // The extra pass after the last member adds an empty text, which is the closing NUL. Members A
  // and BC take 2 + 3 + 1 = 6 characters, and length counts the NULs.
  for (std::int32_t m = 1; m <= members + 1; ++m) {
    std::int32_t len = 512;
    if (m <= members) getsetmembername_(ws, st, set, m, len, text);
    else len = 0;
    if (!reserve(length + len + 2)) break;
    // The address is taken again in each pass because reserve may just have resized the block.
    char* out = reinterpret_cast<char*>(BlockRef(ws, st, block, 1).base());
    std::memcpy(out + length, text.data(), static_cast<std::size_t>(len));
    out[length + len] = '\0';
    length += len + 1;
  }
  if (status == 0) {
    // Cuts the block from its grown capacity to the characters in use.
    std::int64_t n = length;
    setblk_(ws, st, 1, n, block, status);
  }
  if (status != 0) {
    rlsblk_(st, block);
    length = 0;
    status = 1;
  }
}

void printsetmembername_(Workspace& ws, EnvState& st, std::int32_t set, const double* indexValues,
                         const std::int32_t* flags, std::int32_t last, std::int32_t mode,
                         BlockHandle& block, std::int64_t& length, int& status) {
  length = 0;
  std::int32_t ref;
  getvecvarindex_(ws, st, 0, set, mode, indexValues, flags, last, ref);
  // -2 is tested first because the test for ref < 1 would also catch it and report status 2. Both
  // exits leave length 0 and the block untouched.
  if (ref == -2) {
    status = 3;
    return;
  }
  if (ref < 1) {
    status = 2;
    return;
  }
  std::string text;
  if (isprim_(ws, st, set) == kTrue) {
    // For a primitive set ref is already a name number, so no member position is worked out.
    text = storedName(ws, st, st.model.kpname, ref);
  } else {
    const std::int32_t d = getsetdim_(ws, st, set);
    std::int32_t sets[kMaxSetDimension], positions[kMaxSetDimension];
    // A derived set's ref counts list entries, d to a member: with d = 2, ref 5 gives 4 / 2 + 1 =
    // member 3.
    const std::int32_t k = memberPositions(ws, st, set, (ref - 1) / d + 1, sets, positions);
    for (std::int32_t j = 0; j < k; ++j) {
      if (j > 0) text += "   ";
      text += memberName(ws, st, sets[j], positions[j]);
    }
  }
  // The block has room for the NUL, but length, set below, does not count it.
  std::int64_t n = static_cast<std::int64_t>(text.size()) + 1;
  setblk_(ws, st, 1, n, block, status);
  if (status != 0) {
    status = 1;
    return;
  }
  std::memcpy(BlockRef(ws, st, block, 1).base(), text.c_str(), text.size() + 1);
  length = static_cast<std::int64_t>(text.size());
  status = 0;
}

}  // namespace zolma
