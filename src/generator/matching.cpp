// Row-variable matching (maximum transversal by depth-first search with
// look-ahead), strong components of the matched rows in lower block-triangular
// order, and the move of single rows out of the way of the bumps.
#include "generator/matching.h"

#include <algorithm>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "generator/classify.h"

namespace zolma {

namespace {

// What the candidate test needs of the model, fixed for one matching.
struct CandidateTest {
  Workspace& ws;
  EnvState& st;
  const std::int32_t* rowOrder = nullptr;  // RowOrder, element p at [p - 1]
  const std::int32_t* stage = nullptr;     // null in a deterministic model
  const char* posd = nullptr;              // null without @POSD matrices
  bool linear = false;
  // Refers to the caller's output word, so a candidate left without a class is reported straight
  // through trnrec_.
  std::int32_t& unclassified;
};

// The views of the blocks the test reads; taken again after a classification,
// which may move blocks.
void refresh(CandidateTest& t) {
  EnvState& st = t.st;
  // The view stays null unless stages are in use and their block exists; acceptable then skips the
  // stage test altogether.
  t.stage = st.solver.highestStage >= 0 && st.model.vars.stage > 0
                ? BlockRef(t.ws, st, st.model.vars.stage, 2).base()
                : nullptr;
  t.posd = st.comp.posdCount > 0 && st.gen.posdVariableFlags > 0
               ? reinterpret_cast<const char*>(BlockRef(t.ws, st, st.gen.posdVariableFlags, 1).base())
               : nullptr;
  t.rowOrder = t.linear ? BlockRef(t.ws, st, st.model.rows.rowMap, 2).base() : nullptr;
}

// Tells whether a candidate must also occur linearly in its row: always at subout 3, at subout 2
// only with global at least 1 or multis at least 2. Otherwise acceptable never calls the
// classifier.
bool linearMode(const EnvState& st) {
  const ParameterValues& p = st.params;
  return p.subout == 3 || (p.subout == 2 && (p.global >= 1 || p.multis >= 2));
}

// May variable v be solved out of the row at position p?
bool acceptable(CandidateTest& t, std::int32_t p, std::int32_t v) {
  // The cheap flag tests come first and the classifier last, since it has to interpret the row's
  // code. A negative stage bars the variable.
  if (t.stage && t.stage[v - 1] < 0) return false;
  if (t.posd && t.posd[v - 1] == 1) {
    if (t.st.core.traceLevel >= 1) {
      lprint_(t.st, t.st.con.currentOutput,
              " DROPPING VAR: " + std::to_string(v) + " IN TRNREC DUE TO POSD");
    }
    return false;
  }
  if (varisnosub_(t.ws, t.st, v)) return false;
  if (!t.linear) return true;
  const std::int32_t row = t.rowOrder[p - 1];
  int cls = kClassUnknown;
  // The code block's base is taken anew for each call, and refresh follows at once, because
  // pointers held across the classification may no longer be valid.
  const int status =
      xecute_lincheck_(t.ws, t.st, row, v, BlockRef(t.ws, t.st, t.st.comp.codeBlock, 2).base(), cls);
  refresh(t);
  GeneratorState& g = t.st.gen;
  // Only the first fault since trnrec_ cleared the fields is kept. A fault does not end the
  // matching; the class in cls alone decides about this candidate.
  if (status != kLincheckDone && g.classifierFault == 0) {
    g.classifierFault = status;
    g.classifierFaultRow = row;
    g.classifierFaultVariable = v;
  }
  // cls starts as unknown, so a classification that sets nothing both raises the flag and rejects
  // the variable.
  if (cls == kClassUnknown) t.unclassified = kTrue;
  return cls == kClassAffine || cls == kClassLinearMixed;
}

// Entry numbers are 1-based and end is inclusive: start 5 and length 3 give entries 5 to 7. An
// empty row has its end one before its first entry.
struct Rows {
  const std::int32_t* columns;
  const std::int32_t* start;
  const std::int32_t* length;
  std::int32_t first(std::int32_t p) const { return start[p - 1]; }
  std::int32_t end(std::int32_t p) const { return start[p - 1] + length[p - 1] - 1; }
  std::int32_t at(std::int32_t e) const { return columns[e - 1]; }
};

// Makes every row on the search path from q back to the root take the variable
// it reached its successor through; v (free) goes to q.
void augment(std::int32_t q, std::int32_t v, const Rows& rows, std::int32_t* assignment,
             const std::int32_t* predecessor, const std::int32_t* scanRest) {
  assignment[v - 1] = q;
  for (std::int32_t j = q; predecessor[j - 1] != -1;) {
    const std::int32_t i = predecessor[j - 1];
    // The scan lowers scanRest after reading an entry, hence the extra 1. With entries 5 to 7 and
    // a rest of 2, the scan reads entry 5 and leaves 1; here 7 - 1 - 1 gives 5 again.
    const std::int32_t w = rows.at(rows.end(i) - scanRest[i - 1] - 1);
    assignment[w - 1] = i;
    j = i;
  }
}

// The look-ahead from q: the first unmatched acceptable variable (0 none).
std::int32_t lookAheadFrom(CandidateTest& t, const Rows& rows, std::int32_t q,
                           std::int32_t* lookAhead, const std::int32_t* assignment) {
  // Negative means this row's list is used up. That can hold for the whole matching, because a
  // matched variable may change its row but never becomes free again.
  if (lookAhead[q - 1] < 0) return 0;
  const std::int32_t end = rows.end(q);
  for (std::int32_t e = end - lookAhead[q - 1]; e <= end; ++e) {
    const std::int32_t v = rows.at(e);
    if (assignment[v - 1] == 0 && acceptable(t, q, v)) {
      // Stores where the next look-ahead resumes, one entry after e. With end 7 and e 5 it stores
      // 1, so the next start is 6; a hit on the last entry stores -1.
      lookAhead[q - 1] = end - e - 1;
      return v;
    }
  }
  lookAhead[q - 1] = -1;
  return 0;
}

}  // namespace

// Each row r starts one depth-first search along alternating paths. The look-ahead finds a free
// variable and ends the search through augment; failing that, the search moves to the row that
// holds an acceptable variable and tries to free it there. A row with no such path stays
// unmatched.
void trnrec_(Workspace& ws, EnvState& st, const std::int32_t& m, const std::int32_t& n,
             const std::int32_t* columns, const std::int32_t&, const std::int32_t* rowStart,
             const std::int32_t* rowLength, std::int32_t* assignment, std::int32_t& matched,
             std::int32_t* predecessor, std::int32_t* lookAhead, std::int32_t* visited,
             std::int32_t* scanRest, std::int32_t& unclassified, std::int32_t& interrupted) {
  matched = 0;
  unclassified = 0;
  interrupted = 0;
  st.gen.classifierFault = 0;
  std::fill(assignment, assignment + m, 0);
  std::fill(visited, visited + m, 0);
  // Counts entries left after the first one, so an empty row starts at -1 and is skipped by the
  // look-ahead.
  for (std::int32_t p = 1; p <= n; ++p) lookAhead[p - 1] = rowLength[p - 1] - 1;
  CandidateTest t{ws, st, nullptr, nullptr, nullptr, linearMode(st), unclassified};
  refresh(t);
  const Rows rows{columns, rowStart, rowLength};
  const std::int32_t most = std::min(n, m);
  for (std::int32_t r = 1; r <= n && matched < most; ++r) {
    windoz_(st);
    const int cause = interruptcheck_ui_(st);
    // Only causes 1 and 3 stop the matching. The assignment keeps its partial entries then, so
    // matched being 0 is what tells the caller not to use them.
    if (cause == 1 || cause == 3) {
      interrupted = kTrue;
      matched = 0;
      return;
    }
    // The root's -1 ends both the walk back in augment and the search loop once the root itself is
    // exhausted.
    predecessor[r - 1] = -1;
    std::int32_t q = r, depth = 1;
    scanRest[r - 1] = rowLength[r - 1] - 1;
    while (q > 0) {
      if (const std::int32_t v = lookAheadFrom(t, rows, q, lookAhead, assignment); v != 0) {
        augment(q, v, rows, assignment, predecessor, scanRest);
        ++matched;
        break;
      }
      // Path search: a matched, unvisited, acceptable variable leads on to its row.
      std::int32_t next = 0;
      while (scanRest[q - 1] >= 0 && next == 0) {
        const std::int32_t v = rows.at(rows.end(q) - scanRest[q - 1]);
        --scanRest[q - 1];
        // The stamp r makes clearing visited between searches unnecessary. It is set only after
        // the variable was accepted, since one refused for this row may still be acceptable for
        // another row on the path.
        if (visited[v - 1] == r || !acceptable(t, q, v)) continue;
        visited[v - 1] = r;
        next = assignment[v - 1];
      }
      if (next > 0) {
        // A path holds the root and rows matched earlier, all numbered up to r, so it cannot be
        // longer than r; a greater depth means the arrays are inconsistent.
        if (++depth > r) {
          if (st.core.traceLevel >= 1) {
            lprint_(st, st.con.currentOutput, "TROUBLE FINDING TRANSVERSAL...EXITING...");
          }
          matched = 0;
          return;
        }
        predecessor[next - 1] = q;
        scanRest[next - 1] = rowLength[next - 1] - 1;
        q = next;
      } else {
        // Dead end: go back to the row before, whose scanRest still tells where its scan
        // continues.
        q = predecessor[q - 1];
        --depth;
      }
    }
  }
}

// Tarjan's method with an explicit stack instead of recursion, so long dependency chains cannot
// exhaust the call stack. A component is closed after those its edges lead to, which therefore get
// lower numbers. For edges 1 to 2, 2 to 1 and 3 to 1 the order is 2, 1, 3 with blocks starting at
// 1 and 3.
void bumps_(const std::int32_t& a, const std::int32_t&, const std::int32_t* edgeStart,
            const std::int32_t* edgeEnd, const std::int32_t* edges, std::int32_t* order,
            std::int32_t* visitNumber, std::int32_t* blockStart, std::int32_t* lowLink,
            std::int32_t* parent, std::int32_t& blocks) {
  blocks = 0;
  if (a < 1) return;
  std::vector<std::int32_t> nextEdge(static_cast<std::size_t>(a)), stack;
  for (std::int32_t i = 0; i < a; ++i) {
    visitNumber[i] = 0;
    lowLink[i] = a + 1;
    nextEdge[static_cast<std::size_t>(i)] = edgeStart[i];
  }
  std::int32_t numbered = 0, root = 1;
  const auto push = [&](std::int32_t node) {
    stack.push_back(node);
    // While a node is on the stack its visit number is its stack position; once its component
    // closes, the final position in the order replaces it.
    visitNumber[node - 1] = lowLink[node - 1] = static_cast<std::int32_t>(stack.size());
  };
  while (numbered < a) {
    while (visitNumber[root - 1] != 0) ++root;
    parent[root - 1] = 0;
    push(root);
    for (std::int32_t cur = root; cur != 0;) {
      std::int32_t& e = nextEdge[static_cast<std::size_t>(cur - 1)];
      // The test for e at least 1 lets a node without edges carry a zero start.
      if (e >= 1 && e <= edgeEnd[cur - 1]) {
        const std::int32_t w = edges[e++ - 1];
        if (visitNumber[w - 1] == 0) {
          parent[w - 1] = cur;
          push(w);
          cur = w;
        } else {
          // A node of a closed component has low link a + 1, so an edge to it changes nothing
          // here.
          lowLink[cur - 1] = std::min(lowLink[cur - 1], lowLink[w - 1]);
        }
        continue;
      }
      const std::int32_t up = parent[cur - 1];
      // No edge from below cur reaches further down the stack, so cur and everything above it form
      // one component.
      if (lowLink[cur - 1] >= visitNumber[cur - 1]) {
        ++blocks;
        blockStart[blocks - 1] = numbered + 1;
        for (std::int32_t x = 0; x != cur;) {
          x = stack.back();
          stack.pop_back();
          lowLink[x - 1] = a + 1;
          visitNumber[x - 1] = ++numbered;
        }
      } else if (up != 0) {
        lowLink[up - 1] = std::min(lowLink[up - 1], lowLink[cur - 1]);
      }
      cur = up;
    }
  }
  // Inverts the numbering: a node with final number 1 becomes the first entry of order.
  for (std::int32_t i = 1; i <= a; ++i) order[visitNumber[i - 1] - 1] = i;
}

void minbmp_(const std::int32_t& a, const std::int32_t* edges, const std::int32_t* edgeStart,
             const std::int32_t&, const std::int32_t* edgeEnd, const std::int32_t& blocks,
             std::int32_t* order, std::int32_t* blockStart, std::int32_t* marks,
             std::int32_t* newOrder, std::int32_t* newBlockStart) {
  // With a blocks there is no bump, and with a - 1 there is a single bump of two rows; both are
  // left as they are.
  if (blocks >= a - 1) return;
  const auto blockEnd = [&](std::int32_t b) { return b < blocks ? blockStart[b] - 1 : a; };
  // Marks: 2 for a row in a bump or needed by one, 1 for a single row that depends on a bump, -1
  // for a later single row that does not, 0 for single rows before the first bump.
  std::fill(marks, marks + a, 0);
  std::vector<std::int32_t> front;
  std::int32_t firstBump = 0;
  for (std::int32_t b = 1; b <= blocks; ++b) {
    const std::int32_t from = blockStart[b - 1], to = blockEnd(b);
    if (to > from) {
      for (std::int32_t p = from; p <= to; ++p) marks[order[p - 1] - 1] = 2;
      if (firstBump == 0) firstBump = b;
      continue;
    }
    const std::int32_t s = order[from - 1];
    if (firstBump != 0) {
      marks[s - 1] = -1;
      // Blocks come in dependency order, so the marks of the rows this one needs are already set,
      // and dependence on a bump passes on through single rows.
      for (std::int32_t e = edgeStart[s - 1]; e >= 1 && e <= edgeEnd[s - 1]; ++e) {
        if (marks[edges[e - 1] - 1] >= 1) marks[s - 1] = 1;
      }
      if (marks[s - 1] == 1) continue;
    }
    front.push_back(s);
  }
  if (firstBump == blocks) return;
  std::vector<std::int32_t> back;  // filled from the end
  // Runs backwards so that all users of a row are seen before the row itself is placed. A row
  // still marked 1 is needed by no bump; a row marked 2 hands its mark to the dependent rows it
  // needs.
  for (std::int32_t p = a; p > blockEnd(firstBump); --p) {
    const std::int32_t node = order[p - 1];
    if (marks[node - 1] == 1) {
      back.push_back(node);
    } else if (marks[node - 1] == 2) {
      for (std::int32_t e = edgeStart[node - 1]; e >= 1 && e <= edgeEnd[node - 1]; ++e) {
        if (marks[edges[e - 1] - 1] >= 1) marks[edges[e - 1] - 1] = 2;
      }
    }
  }
  std::int32_t pos = 0, block = 0;
  for (const std::int32_t s : front) {
    newBlockStart[block++] = pos + 1;
    newOrder[pos++] = s;
  }
  for (std::int32_t b = firstBump; b <= blocks; ++b) {
    // One row decides for the whole block, since all rows of a bump carry 2. With blocks {1,2},
    // {3}, {4,5} and row 3 needing 1, row 3 stays in the middle if row 4 needs it; otherwise the
    // order becomes 1, 2, 4, 5, 3.
    if (marks[order[blockStart[b - 1] - 1] - 1] != 2) continue;
    newBlockStart[block++] = pos + 1;
    for (std::int32_t p = blockStart[b - 1]; p <= blockEnd(b); ++p) newOrder[pos++] = order[p - 1];
  }
  for (auto it = back.rbegin(); it != back.rend(); ++it) {
    newBlockStart[block++] = pos + 1;
    newOrder[pos++] = *it;
  }
  // Copied back only at the end, because the loops above still read the old order and block
  // starts.
  std::copy(newOrder, newOrder + a, order);
  std::copy(newBlockStart, newBlockStart + blocks, blockStart);
}

bool varisnosub_(Workspace& ws, EnvState& st, const std::int32_t& variable) {
  const GeneratorState& g = st.gen;
  if (g.noSubstituteCount < 1 || g.noSubstituteFlags < 1) return false;
  const BlockRef flags(ws, st, g.noSubstituteFlags, 2);
  // A variable beyond the end of the flag block counts as not barred.
  return variable <= flags.size() && flags.getInt(variable) == 1;
}

ClassifierFault lastClassifierFault(const EnvState& st) {
  return {st.gen.classifierFault, st.gen.classifierFaultRow, st.gen.classifierFaultVariable};
}

}  // namespace zolma
