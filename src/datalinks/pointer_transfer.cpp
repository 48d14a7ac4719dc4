// @POINTER transfers of CALC sections and procedures: numbers read from a
// host's memory area into scalar variables and attributes (pointerread_), sets
// and tables of values written to areas (pointerwrite_, streamset_), and the
// solution statistics written after a solve (ptrput_).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/clocks.h"
#include "compiler/datafile.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "datalinks/export.h"
#include "datasources/link_texts.h"
#include "datalinks/link_transfers.h"
#include "datasources/pointer_io.h"
#include "executor/ops_types.h"
#include "executor/solution_queries.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Moves numbers and set names between the model and numbered memory areas of the host. Reading
// gathers the areas into one vector ordered object after object, and loadFixed then passes it to
// the model in a single step. Writing goes through pointerwrite_, which sends a lone set as text
// through streamset_ and everything else as a table of numbers built by the export code. ptrput_
// writes a single statistic. The transfers share the host's handle slot, and a refused area number
// is left in the first ErrorRecord integer.
constexpr int kCharType = 1;
constexpr int kIntType = 2;
constexpr int kDoubleType = 6;
constexpr double kWholeTolerance = 1e-8;
constexpr double kOutputTolerance = 1e-6;
constexpr std::int32_t kKindAttribute = 4;
constexpr std::int32_t kSetCode = 12, kLiteralCode = 13;
constexpr std::int64_t kStreamFloor = 1024;
constexpr int kMsgPointerIndex = 107;

// Whole part of a pointer number, truncated toward zero.
std::int32_t wholePart(double x) {
  // Written as a negated comparison so that NaN, like infinities and numbers too large for 32
  // bits, gives 0. The callers refuse any result below 1, so such input never reaches the host as
  // an area number.
  if (!(std::fabs(x) < 2147483640.0)) return 0;
  return static_cast<std::int32_t>(std::trunc(x));
}

// The values of one object and the set it belongs to (0 for a scalar variable).
std::int64_t valueCount(const Workspace& ws, const EnvState& st, std::int32_t ref,
                        std::int32_t type, std::int32_t& set) {
  if (type == kTypeVariable) {
    set = 0;
    return 1;
  }
  // Other reference types have no values to fill, and meeting one here is an internal error, not a
  // user's mistake.
  if (type != kTypeAttribute) throw InvariantError("POINTERREAD");
  set = intAt(ws, st, st.model.sets.idownr, ref);
  return std::max(intAt(ws, st, st.model.sets.ihsmnmems, set), 0);
}

// Loads values (object after object) into the n objects as fixed values.
int loadFixed(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
              std::int32_t n, const std::vector<double>& values) {
  BlockHandle objects = 0, kinds = 0, block = 0;
  // At least one word is requested, so objects over an empty set still get a block.
  std::int64_t entries = n, words = std::max<std::int64_t>(static_cast<std::int64_t>(values.size()), 1);
  int status = 0;
  getblk_(ws, st, kIntType, entries, objects, status);
  if (status == 0) getblk_(ws, st, kIntType, entries, kinds, status);
  if (status == 0) getblk_(ws, st, kDoubleType, words, block, status);
  if (status == 0) {
    for (std::int32_t k = 0; k < n; ++k) {
      BlockRef(ws, st, objects, kIntType).putInt(k + 1, refs[k]);
      // The loader is given kind 4 for attributes and 0 for scalar variables.
      BlockRef(ws, st, kinds, kIntType).putInt(k + 1, types[k] == kTypeAttribute ? kKindAttribute : 0);
    }
    const BlockRef out(ws, st, block, kDoubleType);
    for (std::size_t i = 0; i < values.size(); ++i) out.putDouble(static_cast<std::int64_t>(i) + 1, values[i]);
    loadem2_(ws, st, objects, kinds, n, block, 2, status);
    // Every loader failure becomes 1, which keeps 2 for lack of memory.
    status = status == 0 ? 0 : 1;
  } else {
    status = 2;
  }
  // Success and failure both pass here, so a block obtained before a later request failed is
  // released too.
  rlsblk_(st, objects);
  rlsblk_(st, kinds);
  rlsblk_(st, block);
  return status;
}

// One pointer per object: object k reads its values from area values[n + k].
int readEach(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
             const std::int32_t* types, std::int32_t n, std::vector<double>& out) {
  for (std::int32_t k = 0; k < n; ++k) {
    // values and types hold the n objects first and the pointers after them. With n = 3, the
    // pointer of the first object is values[3].
    const double x = values[n + k];
    const std::int32_t p = wholePart(x);
    // A pointer must be a positive whole number within 1e-8. 5.3 is refused with status 4, and its
    // whole part 5 is kept for the message.
    if (p < 1 || std::fabs(x - p) > kWholeTolerance) {
      st.err.i[0] = p;
      return 4;
    }
    if (types[n + k] != kTypeNumber) return 1;
    std::int32_t set = 0;
    const std::int64_t count = valueCount(ws, st, refs[k], types[k], set);
    const std::size_t at = out.size();
    // Each object's values are appended right behind those of the one before, which is the order
    // loadFixed expects.
    out.resize(at + static_cast<std::size_t>(count));
    const int c = static_cast<int>(count);
    if (getptrvals_(st.embed.handleSlot, p, c, out.data() + at) > 0) return 1;
  }
  return 0;
}

// One pointer for all objects: the area holds their values member by member.
int readInterleaved(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
                    const std::int32_t* types, std::int32_t n, std::vector<double>& out) {
  // The one pointer follows the n objects, so it sits at index n.
  const double x = values[n];
  const std::int32_t p = wholePart(x);
  if (p < 1 || types[n] != kTypeNumber) return 1;
  if (std::fabs(x - p) > st.params.flftol) {
    st.err.i[0] = p;
    return 4;
  }
  std::int32_t set0 = 0;
  const std::int64_t per = valueCount(ws, st, refs[0], types[0], set0);
  for (std::int32_t k = 1; k < n; ++k) {
    std::int32_t set = 0;
    valueCount(ws, st, refs[k], types[k], set);
    // Member-by-member layout needs equal lengths, so all objects must belong to the first one's
    // set. Scalar variables count as set 0 and can be mixed with each other, but not with
    // attributes.
    if (set != set0) return 3;
  }
  std::vector<double> area(static_cast<std::size_t>(per * n));
  if (getptrvals_(st.embed.handleSlot, p, static_cast<int>(area.size()), area.data()) > 0) return 1;
  out.assign(area.size(), 0.0);
  for (std::int64_t member = 0; member < per; ++member) {
    for (std::int32_t k = 0; k < n; ++k) {
      // Turns member order into object order. Two objects over three members arrive as a1 b1 a2 b2
      // a3 b3 and leave as a1 a2 a3 b1 b2 b3; for member 1 and k = 1 (from 0), area[3] goes to
      // out[4].
      out[static_cast<std::size_t>(k * per + member)] = area[static_cast<std::size_t>(member * n + k)];
    }
  }
  return 0;
}

}  // namespace

void pointerread_(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
                  const std::int32_t* types, const std::int32_t& n, const std::int32_t& m,
                  int& status) {
  // Only two shapes are accepted: one pointer for all the objects, or one for each.
  if (n < 1 || m < 1 || (m != 1 && m != n)) {
    status = 1;
    return;
  }
  std::vector<double> read;
  // A single object with a single pointer has nothing to interleave, so it takes the readEach
  // path.
  status = m == n && n > 1 ? readEach(ws, st, values, refs, types, n, read)
           : m == 1 && n > 1 ? readInterleaved(ws, st, values, refs, types, n, read)
                            : readEach(ws, st, values, refs, types, n, read);
  // Loading waits until every area has been read, so a bad pointer late in the list leaves the
  // model's values as they were.
  if (status == 0) status = loadFixed(ws, st, refs, types, n, read);
}

void streamset_(Workspace& ws, EnvState& st, const std::int32_t& set, BlockHandle& text,
                std::int64_t& length, int& status) {
  length = 0;
  status = 0;
  if (set < 1 || set > st.model.setCount) {
    status = 2;
    return;
  }
  const SetTables& t = st.model.sets;
  std::string stream;
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, set);
  std::array<std::int32_t, kMaxSetDimension> tuple{};
  for (std::int32_t m = 1; m <= members; ++m) {
    // A primitive set's names are stored consecutively from its first name, so each member is a
    // simple offset.
    if (isprim_(ws, st, set) == kTrue) {
      stream += storedName(ws, st, st.model.kpname, intAt(ws, st, t.inxntr, set) + m - 1);
      stream += '\n';
      continue;
    }
    std::int32_t d = 0;
    // A derived member comes back as one position per component set, and each component name gets
    // its own line. A two-dimensional set with 3 members therefore gives 6 lines.
    getderivedsetelement_(ws, st, set, m, d, tuple.data());
    for (std::int32_t i = 0; i < d; ++i) {
      const std::int32_t parent = intAt(ws, st, t.ndxstb, intAt(ws, st, t.lxstub, set) + i);
      stream += storedName(ws, st, st.model.kpname, intAt(ws, st, t.inxntr, parent) + tuple[static_cast<std::size_t>(i)] - 1);
      stream += '\n';
    }
  }
  // The closing NUL is part of the reported length: names A and BC give "A", line feed, "BC", line
  // feed and NUL, 6 characters. An empty set still yields 1.
  stream += '\0';
  // The block starts at 1024 characters or more and is cut to the text's length once the text is
  // in it.
  std::int64_t chars = std::max<std::int64_t>(static_cast<std::int64_t>(stream.size()), kStreamFloor);
  setblk_(ws, st, kCharType, chars, text, status);
  if (status != 0) {
    status = 1;
    return;
  }
  length = static_cast<std::int64_t>(stream.size());
  const BlockRef b(ws, st, text, kCharType);
  for (std::int64_t i = 0; i < length; ++i) b.putChar(i + 1, stream[static_cast<std::size_t>(i)]);
  std::int64_t cut = length;
  setblk_(ws, st, kCharType, cut, text, status);
  // A failed cut is not reported, since the text is already in place and length tells how much of
  // the block is used.
  status = 0;
}

namespace {

int writeSet(Workspace& ws, EnvState& st, std::int32_t set, double x) {
  BlockHandle text = 0;
  std::int64_t length = 0;
  int status = 0;
  streamset_(ws, st, set, text, length, status);
  if (status != 0) {
    rlsblk_(st, text);
    // streamset_ returns 1 for no memory and 2 for a set number out of range; pointerwrite_
    // reports these as 3 and 5.
    return status == 1 ? 3 : 5;
  }
  const std::int32_t p = wholePart(x);
  int result = 0;
  if (p < 1) {
    result = 4;
  } else {
    // The count passed to the host includes the closing NUL.
    const int count = static_cast<int>(length);
    const char* chars = reinterpret_cast<const char*>(BlockRef(ws, st, text, kCharType).base());
    if (putptrset_(st.embed.handleSlot, p, count, chars) != 0) result = 4;
  }
  if (result == 4) st.err.i[0] = p;
  rlsblk_(st, text);
  return result;
}

int exportStatus(int s) {
  // Translates the export builder's codes into the statuses pointerwrite_ returns. A code without
  // its own case becomes 5.
  switch (s) {
    case kExportUnknownName: return 1;
    case kExportNoMemory: return 3;
    case kExportDualsOff: return 6;
    case kExportSubstituted: return 7;
    case kExportLengths: return 8;
    case kExportRangesOff: return 9;
    default: return 5;
  }
}

// The table's numbers by column: cells[c][r]. Status 2 for a text cell.
int tableColumns(const Workspace& ws, const EnvState& st, const ExportTable& t, std::int32_t rows,
                 std::int32_t columns, std::vector<std::vector<double>>& cells) {
  // Columns are the outer index so that each one is a contiguous vector which putArea can send as
  // it is.
  cells.assign(static_cast<std::size_t>(columns), std::vector<double>(static_cast<std::size_t>(rows)));
  const BlockRef kinds(ws, st, t.kinds, kIntType), index(ws, st, t.indexes, kIntType);
  const BlockRef numbers(ws, st, t.numbers, kDoubleType);
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      // Table cells are numbered from 1, row by row. With 3 columns, r = 2 and c = 1 give cell 2*3
      // + 1 + 1 = 8, whose index entry then locates the number.
      const std::int64_t cell = std::int64_t{r} * columns + c + 1;
      if (kinds.getInt(cell) != 1) return 2;
      cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = numbers.getDouble(index.getInt(cell));
    }
  }
  return 0;
}

int putArea(EnvState& st, double x, const std::vector<double>& data) {
  const std::int32_t p = wholePart(x);
  // The whole-number tolerance for writing is 1e-6, wider than the 1e-8 that readEach applies. The
  // host is not called for a pointer that fails the test.
  if (p < 1 || std::fabs(x - p) > kOutputTolerance ||
      putptrvals_(st.embed.handleSlot, p, static_cast<int>(data.size()), data.data()) > 0) {
    st.err.i[0] = p;
    return 4;
  }
  return 0;
}

int writeTable(Workspace& ws, EnvState& st, const double* pointers, const std::int32_t* pairs,
               std::int32_t a, std::int32_t p, const std::int32_t* index) {
  BlockHandle names = 0, ends = 0, codes = 0;
  std::int32_t count = 0;
  int status = packOutputNames(ws, st, pairs, p, names, ends, codes, count);
  ExportTable table;
  std::int32_t rows = 0, columns = 0;
  // Each later step runs only while status is 0, so the first failure falls through to the
  // releases at the end. A table without rows writes nothing and succeeds.
  if (status == 0) {
    buildexporttable_(ws, st, count, names, ends, codes, {}, table, rows, columns, index, status);
    if (status != 0) status = exportStatus(status);
  }
  std::vector<std::vector<double>> cells;
  if (status == 0 && rows > 0) status = tableColumns(ws, st, table, rows, columns, cells);
  // One area for the whole table takes it row by row: columns (1,2) and (3,4) are written as 1 3 2
  // 4, the member order that readInterleaved reads back.
  if (status == 0 && rows > 0 && a == 1) {
    std::vector<double> byRow;
    for (std::int32_t r = 0; r < rows; ++r) {
      for (const auto& column : cells) byRow.push_back(column[static_cast<std::size_t>(r)]);
    }
    status = putArea(st, pointers[0], byRow);
  }
  // With several areas, column c goes to pointer c, bounded by both counts. A refused area stops
  // the loop, but columns written before it stay in the host's memory.
  for (std::int32_t c = 0; status == 0 && rows > 0 && a > 1 && c < columns && c < a; ++c) {
    status = putArea(st, pointers[c], cells[static_cast<std::size_t>(c)]);
  }
  rlsexporttable_(ws, st, table);
  rlsblk_(st, names);
  rlsblk_(st, ends);
  rlsblk_(st, codes);
  return status;
}

}  // namespace

void pointerwrite_(Workspace& ws, EnvState& st, const double* pointers, const std::int32_t* pairs,
                   const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                   int& status) {
  if (a < 1 || p < 1) {
    status = 1;
    return;
  }
  // pairs holds a reference and a code for each object. A lone set is handled first because the
  // loop below refuses set codes; a set number out of range fails this test and ends there with
  // status 1.
  if (a == 1 && p == 1 && pairs[1] == kSetCode && pairs[0] >= 1 && pairs[0] <= st.model.setCount) {
    status = writeSet(ws, st, pairs[0], pointers[0]);
    return;
  }
  if (a != 1 && a != p) {
    status = 1;
    return;
  }
  for (std::int32_t k = 0; k < p; ++k) {
    const std::int32_t code = pairs[2 * k + 1];
    if (code == kSetCode || code == kLiteralCode) {
      // A set or literal in first place gives 1, and one after a numeric object gives 2, the
      // status also used for a text cell.
      status = k == 0 ? 1 : 2;
      return;
    }
  }
  status = writeTable(ws, st, pointers, pairs, a, p, index);
}

void ptrput_(Workspace& ws, EnvState& st, const std::int32_t& n, std::span<const char> name,
             const std::int32_t& code, int& status) {
  std::fill(st.con.inputLine.begin(), st.con.inputLine.end(), ' ');
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kNameWidth), st.con.inputLine.begin());
  // Stays 0 for a code outside -1..-4, and that 0 is still written to the area.
  double value = 0.0;
  if (code == -1) {
    std::int32_t s = 0;
    status_(st, s);
    // The integer status is widened to double because the area receives a single double whichever
    // statistic is asked for.
    value = s;
  } else if (code == -2) {
    value = st.solver.status.ints[3];
  } else if (code == -3) {
    value = clockgetruntime_(st);
  } else if (code == -4) {
    value = st.solver.status.doubles[2];
  }
  status = 0;
  if (putptrvals_(st.embed.handleSlot, n, 1, &value) > 0) {
    // The area number has to be in the error record before the message is raised.
    st.err.i[0] = n;
    errmsh_(&ws, st, kMsgPointerIndex);
    status = 2;
  }
}

}  // namespace zolma
