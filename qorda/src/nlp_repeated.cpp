// Repeated columns of a linear program (an intercept entered twice, a regressor copied):
// found by their coefficients' pattern and held at one value each, their free twin
// left to carry them.
#include "nlp_repeated.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qorda {

namespace {

// A column's coefficients: (row, value), the objective as row -1, ascending by row.
using Entries = std::vector<std::pair<int, double>>;

std::vector<Entries> columnEntries(const Model& m) {
  std::vector<Entries> cols(static_cast<size_t>(m.nVars));
  auto add = [&cols](const RowParts& r, int row) {
    for (size_t t = 0; t < r.cols.size(); ++t)
      if (r.coefs[t] != 0.0) cols[static_cast<size_t>(r.cols[t])].emplace_back(row, r.coefs[t]);
  };
  add(m.objective, -1);
  for (int i = 0; i < m.nCons; ++i) add(m.rows[static_cast<size_t>(i)], i);
  for (Entries& e : cols) std::sort(e.begin(), e.end());
  return cols;
}

std::uint64_t bitsOf(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// A key shared by parallel columns: their rows and each coefficient over the first.
std::uint64_t patternKey(const Entries& e) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
  for (const auto& [row, value] : e) {
    mix(static_cast<std::uint64_t>(row + 1));
    mix(bitsOf(value / e.front().second));
  }
  return h;
}

// Whether b is a multiple of a, exactly: the same rows, and every cross product of their
// coefficients with the first ones equal.
bool parallel(const Entries& a, const Entries& b) {
  if (a.size() != b.size() || a.empty()) return false;
  for (size_t t = 0; t < a.size(); ++t) {
    if (a[t].first != b[t].first) return false;
    if (a[t].second * b.front().second != b[t].second * a.front().second) return false;
  }
  return true;
}

bool freeColumn(const Model& m, size_t j) { return isInf(m.lower[j]) && isInf(m.upper[j]); }

}  // namespace

int holdRepeatedColumns(Model& m) {
  if (!m.objective.linear()) return 0;
  for (int i = 0; i < m.nCons; ++i)
    if (!m.rows[static_cast<size_t>(i)].linear()) return 0;
  const std::vector<Entries> cols = columnEntries(m);
  std::unordered_map<std::uint64_t, std::vector<int>> byKey;
  for (int j = 0; j < m.nVars; ++j)
    if (m.varType[static_cast<size_t>(j)] == 'C' && !cols[static_cast<size_t>(j)].empty())
      byKey[patternKey(cols[static_cast<size_t>(j)])].push_back(j);
  int held = 0;
  for (auto& [key, group] : byKey) {
    if (group.size() < 2) continue;
    std::vector<char> done(group.size(), 0);
    for (size_t f = 0; f < group.size(); ++f) {
      const size_t keep = static_cast<size_t>(group[f]);
      if (done[f] || !freeColumn(m, keep)) continue;
      for (size_t o = 0; o < group.size(); ++o) {
        const size_t k = static_cast<size_t>(group[o]);
        if (o == f || done[o] || m.lower[k] > m.upper[k] || !parallel(cols[keep], cols[k])) continue;
        const double at = std::clamp(0.0, isInf(m.lower[k]) ? -kInf : m.lower[k], isInf(m.upper[k]) ? kInf : m.upper[k]);
        m.lower[k] = m.upper[k] = at;
        done[o] = 1;
        ++held;
      }
      done[f] = 1;
    }
  }
  return held;
}

}  // namespace qorda
