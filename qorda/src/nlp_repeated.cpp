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

#include <coin/CoinPackedMatrix.hpp>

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

bool freeColumn(const std::vector<double>& lo, const std::vector<double>& up, size_t j) {
  return isInf(lo[j]) && isInf(up[j]);
}

// Each continuous column parallel to a free continuous one held at the point of its
// bounds nearest 0 (lo = up there); the count held.
int holdParallel(const std::vector<Entries>& cols, const std::vector<char>& varType, std::vector<double>& lo,
                 std::vector<double>& up) {
  std::unordered_map<std::uint64_t, std::vector<int>> byKey;
  for (size_t j = 0; j < cols.size(); ++j)
    if (varType[j] == 'C' && !cols[j].empty()) byKey[patternKey(cols[j])].push_back(static_cast<int>(j));
  int held = 0;
  for (auto& [key, group] : byKey) {
    if (group.size() < 2) continue;
    std::vector<char> done(group.size(), 0);
    for (size_t f = 0; f < group.size(); ++f) {
      const size_t keep = static_cast<size_t>(group[f]);
      if (done[f] || !freeColumn(lo, up, keep)) continue;
      for (size_t o = 0; o < group.size(); ++o) {
        const size_t k = static_cast<size_t>(group[o]);
        if (o == f || done[o] || lo[k] > up[k] || !parallel(cols[keep], cols[k])) continue;
        const double at = std::clamp(0.0, isInf(lo[k]) ? -kInf : lo[k], isInf(up[k]) ? kInf : up[k]);
        lo[k] = up[k] = at;
        done[o] = 1;
        ++held;
      }
      done[f] = 1;
    }
  }
  return held;
}

}  // namespace

int holdRepeatedColumns(Model& m) {
  if (!m.objective.linear()) return 0;
  for (int i = 0; i < m.nCons; ++i)
    if (!m.rows[static_cast<size_t>(i)].linear()) return 0;
  return holdParallel(columnEntries(m), m.varType, m.lower, m.upper);
}

int holdRepeatedColumns(const CoinPackedMatrix& matrix, const std::vector<double>& obj,
                        const std::vector<char>& varType, std::vector<double>& lo, std::vector<double>& up) {
  if (!matrix.isColOrdered()) return 0;
  const int n = matrix.getNumCols();
  if (static_cast<size_t>(n) != obj.size() || lo.size() != obj.size() || up.size() != obj.size() ||
      varType.size() < obj.size())
    return 0;
  std::vector<Entries> cols(static_cast<size_t>(n));
  const double* value = matrix.getElements();
  const int* row = matrix.getIndices();
  const CoinBigIndex* start = matrix.getVectorStarts();
  const int* length = matrix.getVectorLengths();
  for (int j = 0; j < n; ++j) {
    Entries& e = cols[static_cast<size_t>(j)];
    if (obj[static_cast<size_t>(j)] != 0.0) e.emplace_back(-1, obj[static_cast<size_t>(j)]);
    for (CoinBigIndex k = start[j]; k < start[j] + length[j]; ++k)
      if (value[k] != 0.0) e.emplace_back(row[k], value[k]);
    std::sort(e.begin(), e.end());
  }
  return holdParallel(cols, varType, lo, up);
}

}  // namespace qorda
