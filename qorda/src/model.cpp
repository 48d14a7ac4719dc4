// Small helpers over the model store shared by loading, queries and solvers.
#include <algorithm>
#include <cmath>

#include "store.h"

namespace qorda {

void clearSolution(Model& m) {
  m.sol = Solution{};
  m.lp.reset();
  m.rangeSource.reset();
  m.progress = Progress{};
}

// Empties the model's data; parameters, callbacks and names of the title survive.
void clearModelData(Model& m) {
  m.nVars = m.nCons = 0;
  m.loaded = false;
  m.excluded.clear();
  m.varType.clear();
  m.lower.clear();
  m.upper.clear();
  m.start.clear();
  m.mipStart.clear();
  m.startSet.clear();
  m.mipStartSet.clear();
  m.rowType.clear();
  m.code.clear();
  m.numbers.clear();
  m.rowBegin.clear();
  m.rowLength.clear();
  m.objBegin = m.objLength = 0;
  m.objSense = 1;
  m.rows.clear();
  m.objective = RowParts{};
  m.stoc = StocData{};
  m.rowNames.clear();
  m.varNames.clear();
  m.priorities.clear();
  m.semiIndex.clear();
  m.semiLower.clear();
  m.semiUpper.clear();
  m.sets.clear();
  m.nBlocks = m.blockType = 0;
  m.rowBlocks.clear();
  m.colBlocks.clear();
  m.rowProperty.clear();
  m.convexity = 0;
  m.lrw = RowWise{};
  m.errorRow = -1;
  m.linearized.reset();
  m.linearCounts = {};
  m.iis = m.ius = IrreducibleSet{};
  clearSolution(m);
}

bool isInf(double v) { return std::fabs(v) >= kInf; }

// Right-hand side of a row: the row means (linear part) <type> -constant.
double rhsOf(const Model& m, int row) { return -m.rows[row].constant; }

bool isIntegerType(char t) { return t == 'I' || t == 'B'; }

int integerCount(const Model& m) {
  int n = 0;
  for (char t : m.varType) n += isIntegerType(t) ? 1 : 0;
  return n;
}

// Relative, but never above 1e-6: 1e-9 of an end of 1e10 is 10, and the range of a
// column up to 1e10 reached 1e10 + 10.
double wholeSlack(double v) { return std::min(1e-6, 1e-9 * std::max(1.0, std::fabs(v))); }

double wholeLower(double lower) { return std::ceil(lower - wholeSlack(lower)); }

double wholeUpper(double upper) { return std::floor(upper + wholeSlack(upper)); }

std::vector<char> readColumns(const Model& m, bool objectiveToo) {
  std::vector<char> read(static_cast<size_t>(std::max(0, m.nVars)), 0);
  const auto mark = [&](int j) {
    if (j >= 0 && j < m.nVars) read[static_cast<size_t>(j)] = 1;
  };
  const auto markPart = [&](const RowParts& r) {
    for (int j : r.cols) mark(j);
    for (const QTerm& q : r.quad) mark(q.a), mark(q.b);
    for (int j : r.nlCols) mark(j);
  };
  if (objectiveToo) markPart(m.objective);
  for (const RowParts& r : m.rows) markPart(r);
  for (const SosSet& set : m.sets)
    for (int j : set.members) mark(j);
  return read;
}

std::vector<char> semicontinuousMarks(const Model& m) {
  std::vector<char> semi(static_cast<size_t>(std::max(0, m.nVars)), 0);
  for (int j : m.semiIndex)
    if (j >= 0 && static_cast<size_t>(j) < semi.size()) semi[static_cast<size_t>(j)] = 1;
  return semi;
}

int emptyIntegerColumn(const Model& m) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (m.varType.size() < n || m.lower.size() < n || m.upper.size() < n) return -1;
  const std::vector<char> semi = semicontinuousMarks(m);
  for (size_t j = 0; j < n; ++j)
    if (isIntegerType(m.varType[j]) && !semi[j] && wholeLower(m.lower[j]) > wholeUpper(m.upper[j]))
      return static_cast<int>(j);
  return -1;
}

}  // namespace qorda
