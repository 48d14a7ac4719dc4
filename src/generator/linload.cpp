// Linear row-by-row loading: the library's row-wise model opened, the objective
// and every constraint interpreted one at a time into the EnvState's code and
// constants arrays and handed over, and the model built; with the appenders the
// serial interpreter writes through and the column types and bounds.
#include "generator/linload.h"
#include "generator/stoc_chance_load.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "generator/rowinterp.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

namespace {

// From this capacity on, checkfreeins_ grows the code array by a tenth of the needed size instead
// of doubling it.
constexpr std::int64_t kHugeList = 240000000;
constexpr std::int64_t kMinCodeRoom = 1024;
constexpr std::int64_t kMinConstRoom = 1024;
// Code capacity above which loadRow shrinks the array again after a row.
constexpr std::int64_t kTrimWords = 1000000;

// Leaves the name blank-padded, with a terminator only when there is room for one. The copy is not
// bounded here, so a name must fit into t2.
void setCallName(EnvState& st, std::string_view name) {
  st.err.t2.fill(' ');
  std::copy(name.begin(), name.end(), st.err.t2.begin());
  if (name.size() < st.err.t2.size()) st.err.t2[name.size()] = '\0';
}

// A library result other than 0: status 7 with the call and the code.
int libraryFailure(EnvState& st, std::string_view call, int code) {
  setCallName(st, call);
  st.err.i[0] = code;
  return 7;
}

// A row the library refused as not linear: status 8 with its display name.
int nonlinearRow(Workspace& ws, EnvState& st, std::int32_t row) {
  st.err.t2.fill(' ');
  // Passed in as the room available and read back as the length of the name; a name that fills the
  // whole width gets no terminator.
  std::int32_t length = kTextWidth;
  rdx2nh_(ws, st, row, st.err.t2, length);
  if (length < kTextWidth) st.err.t2[static_cast<std::size_t>(length)] = '\0';
  st.err.i[0] = row;
  return 8;
}

void releaseAll(EnvState& st) {
  freescalarlists_(st);
}

// Must run before handOverRow for the same row, because the row's code refers to these constants
// by their number in the library's list. A row without constants makes no library call.
int handOverNumbers(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  if (m.constantCount < 1) return 0;
  // The library counts a row's words and numbers in 32-bit integers.
  if (m.constantCount > INT32_MAX || m.codeCount > INT32_MAX) return 6;
  const int count = static_cast<int>(m.constantCount);
  const int rc = cMemoryOn(st) ? _FKXADDLRWNUMBERSCM(st.solver.handles.model, count,
                                                     m.constants.address)
                               : _FKXADDLRWNUMBERS(st.solver.handles.model, count,
                                                   scalarDoubles(ws, st, m.constants));
  return rc == 0 ? 0 : libraryFailure(st, "KXaddLRWNumbers", rc);
}

// Hands the code array over as the objective (objective true) or a constraint.
int handOverRow(Workspace& ws, EnvState& st, bool objective, std::int32_t sense, char type,
                std::int32_t row) {
  // The sense reaches the library only for an objective and the type only for a constraint, so
  // callers may pass a filler for the other. The row number serves only the message of a nonlinear
  // row.
  ScalarModel& m = st.gen.scalar;
  void* model = st.solver.handles.model;
  if (m.codeCount > INT32_MAX) return 6;
  const int length = static_cast<int>(m.codeCount);
  int index = 0;
  int rc = 0;
  if (cMemoryOn(st)) {
    rc = objective ? _FKXADDLRWOBJECTIVECM(model, sense, length, m.code.address, index)
                   : _FKXADDLRWCONSTRAINTCM(model, type, length, m.code.address, index);
  } else {
    const std::int32_t* code = scalarInts(ws, st, m.code);
    rc = objective ? _FKXADDLRWOBJECTIVE(model, sense, length, code, index)
                   : _FKXADDLRWCONSTRAINT(model, type, length, code, index);
  }
  if (rc == 0) return 0;
  if (rc == QORDA_ERR_ROW_NOT_LINEAR) return nonlinearRow(ws, st, row);
  return libraryFailure(st, objective ? "KXaddLRWobjective" : "KXaddLRWconstraint", rc);
}

// The dummy flag adds one row and one variable to the sizes: 0 constraints and 3 columns open a
// model of 1 row and 4 variables. buildvtypearray_ must have run, since its arrays hold the entry
// for that additional variable.
int openModel(Workspace& ws, EnvState& st, std::int32_t constraints) {
  ScalarModel& m = st.gen.scalar;
  const int d = m.dummyRowFlag;
  const int cons = constraints + d;
  const int vars = m.columnCount + d;
  int rc = 0;
  if (cMemoryOn(st)) {
    rc = _FKXLOADLPINSTROWWISECM(st.solver.handles.model, cons, 1, vars, m.varType.address,
                                 m.varLower.address, m.varUpper.address);
  } else {
    rc = _FKXLOADLPINSTROWWISE(st.solver.handles.model, cons, 1, vars,
                               scalarChars(ws, st, m.varType), scalarDoubles(ws, st, m.varLower),
                               scalarDoubles(ws, st, m.varUpper));
  }
  return rc == 0 ? 0 : libraryFailure(st, "KXloadLPInstRowWise", rc);
}

// Without an objective row: minimise the constant 0.0 (number 0).
int constantObjective(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  m.codeCount = 0;
  m.constantCount = 0;
  int status = 0;
  // Two words: the push instruction and the constant's number. addconsttolist_ writes the number
  // without checking for code room itself.
  checkfreeins_(ws, st, 2, status);
  if (status == 0) {
    addscalarins_(ws, st, kCodePushNum);
    addconsttolist_(ws, st, 0.0, status);
  }
  if (status != 0) return status == 1 ? 1 : 6;
  if (const int s = handOverNumbers(ws, st); s != 0) return s;
  if (const int s = handOverRow(ws, st, true, 1, 'E', 0); s != 0) return s;
  // Number 0 is now taken. With the count cleared, loadRow adds nothing to the base for its first
  // row, whose constants therefore start at number 1.
  m.constantBase = 1;
  m.constantCount = 0;
  return 0;
}

// Turns interrupt causes 1, 2 and 3 into statuses 9, 10 and 11; other causes let loading go on.
int pollInterrupt(EnvState& st) {
  const int cause = interruptcheck_ui_(st);
  return cause == 1 ? 9 : cause == 2 ? 10 : cause == 3 ? 11 : 0;
}

// Interprets and hands over the row at position i.
int loadRow(Workspace& ws, EnvState& st, std::int32_t i) {
  ScalarModel& m = st.gen.scalar;
  const std::int32_t s = st.gen.solvedOutCount;
  kxbupdt_(st, i - s);
  nwatsup_(st, 0);
  if (const int c = pollInterrupt(st); c != 0) return c;
  // Must come before the count is cleared, because it moves the base past the previous row's
  // constants. If that row began at 0 and had 3 constants, this row's first is number 3.
  m.constantBase += m.constantCount;
  m.codeCount = 0;
  m.constantCount = 0;
  const std::int32_t row = rowAt(ws, st, i);
  // Recorded before interpretation, so that a status returned by scalarize_row_ comes with the row
  // it belongs to. A library failure later puts its own code in this slot.
  st.err.i[0] = row;
  const std::int32_t kind = rowKind(ws, st, row);
  std::int32_t convex = 0, random = 0;
  int status = 0;
  scalarize_row_(ws, st, row, convex, random, status);
  if (status != 0) return status;
  noterowrandom_(ws, st, row, random);
  if (const int h = handOverNumbers(ws, st); h != 0) return h;
  // Only the first position behind the solved-out rows can be the objective, which relies on
  // loadRows having called objectiveFirst. Kind -2 gives it sense 1 and other kinds give -1.
  const bool objective = i == s + 1 && st.gen.objectiveRow != 0;
  const char type = kind == -1 ? 'G' : kind == 1 ? 'L' : 'E';
  if (const int h = handOverRow(ws, st, objective, kind == -2 ? 1 : -1, type, row); h != 0) {
    return h;
  }
  // One very long row would otherwise keep its large array for the rest of the load. The words are
  // already handed over, so nothing in them is needed. If shrinking fails, the recorded capacity
  // stays as it was and loading continues.
  if (m.codeCapacity > kTrimWords) {
    if (st.core.traceLevel >= 1) {
      traceOut(st, withInt(withInt(" TRIM BACK MAX INS FROM: ", m.codeCapacity) + " TO: ",
                           kTrimWords));
    }
    std::int64_t n = kTrimWords;
    if (sizeScalarArray(ws, st, m.code, kScalarInts, n) == 0) m.codeCapacity = n;
  }
  return 0;
}

// Library columns count from 0, so the real ones are 0 to columnCount - 1 and the number
// columnCount is the additional variable. The row has no constants, hence no call of
// handOverNumbers.
int dummyConstraint(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  m.codeCount = 0;
  int status = 0;
  checkfreeins_(ws, st, 2, status);
  if (status != 0) return status == 1 ? 1 : 6;
  addscalarins_(ws, st, kCodePushVar);
  addscalarins_(ws, st, m.columnCount);
  return handOverRow(ws, st, false, 0, 'E', 0);
}

int loadRows(Workspace& ws, EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  int status = 0;
  buildvtypearray_(ws, st, status);
  if (status != 0) return status == 1 ? 1 : 6;
  const std::int32_t s = st.gen.solvedOutCount;
  // With 10 rows, 2 of them solved out and an objective, 7 constraints remain. The dummy row is
  // added when no constraint or no column is left, and the flag must be set before openModel,
  // which sizes the model by it.
  const std::int32_t c = st.model.rowCount - s - (st.gen.objectiveRow != 0 ? 1 : 0);
  m.dummyRowFlag = c < 1 || m.columnCount < 1 ? 1 : 0;
  if (const int o = openModel(ws, st, std::max(c, 0)); o != 0) return o;
  if (st.gen.objectiveRow != 0) {
    // Puts the objective row at position s + 1 before the loop walks the row order; loadRow
    // recognises it by that position alone.
    objectiveFirst(ws, st);
    m.constantBase = 0;
  } else if (const int o = constantObjective(ws, st); o != 0) {
    return o;
  }
  kxbpost_(st, 0, " Generating linear program ...");
  for (std::int32_t i = s + 1; i <= st.model.rowCount; ++i) {
    if (const int r = loadRow(ws, st, i); r != 0) return r;
  }
  if (m.dummyRowFlag == 1) {
    if (const int d = dummyConstraint(ws, st); d != 0) return d;
  }
  const int rc = _FKXBUILDLRWMODEL(st.solver.handles.model);
  return rc == 0 ? 0 : libraryFailure(st, "KXbuildLRWModel", rc);
}

}  // namespace

// The scalar lists are freed on both sides of the load, but the convex rows only before it, so
// entries stored while loading outlive this call. The progress display is removed after a failure
// too.
void genlprowbyrow_(Workspace& ws, EnvState& st, int& status) {
  releaseAll(st);
  freeconvexrows_(st);
  status = loadRows(ws, st);
  kxbremv_(st);
  releaseAll(st);
}

void scalarize_row_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& convexKind,
                    std::int32_t& randomFlag, int& status) {
  std::int32_t frame[kMaxFrame];
  std::int32_t length = 0;
  // Cleared before the frame is fetched, so both outputs are defined even when rowFrame fails and
  // the code is never run.
  convexKind = 0;
  randomFlag = 0;
  status = rowFrame(ws, st, row, frame, length);
  if (status != 0) return;
  exec_(ws, st, rowCodeStart(ws, st, row), frame, length, convexKind, randomFlag, status);
}

void buildvtypearray_(Workspace& ws, EnvState& st, int& status) {
  ScalarModel& m = st.gen.scalar;
  const std::int32_t n = m.columnCount;
  const std::int32_t s = st.gen.solvedOutCount;
  m.integerCount = 0;
  m.binaryCount = 0;
  // One entry more than there are columns, for the dummy variable. Each array has its own count
  // because sizeScalarArray takes it by reference.
  std::int64_t a = n + 1, b = n + 1, c = n + 1;
  status = sizeScalarArray(ws, st, m.varType, kScalarChars, a);
  if (status == 0) status = sizeScalarArray(ws, st, m.varLower, kScalarDoubles, b);
  if (status == 0) status = sizeScalarArray(ws, st, m.varUpper, kScalarDoubles, c);
  if (status != 0) return;
  char* type = scalarChars(ws, st, m.varType);
  double* lower = scalarDoubles(ws, st, m.varLower);
  double* upper = scalarDoubles(ws, st, m.varUpper);
  const double inf = st.core.infinity;
  const VariableArrays& v = st.model.vars;
  const BlockRef order(ws, st, st.gen.variableOrder, 2), flags(ws, st, v.integerFlag, 2);
  const BlockRef lo(ws, st, v.lower, 6), up(ws, st, v.upper, 6);
  std::atomic_ref<std::int32_t> integers(m.integerCount), binaries(m.binaryCount);
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t var = order.getInt(s + j);
    double l = lo.getDouble(var), u = up.getDouble(var);
    // A variable with lower bound 0 and upper bound minus infinity is loaded as free, from minus
    // to plus infinity.
    if (l == 0.0 && u == -inf) {
      l = -inf;
      u = inf;
    }
    char t = 'C';
    if (flags.getInt(var) != 0) {
      integers.fetch_add(1);
      t = 'I';
      // A binary variable is counted in both totals: three integer variables, one of them bounded
      // by 0 and 1, give integerCount 3 and binaryCount 1.
      if (l == 0.0 && u == 1.0) {
        t = 'B';
        binaries.fetch_add(1);
      }
    }
    type[j - 1] = t;
    lower[j - 1] = l;
    upper[j - 1] = u;
  }
  // The dummy variable's entry, continuous and nonnegative. It is filled every time but passed on
  // only when dummyRowFlag is 1.
  type[n] = 'C';
  lower[n] = 0.0;
  upper[n] = inf;
}

// Makes room for k more code words. An empty array asked for 2 words gets 1024, and a full one of
// 1024 grows to 2 * (1024 + 2) = 2052. On failure the recorded capacity is unchanged and nothing
// may be appended.
void checkfreeins_(Workspace& ws, EnvState& st, std::int64_t k, int& status) {
  ScalarModel& m = st.gen.scalar;
  status = 0;
  if (m.codeCount + k <= m.codeCapacity) return;
  const std::int64_t wanted =
      m.codeCapacity < kHugeList ? std::max(2 * (m.codeCapacity + k), kMinCodeRoom)
                                 : static_cast<std::int64_t>((m.codeCount + k) * 1.1f);
  std::int64_t n = wanted;
  status = sizeScalarArray(ws, st, m.code, kScalarInts, n);
  if (status != 0) {
    if (st.core.traceLevel >= 1) {
      traceOut(st, withInt(" UNSUCCESSFUL SCALAR INS ALLOCATION OF: ", wanted));
    }
    return;
  }
  m.codeCapacity = n;
  if (st.core.traceLevel >= 1) {
    traceOut(st, withInt(" SUCCESSFUL SCALAR INS ALLOCATION OF: ", wanted));
  }
}

// Does not check the capacity; the caller must have reserved the word through checkfreeins_. The
// array's address is looked up anew on each call, so growth between two calls does no harm.
void addscalarins_(Workspace& ws, EnvState& st, std::int32_t word) {
  ScalarModel& m = st.gen.scalar;
  scalarInts(ws, st, m.code)[m.codeCount++] = word;
}

// Stores the value and appends its number to the code, which needs one word already reserved.
// Numbers run on across rows: with a base of 5, the row's first constant writes the word 5. If the
// list cannot grow, neither the value nor the word is added.
void addconsttolist_(Workspace& ws, EnvState& st, double value, int& status) {
  ScalarModel& m = st.gen.scalar;
  status = 0;
  if (m.constantCount >= m.constantCapacity) {
    std::int64_t n = std::max(2 * m.constantCapacity, kMinConstRoom);
    status = sizeScalarArray(ws, st, m.constants, kScalarDoubles, n);
    if (status != 0) return;
    m.constantCapacity = n;
  }
  scalarDoubles(ws, st, m.constants)[m.constantCount++] = value;
  addscalarins_(ws, st, static_cast<std::int32_t>(m.constantBase + m.constantCount - 1));
}

// Count and capacity are cleared with the blocks, so the store reads as empty and not as full of
// released rows.
void freeconvexrows_(EnvState& st) {
  ConvexRowStore& c = st.gen.scalar.convex;
  rlsblkcm_(c.rows);
  rlsblkcm_(c.kinds);
  c.count = 0;
  c.capacity = 0;
}

}  // namespace zolma
