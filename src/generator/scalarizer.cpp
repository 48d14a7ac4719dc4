// Scalarizer: every unsolved row interpreted into a private instruction list
// (loop 1), the column types and bounds built, and the private lists joined in
// row order into the scalar model arrays with their constants rebased (loop 2).
#include "generator/scalarizer.h"
#include "generator/stoc_chance_load.h"

#include <algorithm>
#include <vector>

#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "generator/linload.h"
#include "generator/rowinterp.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

namespace {

// Turns the unsolved rows into one joined instruction list in two passes. The first interprets
// each row into private C-heap buffers and notes convex rows on the way; the second, knowing the
// total sizes, lays the buffers end to end and records where each row begins. Column types, row
// slots, a constant objective and a dummy row are settled in between, because the join appends
// after whatever words they left. Results gather in st.gen.scalar, which is emptied again if a
// step fails.
constexpr std::int64_t kObjectiveCodeWords = 256;
constexpr std::int64_t kConvexFirstCapacity = 256;

// The private lists of every scalar row (index = scalar position - 1).
struct RowLists {
  std::vector<void*> code;
  std::vector<std::int64_t> codeCount;
  std::vector<void*> constants;
  std::vector<std::int64_t> constantCount;

  explicit RowLists(std::size_t n) : code(n), codeCount(n), constants(n), constantCount(n) {}
  // Frees what the join has not taken over or released, so an early return from either loop leaks
  // no private list. The object owns its buffers and is passed by reference; a copy would own the
  // same pointers.
  ~RowLists() {
    for (void*& p : code) rlsblkcm_(p);
    for (void*& p : constants) rlsblkcm_(p);
  }
};

// The clock counts hundredths of a second: a difference of 250 gives 2.5.
double secondsSince(std::int32_t start) {
  std::int32_t now = 0;
  getime_(now);
  return (now - start) / 100.0;
}

void dropConvexRows(EnvState& st) {
  ConvexRowStore& c = st.gen.scalar.convex;
  rlsblkcm_(c.rows);
  rlsblkcm_(c.kinds);
  c.count = 0;
  c.capacity = 0;
}

int interruptStatus(int cause) { return cause == 1 ? 9 : cause == 2 ? 10 : cause == 3 ? 11 : 0; }

// Loop 1: each row's private lists; status of the first failing row, or of an
// interrupt recorded on the way.
int interpretRows(Workspace& ws, EnvState& st, RowLists& lists) {
  const std::int32_t s = st.gen.solvedOutCount;
  const std::int32_t rows = st.model.rowCount;
  int status = 0;
  int cause = 0;
  // The interrupt is polled before a row is interpreted but tested only here, so the current row
  // is still finished. A failed row also ends the loop.
  for (std::int32_t p = s + 1; p <= rows && status == 0 && cause == 0; ++p) {
    if (st.core.traceLevel >= 4) {
      traceOut(st, withInt(withInt("(row,thread): ", p), 0));
    }
    kxbupdt_(st, p - s);
    nwatsup_(st, 0);
    cause = interruptcheck_ui_(st);
    const std::int32_t row = rowAt(ws, st, p);
    // Positions start after the solved-out rows: with 3 of them, position 4 fills list 0.
    const auto k = static_cast<std::size_t>(p - s - 1);
    std::int32_t convex = 0, random = 0;
    scalarize_row_p_(ws, st, row, convex, random, lists.code[k], lists.codeCount[k],
                     lists.constants[k], lists.constantCount[k], status);
    if (status == 0) noterowrandom_(ws, st, row, random);
    if (status == 0 && convex >= 1) {
      int c = 0;
      storeconvexrow_(ws, st, row, convex, c);
      if (c != 0) status = 6;
    }
  }
  kxbupdt_(st, rows - s);
  // A row's own failure takes precedence over an interrupt noted in the same step.
  return status != 0 ? status : interruptStatus(cause);
}

// The objective without an objective row: the constant 0.0.
int constantObjective(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  m.objectiveSense = 1;
  m.objectiveBegin = 0;
  // Two words, PUSHNUM and its operand. They must be the first in the code array, since the begin
  // is fixed at 0.
  m.objectiveLength = 2;
  std::int64_t n = kObjectiveCodeWords;
  if (sizeScalarArray(ws, st, m.code, kScalarInts, n) != 0) return 6;
  m.codeCapacity = n;
  m.codeCount = 0;
  addscalarins_p_(m.code.address, m.codeCount, kCodePushNum);
  int status = 0;
  addconsttolist_p_(ws, st, 0.0, m.code.address, m.codeCount, m.constants.address,
                    m.constantCount, m.constantCapacity, status);
  return status == 0 ? 0 : (status == 1 ? 1 : 6);
}

// The dummy row in slot 1: the dummy column (after the last real one) = 0.
int dummyRow(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  // After a constant objective the array already has room. With an objective row it is still empty
  // here, so exactly two words are allocated. Either way the code array is then in use, and
  // adoptFirstRow will decline.
  if (m.codeCapacity < m.codeCount + 2) {
    std::int64_t n = m.codeCount + 2;
    if (sizeScalarArray(ws, st, m.code, kScalarInts, n) != 0) return 6;
    m.codeCapacity = n;
  }
  // Begins are 0-based, so the count before the two words are appended is the begin: 2 after a
  // constant objective, else 0.
  scalarInts(ws, st, m.rowBegin)[0] = static_cast<std::int32_t>(m.codeCount);
  scalarInts(ws, st, m.rowLength)[0] = 2;
  scalarChars(ws, st, m.rowType)[0] = 'E';
  addscalarins_p_(m.code.address, m.codeCount, kCodePushVar);
  addscalarins_p_(m.code.address, m.codeCount, m.columnCount);
  return 0;
}

// Copies a private list to the code array from position at on; PUSHNUM operands
// get base added, so that they index the joined constants array.
void copyList(std::int32_t* to, const std::int32_t* from, std::int64_t count,
              std::int32_t base) {
  // The walk goes code by code and steps over operands, because a variable number such as 1062
  // would otherwise be taken for PUSHNUM. With base 3, the words 1062, 0, 1063, 4 become 1062, 3,
  // 1063, 4: the constant's index moves and the variable's stays.
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int32_t w = from[i];
    to[i] = w;
    if (!codeHasOperand(w) || i + 1 >= count) continue;
    ++i;
    to[i] = w == kCodePushNum ? from[i] + base : from[i];
  }
}

char rowTypeOf(std::int32_t kind) { return kind == -1 ? 'G' : kind == 1 ? 'L' : 'E'; }

// Takes over the first row's private lists as the start of the joined arrays when
// nothing precedes it there: its words and constants already read as the join
// would write them (constant base 0), so the list of an objective that holds
// most of the model is resized where it lies instead of copied into fresh
// memory. True when the code list was taken.
bool adoptFirstRow(RowLists& lists, ScalarModel& m) {
  if (lists.code.empty() || lists.code[0] == nullptr || m.codeCount != 0 ||
      m.constantCount != 0 || m.code.handle >= 1 || m.code.address != nullptr ||
      m.constants.handle >= 1 || m.constants.address != nullptr) {
    return false;
  }
  // Ownership moves with the pointers; the private entries are nulled so that the join and the
  // destructor do not free the buffers now held by the model.
  m.code.address = lists.code[0];
  lists.code[0] = nullptr;
  m.constants.address = lists.constants[0];
  lists.constants[0] = nullptr;
  return true;
}

// Loop 2: the private lists joined in row order.
int joinRows(Workspace& ws, EnvState& st, RowLists& lists) {
  ScalarModel& m = st.gen.scalar;
  const std::int32_t s = st.gen.solvedOutCount;
  const auto n = static_cast<std::int64_t>(lists.code.size());
  // Both hold 1-based starts. If row one has 10 words and 2 constants and nothing precedes it, row
  // two starts at word 11 and constant 3, so its begin is 10 and its operands are raised by 2.
  std::vector<std::int64_t> codeStart(static_cast<std::size_t>(n)),
      constStart(static_cast<std::size_t>(n));
  std::int64_t t = m.codeCount, u = m.constantCount;
  // Past the last row, so that without an objective row no position matches it and no slot is
  // shifted down.
  std::int64_t objectivePosition = n + 1;
  for (std::int64_t k = 0; k < n; ++k) {
    codeStart[static_cast<std::size_t>(k)] = t + 1;
    constStart[static_cast<std::size_t>(k)] = u + 1;
    t += lists.codeCount[static_cast<std::size_t>(k)];
    u += lists.constantCount[static_cast<std::size_t>(k)];
    if (rowAt(ws, st, s + 1 + static_cast<std::int32_t>(k)) == st.gen.objectiveRow) {
      objectivePosition = k + 1;
    }
  }
  // At least one element is requested even when there are no words or no constants.
  std::int64_t codeSize = std::max<std::int64_t>(t, 1), constSize = std::max<std::int64_t>(u, 1);
  // Must come before the resizing, which then extends the adopted buffers and keeps their
  // contents; once the arrays were allocated, adoption would be refused.
  const bool adopted = adoptFirstRow(lists, m);
  if (sizeScalarArray(ws, st, m.code, kScalarInts, codeSize) != 0 ||
      sizeScalarArray(ws, st, m.constants, kScalarDoubles, constSize) != 0) {
    return 6;
  }
  m.codeCapacity = codeSize;
  m.constantCapacity = constSize;
  m.codeCount = t;
  m.constantCount = u;
  // Pointers are fetched only after both arrays have their final size, since resizing may move
  // them.
  std::int32_t* code = scalarInts(ws, st, m.code);
  double* constants = scalarDoubles(ws, st, m.constants);
  std::int32_t* begin = scalarInts(ws, st, m.rowBegin);
  std::int32_t* length = scalarInts(ws, st, m.rowLength);
  char* type = scalarChars(ws, st, m.rowType);
  for (std::int64_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::int32_t row = rowAt(ws, st, s + 1 + static_cast<std::int32_t>(k));
    const std::int64_t count = lists.codeCount[i];
    const bool inPlace = adopted && k == 0;
    if (!inPlace) {
      copyList(code + codeStart[i] - 1, static_cast<std::int32_t*>(lists.code[i]), count,
               static_cast<std::int32_t>(constStart[i] - 1));
    }
    // Released row by row, so the private copies shrink as the loop advances instead of all
    // lasting to its end.
    rlsblkcm_(lists.code[i]);
    if (k + 1 == objectivePosition) {
      m.objectiveBegin = static_cast<std::int32_t>(codeStart[i] - 1);
      m.objectiveLength = static_cast<std::int32_t>(count);
      m.objectiveSense = rowKind(ws, st, row) == -2 ? 1 : -1;
    } else {
      // Constraint slots skip the objective and start after a dummy row. With the objective at
      // position 1 and no dummy row, position 2 goes to slot 1; with a dummy row, it goes to slot
      // 2.
      const std::int64_t slot = k + 1 + m.dummyRowFlag - (k + 1 > objectivePosition ? 1 : 0);
      begin[slot - 1] = static_cast<std::int32_t>(codeStart[i] - 1);
      length[slot - 1] = static_cast<std::int32_t>(count);
      type[slot - 1] = rowTypeOf(rowKind(ws, st, row));
    }
    const std::int64_t c = lists.constantCount[i];
    if (c > 0 && !inPlace) {
      std::copy_n(static_cast<double*>(lists.constants[i]), c, constants + constStart[i] - 1);
    }
    rlsblkcm_(lists.constants[i]);
  }
  return 0;
}

int allocateSlots(Workspace& ws, EnvState& st, std::int64_t n) {
  ScalarModel& m = st.gen.scalar;
  // One slot more than the rows leaves space for the dummy row when no row is the objective. Each
  // size has its own variable because the call may change it.
  std::int64_t a = n + 1, b = n + 1, c = n + 1;
  if (sizeScalarArray(ws, st, m.rowBegin, kScalarInts, a) != 0 ||
      sizeScalarArray(ws, st, m.rowLength, kScalarInts, b) != 0 ||
      sizeScalarArray(ws, st, m.rowType, kScalarChars, c) != 0) {
    return 6;
  }
  return 0;
}

int scalarize(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  // The appenders and the private lists work on C-heap addresses alone, so a Workspace block could
  // not serve here.
  if (!cMemoryOn(st)) {
    traceOut(st, " MUST USE C MEMORY ALLOCATIONS");
    return 6;
  }
  dropConvexRows(st);
  freescalarlists_(st);
  // Has to precede loop 1: the private lists are indexed by row position, and the join looks the
  // rows up again by the same positions.
  objectiveFirst(ws, st);
  const std::int64_t n = std::max(st.model.rowCount - st.gen.solvedOutCount, 0);
  m.objectiveSense = 0;
  m.objectiveBegin = 0;
  m.objectiveLength = 0;
  kxbpost_(st, 0, " Scalarizing model ...");
  RowLists lists(static_cast<std::size_t>(n));
  std::int32_t start = 0;
  getime_(start);
  if (const int s = interpretRows(ws, st, lists); s != 0) return s;
  if (st.core.traceLevel >= 1) {
    traceOut(st, withReal(" SCALARIZATION LOOP 1 TIME: ", secondsSince(start)));
    blankl_(st, st.con.currentOutput, 1);
  }
  int status = 0;
  buildvtypearray_p_(ws, st, status);
  if (status != 0) return 6;
  // The slots must exist before dummyRow, which writes slot 1 directly.
  if (allocateSlots(ws, st, n) != 0) return 6;
  m.codeCount = 0;
  if (st.gen.objectiveRow == 0) {
    if (const int s = constantObjective(ws, st); s != 0) return s;
  }
  // Constraints alone, without the objective. A model with just an objective row has n = 1 and c =
  // 0, and so gets the dummy row.
  const std::int64_t c = st.gen.objectiveRow != 0 ? n - 1 : n;
  m.dummyRowFlag = m.columnCount < 1 || c < 1 ? 1 : 0;
  if (m.dummyRowFlag == 1) {
    if (const int s = dummyRow(ws, st); s != 0) return s;
  }
  getime_(start);
  if (const int s = joinRows(ws, st, lists); s != 0) return s;
  if (st.core.traceLevel >= 1) {
    traceOut(st, withReal(" SCALARIZATION LOOP 2 TIME: ", secondsSince(start)));
    blankl_(st, st.con.currentOutput, 1);
  }
  return 0;
}

}  // namespace

void scalarizemodel_p_(Workspace& ws, EnvState& st, int& status) {
  status = scalarize(ws, st);
  kxbremv_(st);
  // Partly built arrays are not kept; an objective sense of 0 marks the model as not scalarized.
  if (status != 0) {
    freescalarlists_(st);
    dropConvexRows(st);
    st.gen.scalar.objectiveSense = 0;
  } else {
    trimconvexrows_(st);
  }
}

void scalarize_row_p_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& convexKind,
                      std::int32_t& randomFlag, void*& codeList, std::int64_t& codeCount,
                      void*& constList, std::int64_t& constCount, int& status) {
  // rowFrame refuses a frame longer than kMaxFrame before copying, so this fixed buffer suffices.
  // Both flags are cleared first and read 0 even when it refuses.
  std::int32_t frame[kMaxFrame];
  std::int32_t length = 0;
  convexKind = 0;
  randomFlag = 0;
  status = rowFrame(ws, st, row, frame, length);
  if (status != 0) return;
  if (st.core.traceLevel >= 1) {
    traceOut(st, withInt(withInt("LOADING FRAME FOR ROW, FRAME LENGTH =", row), length));
    std::string line = "FRAME: ";
    // The trace shows at most the first five values of the frame.
    for (std::int32_t k = 0; k < std::min(length, 5); ++k) line += formatListInt(frame[k]);
    traceOut(st, line);
  }
  exec_p_(ws, st, rowCodeStart(ws, st, row), frame, length, convexKind, randomFlag, codeList,
          codeCount, constList, constCount, status);
}

void storeconvexrow_(Workspace&, EnvState& st, std::int32_t row, std::int32_t kind,
                     int& status) {
  ConvexRowStore& c = st.gen.scalar.convex;
  status = 0;
  if (c.count + 1 > c.capacity) {
    // Growth goes 256, 512, 1024. The two arrays are resized separately and may be given different
    // sizes, so the shared capacity is the smaller. If either fails, count and capacity keep their
    // old values, which both arrays still satisfy.
    std::int64_t a = std::max(2 * c.capacity, kConvexFirstCapacity), b = a;
    int s1 = 0, s2 = 0;
    setblkcm_(kScalarInts, a, c.rows, s1);
    setblkcm_(kScalarInts, b, c.kinds, s2);
    if (s1 != 0 || s2 != 0) {
      status = 1;
      return;
    }
    c.capacity = std::min(a, b);
  }
  ++c.count;
  _IPUTCM(c.rows, c.count, row);
  _IPUTCM(c.kinds, c.count, kind);
}

void trimconvexrows_(EnvState& st) {
  ConvexRowStore& c = st.gen.scalar.convex;
  if (c.count < 1) {
    dropConvexRows(st);
    return;
  }
  std::int64_t a = c.count, b = c.count;
  int s = 0;
  setblkcm_(kScalarInts, a, c.rows, s);
  setblkcm_(kScalarInts, b, c.kinds, s);
  c.capacity = std::min(a, b);
}

void buildvtypearray_p_(Workspace& ws, EnvState& st, int& status) {
  int s = 0;
  buildvtypearray_(ws, st, s);
  // Every failure becomes 2 here, and scalarize in turn reports it as 6.
  status = s == 0 ? 0 : 2;
}

}  // namespace zolma
