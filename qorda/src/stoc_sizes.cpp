// The integer columns and nonzeros of a deterministic equivalent as stochastic
// information items (stoc.h, deteqSizes).
#include <cstddef>

#include "stoc.h"

namespace qorda {

namespace {

// Columns a part names: its linear terms, the columns of its quadratic terms and of its
// other terms, each column once.
double partNonzeros(const RowParts& p, std::vector<int>& seen, int mark) {
  double count = 0;
  auto add = [&](int c) {
    if (c < 0 || static_cast<std::size_t>(c) >= seen.size() || seen[static_cast<std::size_t>(c)] == mark) return;
    seen[static_cast<std::size_t>(c)] = mark;
    ++count;
  };
  for (int c : p.cols) add(c);
  for (const QTerm& q : p.quad) add(q.a), add(q.b);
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
  double rowNonzeros = 0, objectiveNonzeros = 0;
  for (int i = 0; i < de.nCons; ++i) {
    const double n = partNonzeros(de.rows[static_cast<std::size_t>(i)], seen, i);
    (i < treeRows ? rowNonzeros : objectiveNonzeros) += n;
  }
  objectiveNonzeros += partNonzeros(de.objective, seen, de.nCons);
  // Multistage items, and the same sizes under the items of a single-stage program.
  return {{13260, copied}, {13261, added}, {13259, rowNonzeros}, {13329, objectiveNonzeros},
          {13320, copied}, {13321, added}, {13319, rowNonzeros}, {13328, objectiveNonzeros}};
}

}  // namespace qorda
