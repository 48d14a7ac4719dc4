// What the solver model gets besides its rows: names, convex-row marks, branching
// priorities, the row-block structure and start points; and the sensitivity
// ranges fetched after a solve.
#include "solverapi/model_loading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "core/messages.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

using namespace solveview;

namespace {

// Hands the library model the data its rows do not carry, and fetches the sensitivity ranges after
// a solve. Rows and columns are placed by their position in the solver order: the solved-out count
// comes off, the objective row is passed over, and the library index starts at 0. The work arrays
// are built for one call and dropped with it. Most failures are left in the error record for the
// caller to report, but start points report their own and convex rows return just the code.
void* model(EnvState& st) { return st.solver.handles.model; }

// Current columns n and rows m as the library counts them. On failure the code and the call's name
// are already recorded, so a caller has only its status left to set.
bool dimensions(EnvState& st, int& n, int& m) {
  int a = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  const int rc = _FKXGETDIMENSIONS(model(st), n, m, a, q, c, nl, nlo, vl, cl, ni);
  if (rc == 0) return true;
  st.err.i[0] = rc;
  setCallName(st, "KXgetDimensions");
  return false;
}

// A packed list of NUL-ended names and the addresses the library takes.
struct NameList {
  // The names share one buffer, and offsets are kept instead of pointers because a later push_back
  // may move the buffer.
  std::vector<char> text;
  std::vector<std::size_t> starts;

  void add(std::string_view name) {
    starts.push_back(text.size());
    for (char c : name) {
      // Blanks are dropped anywhere in a name, not just at its end: "UNIT A" becomes "UNITA".
      if (c != ' ') text.push_back(c);
    }
    text.push_back('\0');
  }
  // Call this after the last add and keep the list alive while the addresses are in use, since
  // they point into text. The closing null also gives an empty list one element.
  std::vector<char*> addresses() {
    std::vector<char*> a;
    a.reserve(starts.size() + 1);
    for (std::size_t s : starts) a.push_back(text.data() + s);
    a.push_back(nullptr);
    return a;
  }
};

// Pads with zeros on the left: prefix C, number 7 and width 3 give C007. A number wider than the
// width is kept whole, so 1234 gives C1234.
std::string numbered(const char* prefix, std::int32_t number, std::int32_t width) {
  std::string digits = std::to_string(number);
  if (static_cast<std::int32_t>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width - static_cast<std::int32_t>(digits.size())), '0');
  }
  return prefix + digits;
}

std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t var) {
  std::vector<char> field(kTextWidth, ' ');
  std::int32_t length = kTextWidth;
  vdx2nh_(ws, st, var, field, length);
  return std::string(field.data(), static_cast<std::size_t>(std::max(length, 0)));
}

std::string rowName(const Workspace& ws, const EnvState& st, std::int32_t row) {
  std::vector<char> field(kTextWidth, ' ');
  std::int32_t length = kTextWidth;
  rdx2nh_(ws, st, row, field, length);
  return std::string(field.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// The title with blanks as underscores, at most 799 characters.
std::string titleText(const Workspace& ws, const EnvState& st) {
  const ModelTextHeader& t = st.text;
  std::string s;
  if (t.titleLength < 1 || t.title < 1) return s;
  const char* base = reinterpret_cast<const char*>(blockBase(ws, st, t.title));
  s.assign(base, static_cast<std::size_t>(std::min(t.titleLength, kTextWidth - 1)));
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

// The variable of solver column i (1-based); past the order, the position itself.
std::int32_t columnVariable(const Workspace& ws, const EnvState& st, std::int32_t i) {
  const std::int32_t p = solvedOut(st) + i;
  // The capacity check keeps the read inside the order; an order entry of 0 falls back to the
  // position too.
  const std::int32_t v = p <= st.gen.orderCapacity ? variableOrder(ws, st, p) : 0;
  return v > 0 ? v : p;
}

NameList columnNames(Workspace& ws, EnvState& st, int style, int n) {
  NameList list;
  const std::int32_t dummy = dummyRowFlag(st);
  for (std::int32_t i = 1; i <= n - dummy; ++i) {
    list.add(style == 1 ? numbered("C", i, st.model.variableNameWidth)
                        : variableName(ws, st, columnVariable(ws, st, i)));
  }
  // The dummy variable is the last column, whereas the dummy constraint in rowNames is the first
  // row.
  if (dummy) list.add(style == 1 ? numbered("C", n, st.model.variableNameWidth) : "<Dummy_Variable>");
  return list;
}

NameList rowNames(Workspace& ws, EnvState& st, int style, int m) {
  NameList list;
  const std::int32_t dummy = dummyRowFlag(st);
  const std::int32_t obj = objectiveRow(st);
  if (dummy) list.add(style == 1 ? numbered("R", 1, st.model.rowNameWidth) : "<Dummy_Constraint>");
  // The row order also holds the objective, which gets no name here, so one more position is
  // walked. With model names, m = 5, an objective and no dummy row, last is 6, and the six
  // positions less the objective give five names.
  const std::int32_t last = m + (obj > 0 ? 1 : 0) - dummy;
  for (std::int32_t i = 1; i <= last; ++i) {
    if (style == 1) {
      list.add(numbered("R", i, st.model.rowNameWidth));
      continue;
    }
    const std::int32_t p = solvedOut(st) + i;
    const std::int32_t r = p <= rowCount(st) ? rowOrder(ws, st, p) : p;
    if (r != obj) list.add(rowName(ws, st, r));
  }
  return list;
}

std::string objectiveName(Workspace& ws, EnvState& st, int style) {
  if (style == 1) return "ROBJ";
  const std::int32_t obj = objectiveRow(st);
  if (obj < 1) return "<Dummy_Objective>";
  std::string s = rowName(ws, st, obj);
  // This name does not pass through NameList, so its blanks are taken out here.
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

// Sends title, columns, objective and rows in that order. The first failure ends the routine, and
// what was sent before it is not taken back.
void loadnames_(Workspace& ws, EnvState& st, int style, int& status) {
  int n = 0, m = 0;
  if (!dimensions(st, n, m)) {
    status = 2;
    return;
  }
  // The four calls share one name in the report, so the message does not tell which of them
  // failed.
  auto fail = [&](int rc) {
    st.err.i[0] = rc;
    setCallName(st, "KXloadNameData");
    status = 2;
  };
  status = 0;
  const std::string title = titleText(ws, st);
  if (!title.empty()) {
    const int rc = _FKXLOADNAMEDATATTL(model(st), title.c_str());
    if (rc != 0) return fail(rc);
  }
  NameList columns = columnNames(ws, st, style, n);
  std::vector<char*> columnAddresses = columns.addresses();
  int rc = _FKXLOADNAMEDATAVAR(model(st), columnAddresses.data());
  if (rc != 0) return fail(rc);
  const std::string objective = objectiveName(ws, st, style);
  rc = _FKXLOADNAMEDATAOBJ(model(st), objective.c_str());
  if (rc != 0) return fail(rc);
  NameList rows = rowNames(ws, st, style, m);
  std::vector<char*> rowAddresses = rows.addresses();
  if (m > 0) {
    rc = _FKXLOADNAMEDATAROW(model(st), rowAddresses.data());
    if (rc != 0) return fail(rc);
  }
}

// The solver row of a marked row: the remaining rows before it in the row
// order, the objective row not counted wherever it stands.
void loadconvexrows_(Workspace& ws, EnvState& st, int& status) {
  const ConvexRowStore& c = st.gen.scalar.convex;
  const std::int32_t obj = objectiveRow(st);
  const std::int32_t objPos = obj > 0 ? rowPosition(ws, st, obj) : 0;
  for (std::int64_t k = 1; k <= c.count; ++k) {
    std::int32_t row = 0, kind = 0;
    _IGETCM(c.rows, k, row);
    _IGETCM(c.kinds, k, kind);
    const std::int32_t pos = rowPosition(ws, st, row);
    std::int32_t index = pos - solvedOut(st) - 1;
    // Counts the objective out only if it stands among the remaining rows and before this one.
    // With 2 rows solved out, the marked row at position 6 and the objective at 4, the index is 6
    // - 2 - 1 = 3, less 1 = 2. A solved-out objective is already covered by the subtraction above.
    if (obj > 0 && objPos > solvedOut(st) && objPos < pos) index -= 1;
    const int property = kind == 1 ? 2 : kind == 2 ? 3 : -100;
    status = _FKXSETCONSTRAINTPROPERTY(model(st), index, property);
    // A positive code leaves the later marks unsent. With no marks at all, status keeps the value
    // it came in with.
    if (status > 0) return;
  }
}

void passprioritiestoapi_(Workspace& ws, EnvState& st, int& status) {
  const PriorityList& list = st.exec.priorities;
  if (list.count < 1) return;
  int n = 0, m = 0;
  if (!dimensions(st, n, m)) {
    status = 2;
    return;
  }
  // One element for each library column; a column without a listed priority keeps 0.
  std::vector<int> priorities(static_cast<std::size_t>(std::max(n, 1)), 0);
  for (std::int64_t k = 1; k <= list.count; ++k) {
    const std::int32_t v = intAt(ws, st, list.variable, k);
    const std::int32_t h = variablePosition(ws, st, v);
    // A variable that was solved out or lies past the generated columns has no library column and
    // is passed over. Position 7 with 2 solved out goes to element 4. If a variable is listed
    // twice, the later priority stays.
    if (h > solvedOut(st) && h <= solvedOut(st) + columnCount(st) && h - solvedOut(st) <= n) {
      priorities[static_cast<std::size_t>(h - solvedOut(st) - 1)] = intAt(ws, st, list.priority, k);
    }
  }
  const int rc = _FKXLOADVARPRIORITIES(model(st), priorities.data());
  status = 0;
  if (rc != 0) {
    st.err.i[0] = rc;
    setCallName(st, "KXloadVarPriorities");
    status = 2;
  }
}

void passblockstructuretoapi_(Workspace& ws, EnvState& st, int& status) {
  int n = 0, m = 0;
  if (!dimensions(st, n, m)) {
    status = 2;
    return;
  }
  // The row loop runs while h <= m, so h = m must still be a valid element.
  std::vector<int> rowBlocks(static_cast<std::size_t>(m) + 1, 0);
  std::vector<int> colBlocks(static_cast<std::size_t>(std::max(n, 1)), 0);
  std::int32_t largest = 0;
  const std::int32_t obj = objectiveRow(st);
  if (st.model.rows.blockStructureCount > 0 && rowCount(st) > solvedOut(st)) {
    std::int32_t h = 0;
    for (std::int32_t p = solvedOut(st) + 1; p <= rowCount(st) && h <= m; ++p) {
      const std::int32_t r = rowOrder(ws, st, p);
      // The objective does not advance h, which keeps h equal to the library's row index.
      if (r == obj) continue;
      const std::int32_t b = intAt(ws, st, st.model.rows.blockNumber, r);
      rowBlocks[static_cast<std::size_t>(h)] = b;
      largest = std::max(largest, b);
      if (st.core.traceLevel > 1) {
        lprint_(st, st.con.currentOutput,
                " ASSIGN ROW: " + rowName(ws, st, r) + " TO BLOCK: " + std::to_string(b) +
                    " API ROW INDEX: " + std::to_string(h));
      }
      ++h;
    }
  }
  // Block numbers count from 0, so a largest number of 3 means 4 blocks. Without a block structure
  // all rows stay in block 0 and the count is 1.
  st.solver.blockCount = largest + 1;
  const int rc = _FKXLOADBLOCKSTRUCTURE(model(st), st.solver.blockCount, rowBlocks.data(),
                                        colBlocks.data(), 0);
  status = 0;
  if (rc != 0) {
    st.err.i[0] = rc;
    setCallName(st, "KXloadBlockStructure");
    status = 2;
  }
}

void ypasspointtoapi_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  // Odd modes send an ordinary start point, even ones a start point for the integer search. Modes
  // 1 and 2 send plain vectors in which the place is the column, 3 and 4 the same values with
  // indexes, 5 and 6 integer variables alone.
  const int mode = st.params.ipstrt;
  const GenerateFigures& f = figures(st);
  if (f.integerVariableCount <= 0 && f.nonlinearRowCount <= 0) return;
  const std::int32_t columns = f.generatedColumnCount;
  std::vector<double> values;
  std::vector<int> index;
  const bool integersOnly = mode == 5 || mode == 6;
  for (std::int32_t i = 1; i <= columns - dummyRowFlag(st); ++i) {
    // A column past the model's own has no variable and starts at 0. It may not be left out in
    // modes 1 and 2, or the later values would move to the wrong columns.
    const std::int32_t var = i <= columnCount(st) ? variableOrder(ws, st, solvedOut(st) + i) : 0;
    const double x = var > 0 ? doubleAt(ws, st, st.model.vars.value, var) : 0.0;
    if (integersOnly && (var < 1 || intAt(ws, st, st.model.vars.integerFlag, var) != 1)) continue;
    values.push_back(x);
    index.push_back(i - 1);
    if (st.core.traceLevel > 0 && var > 0) {
      std::string name = variableName(ws, st, var);
      name.resize(static_cast<std::size_t>(std::max(st.params.linlen, 1)), ' ');
      char number[40];
      std::snprintf(number, sizeof number, "%.15G", x);
      lprint_(st, st.con.currentOutput, " PASSING POINT: " + name + "   " + number);
    }
  }
  // The loop above stops before the dummy variable. Modes 1 to 4 cover the full set of columns, so
  // its 0 is added last, matching its place in the model.
  if (dummyRowFlag(st) && mode >= 1 && mode <= 4) {
    values.push_back(0.0);
    index.push_back(columns - 1);
  }
  const int count = static_cast<int>(values.size());
  int rc = 0;
  switch (mode) {
    case 1: rc = _FKXLOADVARSTARTPOINT(model(st), values.data()); break;
    case 2: rc = _FKXLOADMIPVARSTARTPOINT(model(st), values.data()); break;
    case 3: case 5: rc = _FKXLOADVARSTARTPOINTPARTIAL(model(st), count, index.data(), values.data()); break;
    case 4: case 6: rc = _FKXLOADMIPVARSTARTPOINTPARTIAL(model(st), count, index.data(), values.data()); break;
    // Another mode sends nothing, and rc stays 0.
    default: break;
  }
  if (rc != 0) libraryError(ws, st, rc, "KXloadVarStartPoint");
}

namespace {

// Objective and row ranges from the library: a linear model's own, a nonlinear one's
// (without quadratic terms) through the nonlinear ranging call. The failing call's
// name is left in `name`.
int fetchRanges(EnvState& st, bool nonlinear, std::vector<double>& objA,
                std::vector<double>& objB, std::vector<double>& rowA, std::vector<double>& rowB,
                const char*& name) {
  if (nonlinear) {
    name = "KXgetNLPRanges";
    return _FKXGETNLPRANGES(model(st), nullptr, 1, rowA.data(), rowB.data(), 1, objA.data(),
                            objB.data(), 0, nullptr, nullptr);
  }
  // The name is set before each of the two calls, so an early return leaves the one that failed.
  name = "KXgetObjectiveRanges";
  if (int rc = _FKXGETOBJECTIVERANGES(model(st), objA.data(), objB.data()); rc != 0) return rc;
  name = "KXgetConstraintRanges";
  return _FKXGETCONSTRAINTRANGES(model(st), rowA.data(), rowB.data());
}

}  // namespace

void loadranges_(Workspace& ws, EnvState& st, int& status) {
  RangeBlocks& r = st.solver.ranges;
  _FKXSETMODELLOGFUNC(model(st), nullptr, nullptr);
  const GenerateFigures& f = figures(st);
  std::int32_t nc = std::max(f.generatedColumnCount, 1);
  std::int32_t nr = std::max(f.generatedRowCount + 1, 2);
  int s[4] = {};
  setblk_(ws, st, 6, nc, r.objectiveA, s[0]);
  // Set again so that the second block's size does not depend on what the first call left in nc;
  // nr is treated the same way below.
  nc = std::max(f.generatedColumnCount, 1);
  setblk_(ws, st, 6, nc, r.objectiveB, s[1]);
  setblk_(ws, st, 6, nr, r.rowA, s[2]);
  nr = std::max(f.generatedRowCount + 1, 2);
  setblk_(ws, st, 6, nr, r.rowB, s[3]);
  // Both failure paths release the four blocks together, so a partly filled set is not left
  // behind.
  auto releaseAll = [&] {
    rlsblk_(st, r.objectiveA);
    rlsblk_(st, r.objectiveB);
    rlsblk_(st, r.rowA);
    rlsblk_(st, r.rowB);
  };
  // Status 0 has two meanings for the blocks: filled with ranges, or allocated with nothing
  // fetched when the model kind has no ranges.
  status = 0;
  if (s[0] || s[1] || s[2] || s[3]) {
    releaseAll();
    status = 1;
  } else if (posdCount(st) < 1 && (f.nonlinearVariableCount <= 0 || f.quadraticCount <= 0)) {
    // A model with @POSD rows has none, though its columns are read linearly: nothing
    // is fetched, as for a nonlinear model with quadratic terms.
    // The library writes into scratch vectors; blocks need not be 8-byte aligned.
    const std::size_t cols = static_cast<std::size_t>(std::max(f.generatedColumnCount, 1));
    const std::size_t rows = static_cast<std::size_t>(std::max(f.generatedRowCount, 1));
    std::vector<double> objA(cols), objB(cols), rowA(rows), rowB(rows);
    const char* name = nullptr;
    const int rc = fetchRanges(st, f.nonlinearVariableCount > 0, objA, objB, rowA, rowB, name);
    if (rc != 0) {
      st.err.i[0] = rc;
      setCallName(st, name);
      releaseAll();
      status = 3;
    } else {
      for (std::size_t k = 0; k < static_cast<std::size_t>(f.generatedColumnCount); ++k) {
        putDouble(ws, st, r.objectiveA, static_cast<std::int64_t>(k) + 1, objA[k]);
        putDouble(ws, st, r.objectiveB, static_cast<std::int64_t>(k) + 1, objB[k]);
      }
      // The row count includes the objective, which has no library row. With a count of 4, library
      // rows 0 to 2 go to elements 2 to 4, and element 1 is not written. Testing k + 1 instead of
      // count - 1 avoids unsigned wraparound at a count of 0.
      for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(f.generatedRowCount); ++k) {
        putDouble(ws, st, r.rowA, static_cast<std::int64_t>(k) + 2, rowA[k]);
        putDouble(ws, st, r.rowB, static_cast<std::int64_t>(k) + 2, rowB[k]);
      }
    }
  }
  // Every branch above falls through to here, so the callback is cleared after a failure as well.
  _FKXSETCALLBACK(model(st), nullptr, nullptr);
}

}  // namespace zolma
