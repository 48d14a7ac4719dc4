// The structural analyzer's solving step: equality rows matched to the
// variables they fix, ordered into blocks, and the rows that can be solved one
// at a time solved for their variables; and the @POSD variable flags.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "services/param_format.h"
#include "generator/analyzer.h"
#include "generator/analyzer_internal.h"
#include "generator/matching.h"
#include "generator/rowsolve.h"

namespace zolma {

namespace {

// Finds variables that equality rows determine and solves for them one row at a time.
// solveEqualities puts the equalities first, matches each to at most one variable, arranges the
// matched pairs by dependence and picks those whose other variables are already solved. These
// pairs end up at places 1..solvedOutCount of both orders, and solveRows works through them in
// that sequence. The steps hand results on through the shared order and position blocks, whose
// meaning changes between steps, so they must run in this order. A polled interrupt ends the step
// with a.status set.
void trace(Analysis& a, std::string_view line) {
  if (a.st.core.traceLevel >= 1) lprint_(a.st, a.st.con.currentOutput, line);
}

std::string displayName(const Workspace& ws, const EnvState& st, bool row, std::int32_t k,
                        std::size_t width) {
  // Pads with blanks or cuts to exactly width characters, so trace columns line up; a negative
  // returned length counts as an empty name.
  std::array<char, kTextWidth> text{};
  std::int32_t length = static_cast<std::int32_t>(width);
  if (row) {
    rdx2nh_(ws, st, k, text, length);
  } else {
    vdx2nh_(ws, st, k, text, length);
  }
  std::string s(text.data(), static_cast<std::size_t>(std::max(length, 0)));
  s.resize(width, ' ');
  return s;
}

// When this returns true, a.status already holds the reason and the caller has to leave the step
// at once.
bool polled(Analysis& a) {
  const int cause = interruptcheck_ui_(a.st);
  if (cause == 0) return false;
  a.status = interruptStatus(cause);
  return true;
}

// The views of the tables the step works on.
struct Tables {
  BlockRef rowOrder, rowPosition, columnStart, equalityCount, columns, varOrder, varPosition;
};

Tables tablesOf(Analysis& a) {
  EnvState& st = a.st;
  const RowArrays& r = st.model.rows;
  const GeneratorState& g = st.gen;
  // Behind the generic names, rowInt4 holds row positions, rowInt6 column starts and rowInt7 the
  // variable count of each equality, 0 for other rows. The initializers must follow the field
  // order of Tables.
  return {BlockRef(a.ws, st, r.rowMap, 2),        BlockRef(a.ws, st, r.rowInt4, 2),
          BlockRef(a.ws, st, r.rowInt6, 2),       BlockRef(a.ws, st, r.rowInt7, 2),
          BlockRef(a.ws, st, g.columnList, 2),    BlockRef(a.ws, st, g.variableOrder, 2),
          BlockRef(a.ws, st, g.variablePosition, 2)};
}

// Positions 1..S the singleton equalities, then the other equalities, then the
// rest, each in row-number order. Returns the number of equalities.
std::int32_t permuteRows(Analysis& a, const Tables& t) {
  trace(a, "PERMUTING ROWS, SNG 1ST, EQ 2ND, THEN INEQS...");
  const std::int32_t numcon = a.st.model.rowCount;
  std::int32_t next = 0;
  // next runs on through the three calls, so each group starts where the last one ended. Counts 2,
  // 0, 1, 3 for rows 1 to 4 give the order 3, 1, 4, 2.
  const auto place = [&](auto keep) {
    for (std::int32_t i = 1; i <= numcon; ++i) {
      if (!keep(t.equalityCount.getInt(i))) continue;
      t.rowOrder.putInt(++next, i);
      t.rowPosition.putInt(i, next);
    }
  };
  place([](std::int32_t n) { return n == 1; });
  place([](std::int32_t n) { return n >= 2; });
  // Taken before the last group is placed, so it counts the equalities alone: 3 in the example
  // above.
  const std::int32_t neq = next;
  place([](std::int32_t n) { return n < 1; });
  return neq;
}

// Runs the matching over positions 1..neq; fills orders 1..A. Returns A, or -1
// when the step must end the analysis.
std::int32_t matchRows(Analysis& a, const Tables& before, std::int32_t neq) {
  EnvState& st = a.st;
  const std::int32_t m = st.model.variableCount;
  std::vector<std::int32_t> start(neq), length(neq), pred(neq), look(neq), scan(neq);
  std::vector<std::int32_t> assignment(static_cast<std::size_t>(m) + 1), visited(assignment.size());
  std::vector<std::int32_t> rows(static_cast<std::size_t>(neq) + 1), columns;
  // The matching works on its own copy of the equalities' columns: classifying a
  // row may build a set, and block operations may move the column list.
  for (std::int32_t p = 1; p <= neq; ++p) {
    const std::int32_t row = before.rowOrder.getInt(p);
    rows[static_cast<std::size_t>(p)] = row;
    // Starts are 1-based offsets into columns: rows with 1 and 2 variables start at 1 and 2.
    start[static_cast<std::size_t>(p - 1)] = static_cast<std::int32_t>(columns.size()) + 1;
    length[static_cast<std::size_t>(p - 1)] = before.equalityCount.getInt(row);
    for (std::int32_t q = before.columnStart.getInt(row); q < before.columnStart.getInt(row + 1); ++q) {
      columns.push_back(before.columns.getInt(q));
    }
  }
  trace(a, "CALL TRNREC TO ASSIGN VARS TO ROWS...");
  std::int32_t matched = 0, unclassified = 0, interrupted = 0;
  const auto count = static_cast<std::int32_t>(columns.size());
  trnrec_(a.ws, st, m, neq, columns.data(), count, start.data(), length.data(), assignment.data(),
          matched, pred.data(), look.data(), visited.data(), scan.data(), unclassified, interrupted);
  // endOfPass reads this flag to decide whether newly fixed variables justify another pass.
  st.gen.unclassifiedFlag = unclassified;
  // The interrupt is tested before the classifier's fault, so an interrupt decides the status if
  // both are present.
  if (polled(a)) return -1;
  if (const ClassifierFault f = lastClassifierFault(st); f.status != 0) {
    st.err.i[0] = f.row;
    st.err.i[1] = f.status;
    st.err.i[2] = f.variable;
    a.status = kAnalyzerClassifierFault;
    return -1;
  }
  if (st.core.traceLevel >= 1) {
    lprint_(st, st.con.currentOutput, "NO. OF VARS ASSIGNED IN TRNREC:" + formatListInt(matched));
    lprint_(st, st.con.currentOutput, "TRNREC ASSIGNMENTS:");
  }
  // The views are fetched again because block operations during the matching may have moved the
  // tables; those in before must not be used from here on.
  const Tables t = tablesOf(a);
  std::int32_t k = 0;
  for (std::int32_t v = 1; v <= m; ++v) {
    // The matching returns a position among the equalities, not a row number, and 0 or less for no
    // match. The saved rows list translates it, since rowOrder is overwritten in this loop. If
    // rows holds 3, 1, 4 and the assignments are 0, 3, 1, pair 1 is variable 2 with row 4 and pair
    // 2 is variable 3 with row 3.
    const std::int32_t p = assignment[static_cast<std::size_t>(v - 1)];
    if (p < 1) continue;
    const std::int32_t row = rows[static_cast<std::size_t>(p)];
    ++k;
    t.varOrder.putInt(k, v);
    t.varPosition.putInt(v, k);
    t.rowOrder.putInt(k, row);
    t.rowPosition.putInt(row, k);
    if (st.core.traceLevel >= 1) {
      lprint_(st, st.con.currentOutput,
              "    VARIABLE: " + displayName(a.ws, st, false, v, 20) + " ASSIGNED TO ROW: " +
                  displayName(a.ws, st, true, row, std::max(st.params.linlen - 20, 1)));
    }
  }
  return k;
}

// Edges of node k: the positions of the matched variables of row RowOrder(k).
void buildGraph(const Tables& t, std::int32_t n, std::vector<std::int32_t>& edgeStart,
                std::vector<std::int32_t>& edgeEnd, std::vector<std::int32_t>& edges) {
  // Start and end are 1-based and inclusive. If node 1 has edges 1 and 2 and node 2 has edge 2,
  // the starts are 1, 3 and the ends 2, 3; a node without edges ends one below its start.
  edgeStart.assign(static_cast<std::size_t>(n), 0);
  edgeEnd.assign(static_cast<std::size_t>(n), 0);
  edges.clear();
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t row = t.rowOrder.getInt(k);
    edgeStart[static_cast<std::size_t>(k - 1)] = static_cast<std::int32_t>(edges.size()) + 1;
    for (std::int32_t q = t.columnStart.getInt(row); q < t.columnStart.getInt(row + 1); ++q) {
      const std::int32_t p = t.varPosition.getInt(t.columns.getInt(q));
      // Position 0 is a variable without a row. It gives no edge here, but solvableNow still
      // refuses a row that contains it.
      if (p != 0) edges.push_back(p);
    }
    edgeEnd[static_cast<std::size_t>(k - 1)] = static_cast<std::int32_t>(edges.size());
  }
}

// True when every variable of the row but v is already solved (position >= 1).
bool solvableNow(const Tables& t, std::int32_t row, std::int32_t v) {
  // Relies on chooseSolvable having cleared all positions and set 1 for each solved variable. The
  // row's own variable v is exempt because it is the one to be solved for.
  for (std::int32_t q = t.columnStart.getInt(row); q < t.columnStart.getInt(row + 1); ++q) {
    const std::int32_t w = t.columns.getInt(q);
    if (w != v && t.varPosition.getInt(w) < 1) return false;
  }
  return true;
}

// Orders the n matched pairs into blocks and picks the rows solvable one at a
// time; fills orders 1..SolvedOutCount. False when the step must end.
bool chooseSolvable(Analysis& a, const Tables& t, std::int32_t n) {
  EnvState& st = a.st;
  const std::int32_t m = st.model.variableCount;
  std::vector<std::int32_t> edgeStart, edgeEnd, edges;
  // The graph has to be built while varPosition still holds the matching's positions, which are
  // wiped further down.
  buildGraph(t, n, edgeStart, edgeEnd, edges);
  const auto edgeCount = static_cast<std::int32_t>(edges.size());
  std::vector<std::int32_t> order(n), visit(n), blockStart(n), low(n), parent(n), newOrder(n),
      newStart(n);
  trace(a, "CALLING TRIANGULARIZATION ROUTINES...");
  std::int32_t blocks = 0;
  bumps_(n, edgeCount, edgeStart.data(), edgeEnd.data(), edges.data(), order.data(), visit.data(),
         blockStart.data(), low.data(), parent.data(), blocks);
  if (polled(a)) return false;
  minbmp_(n, edges.data(), edgeStart.data(), edgeCount, edgeEnd.data(), blocks, order.data(),
          blockStart.data(), low.data(), newOrder.data(), newStart.data());
  if (polled(a)) return false;
  // Copies the pairs, because the order tables they come from are rewritten in the new sequence at
  // the end.
  std::vector<std::int32_t> rows(static_cast<std::size_t>(n) + 1), vars(rows.size());
  for (std::int32_t k = 1; k <= n; ++k) {
    rows[static_cast<std::size_t>(k)] = t.rowOrder.getInt(k);
    vars[static_cast<std::size_t>(k)] = t.varOrder.getInt(k);
  }
  // From here until the solved pairs are written back, a position only says solved (1) or not (0),
  // not a place in the order.
  for (std::int32_t v = 1; v <= m; ++v) t.varPosition.putInt(v, 0);
  GeneratorState& g = st.gen;
  g.solvedOutCount = 0;
  std::vector<std::int32_t> listRow(rows.size()), listVar(rows.size());
  // Solvable pairs fill the lists from the front and refused ones from the back, and the two meet
  // without a gap. For pairs A, B, C, D with B and C refused, the result is A, D, C, B.
  std::int32_t back = n;
  for (std::int32_t p = 1; p <= n; ++p) {
    const std::int32_t node = order[static_cast<std::size_t>(p - 1)];
    const std::int32_t row = rows[static_cast<std::size_t>(node)];
    const std::int32_t v = vars[static_cast<std::size_t>(node)];
    // Each pair is tested once. A refused variable keeps position 0, so later rows that contain it
    // are refused as well.
    if (!solvableNow(t, row, v)) {
      listRow[static_cast<std::size_t>(back)] = row;
      listVar[static_cast<std::size_t>(back--)] = v;
      continue;
    }
    ++g.solvedOutCount;
    statupd_(st, 1, m - g.solvedOutCount);
    statupd_(st, 2, st.model.rowCount - g.solvedOutCount);
    if (polled(a)) return false;
    listRow[static_cast<std::size_t>(g.solvedOutCount)] = row;
    listVar[static_cast<std::size_t>(g.solvedOutCount)] = v;
    // Must be set before the next pair is tested, since later rows may depend on this variable.
    t.varPosition.putInt(v, 1);
  }
  // Only solved variables get their place; refused ones stay at position 0 and are placed later by
  // orderVariables. The rows below are written for all n pairs.
  for (std::int32_t k = 1; k <= g.solvedOutCount; ++k) {
    t.varOrder.putInt(k, listVar[static_cast<std::size_t>(k)]);
    t.varPosition.putInt(listVar[static_cast<std::size_t>(k)], k);
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    t.rowOrder.putInt(k, listRow[static_cast<std::size_t>(k)]);
    t.rowPosition.putInt(listRow[static_cast<std::size_t>(k)], k);
  }
  statupd_(st, -1, m - g.solvedOutCount);
  statupd_(st, -2, st.model.rowCount - g.solvedOutCount);
  if (polled(a)) return false;
  if (st.core.traceLevel >= 2) {
    lprint_(st, st.con.currentOutput, " NO. OF FIXED VARS FOUND:" + formatListInt(g.solvedOutCount));
  }
  return true;
}

void markFixed(Analysis& a, std::int32_t v) {
  EnvState& st = a.st;
  const VariableArrays& vars = st.model.vars;
  const std::int32_t pass = st.gen.passNumber;
  const BlockRef fixPass(a.ws, st, vars.firstReference, 2);
  // Keeps the earliest pass: a variable recorded with pass 2 stays at 2 when pass 3 solves it
  // again.
  fixPass.putInt(v, std::min(pass, fixPass.getInt(v)));
  putRowInt(a, vars.status, v, 4);
  // A fixed variable gives up its stage entries, but only in a model with stages and both stage
  // arrays present.
  if (st.solver.highestStage >= 0 && vars.stage > 0 && vars.stage2 > 0) {
    putRowInt(a, vars.stage, v, kUnsetMark);
    putRowInt(a, vars.stage2, v, 0);
  }
}

bool solveRows(Analysis& a) {
  EnvState& st = a.st;
  GeneratorState& g = st.gen;
  const std::int32_t n = g.solvedOutCount;
  if (n < 1) return true;
  // Room for the worst case, in which every row has non-unique roots, at two entries per pair.
  std::int64_t size = 2 * std::int64_t{n};
  int status = 0;
  setblk_(a.ws, st, 2, size, g.nonUniqueRoots, status);
  if (status != 0) {
    st.err.i[0] = 5;
    a.status = kAnalyzerNoMemory;
    return false;
  }
  g.nonUniqueRootCount = 0;
  // The sequence matters: row k may use variables solved at smaller k. The tables are read through
  // rowInt each time, so no view is held across the solver call.
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t row = rowInt(a, st.model.rows.rowMap, k);
    const std::int32_t v = rowInt(a, g.variableOrder, k);
    std::int32_t failures = 0;
    int result = 0;
    secslv_(a.ws, st, row, v, failures, result);
    // 1 means no solution and ends the analysis with row, variable and failures in the error
    // record; -1 means a value that is not the only root, which is noted while solving goes on.
    if (result == 1) {
      st.err.i[0] = row;
      st.err.i[1] = v;
      st.err.i[2] = failures;
      a.status = kAnalyzerUnsolvable;
      return false;
    }
    if (result == -1) {
      ++g.nonUniqueRootCount;
      // Pairs are stored side by side with the row first: the third one takes entries 5 and 6.
      putRowInt(a, g.nonUniqueRoots, 2 * g.nonUniqueRootCount - 1, row);
      putRowInt(a, g.nonUniqueRoots, 2 * g.nonUniqueRootCount, v);
    }
    markFixed(a, v);
    if (polled(a)) return false;
  }
  return true;
}

void traceValues(Analysis& a) {
  EnvState& st = a.st;
  if (st.core.traceLevel < 1) return;
  lprint_(st, st.con.currentOutput, " VARIABLE VALUES:");
  const VariableArrays& v = st.model.vars;
  for (std::int32_t k = 1; k <= st.model.variableCount; ++k) {
    const std::int32_t s = rowInt(a, v.status, k);
    // Status 4, set by markFixed, is shown as F, and higher values as P.
    const char* mark = s == 4 ? "F" : s > 4 ? "P" : " ";
    lprint_(st, st.con.currentOutput,
            std::string(" ") + mark + formatListInt(k) + ". " + displayName(a.ws, st, false, k, 20) +
                formatListReal(BlockRef(a.ws, st, v.value, 6).getDouble(k)) +
                formatListInt(rowInt(a, v.firstReference, k)));
  }
}

}  // namespace

bool solveEqualities(Analysis& a) {
  EnvState& st = a.st;
  // Must come before the views are taken, because growing the order blocks changes what they refer
  // to.
  if (!ensureVariableRoom(a)) {
    st.err.i[0] = 5;
    a.status = kAnalyzerNoMemory;
    return false;
  }
  const Tables t = tablesOf(a);
  // matchRows writes positions for matched variables only, so the rest must already be 0 for
  // buildGraph to skip them.
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) t.varPosition.putInt(v, 0);
  const std::int32_t neq = permuteRows(a, t);
  // The flags are rebuilt on each solving step, before the matching, so that they cover the
  // current number of variables.
  if (st.comp.posdCount > 0) {
    trace(a, "CREATING POSD VAR INDICATOR ARRAY...");
    int status = 0;
    createposdind_(a.ws, st, status);
    if (status != 0) {
      a.status = kAnalyzerPosdFlags;
      return false;
    }
  }
  const std::int32_t matched = matchRows(a, t, neq);
  if (matched < 0) return false;
  // Solving starts from nothing in each pass. With no matched pair the count stays 0 and solveRows
  // returns at once.
  st.gen.solvedOutCount = 0;
  if (matched >= 1 && !chooseSolvable(a, tablesOf(a), matched)) return false;
  if (!solveRows(a)) return false;
  traceValues(a);
  a.solvedOnce = true;
  return true;
}

void createposdind_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  const CompilerState& c = st.comp;
  if (c.posdCount < 1) return;
  GeneratorState& g = st.gen;
  std::int64_t n = std::max(st.model.variableCount, 1);
  setblk_(ws, st, 1, n, g.posdVariableFlags, status);
  // Whatever code the block request returned, the caller sees 1.
  if (status != 0) {
    status = 1;
    return;
  }
  const BlockRef flags(ws, st, g.posdVariableFlags, 1);
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) flags.putChar(v, 0);
  const SetTables& t = st.model.sets;
  for (std::int32_t k = 1; k <= c.posdCount; ++k) {
    // Each listed attribute leads to its set, and from there to that attribute's variable for
    // every member of the set.
    const std::int32_t attr = intAt(ws, st, c.posdAttributes, k);
    const std::int32_t s = intAt(ws, st, t.idownr, attr);
    const std::int32_t first = intAt(ws, st, t.inantr, s);
    const std::int32_t per = attributesOf(ws, st, s);
    const std::int32_t offset = attr - intAt(ws, st, t.lastub, s);
    for (std::int32_t m = 1; m <= intAt(ws, st, t.ihsmnmems, s); ++m) {
      // A member's attributes lie side by side, so one attribute recurs every per variables. With
      // first 11, per 3 and offset 1, the members give 12, 15, 18. The product is formed in 64
      // bits, and the range test then drops numbers that are no variable.
      const std::int64_t v = first + std::int64_t{m - 1} * per + offset;
      if (v >= 1 && v <= st.model.variableCount) flags.putChar(v, 1);
    }
  }
}

}  // namespace zolma
