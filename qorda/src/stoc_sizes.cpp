// The integer columns and nonzeros of a deterministic equivalent as stochastic
// information items (stoc.h, deteqSizes).
#include <cstddef>

#include "stoc.h"

namespace qorda {

namespace {

// Nonzeros counted as for the program itself: a row's linear terms and quadratic terms;
// the objective's columns (linear or in other terms, each once) and quadratic terms.
double rowNonzeros(const RowParts& p) { return static_cast<double>(p.cols.size() + p.quad.size()); }

double objectiveNonzeros(const RowParts& p, std::vector<int>& seen, int mark) {
  double count = static_cast<double>(p.quad.size());
  auto add = [&](int c) {
    if (c < 0 || static_cast<std::size_t>(c) >= seen.size() || seen[static_cast<std::size_t>(c)] == mark) return;
    seen[static_cast<std::size_t>(c)] = mark;
    ++count;
  };
  for (int c : p.cols) add(c);
  for (int c : p.nlCols) add(c);
  return count;
}

}  // namespace

std::map<int, double> deteqSizes(const Model& de, const Layout& t) {
  std::int64_t treeColumns = 0;
  for (std::size_t s = 0; s < t.stageCols.size() && s < t.nodes.size(); ++s)
    treeColumns += t.nodes[s] * static_cast<std::int64_t>(t.stageCols[s].size());
  double copied = 0, added = 0;
  for (int c = 0; c < de.nVars; ++c)
    if (isIntegerType(de.varType[static_cast<std::size_t>(c)])) (c < treeColumns ? copied : added) += 1;
  std::vector<int> seen(static_cast<std::size_t>(de.nVars), -1);
  const int treeRows = de.nCons - t.objectiveRows;
  double rows = 0, objective = 0;
  for (int i = 0; i < de.nCons; ++i) {
    const RowParts& r = de.rows[static_cast<std::size_t>(i)];
    if (i < treeRows) rows += rowNonzeros(r);
    else objective += objectiveNonzeros(r, seen, i);
  }
  objective += objectiveNonzeros(de.objective, seen, de.nCons);
  // Multistage items, and the same sizes under the items of a single-stage program.
  return {{13260, copied}, {13261, added}, {13259, rows}, {13329, objective},
          {13320, copied}, {13321, added}, {13319, rows}, {13328, objective}};
}

}  // namespace qorda
