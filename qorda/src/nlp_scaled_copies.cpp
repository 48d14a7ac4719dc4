// Scaled copies of free columns found by their linear coefficients and held at 0
// (nlp_scaled_copies.h).
#include "nlp_scaled_copies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace qorda {
namespace {

// Two columns are copies when each coefficient ratio meets the first one to this share.
constexpr double kCopyShare = 1e-12;

// A column's coefficients: (row, value), the objective as row -1, ascending by row.
using Entries = std::vector<std::pair<int, double>>;

// Each column's linear entries, and whether any quadratic or nonlinear part reads it.
void readColumns(const Model& m, std::vector<Entries>& cols, std::vector<char>& curved) {
  cols.assign(static_cast<std::size_t>(m.nVars), {});
  curved.assign(static_cast<std::size_t>(m.nVars), 0);
  auto add = [&](const RowParts& r, int row) {
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      if (r.coefs[t] != 0.0) cols[static_cast<std::size_t>(r.cols[t])].emplace_back(row, r.coefs[t]);
    for (const QTerm& q : r.quad) curved[static_cast<std::size_t>(q.a)] = curved[static_cast<std::size_t>(q.b)] = 1;
    for (const int j : r.nlCols) curved[static_cast<std::size_t>(j)] = 1;
  };
  add(m.objective, -1);
  for (int i = 0; i < m.nCons; ++i) add(m.rows[static_cast<std::size_t>(i)], i);
  for (Entries& e : cols) std::sort(e.begin(), e.end());
}

// A key shared by columns over the same rows.
std::uint64_t rowsKey(const Entries& e) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const auto& entry : e) h = (h ^ static_cast<std::uint64_t>(entry.first + 2)) * 1099511628211ULL;
  return h;
}

// Whether b is a multiple of a to kCopyShare: the same rows, each ratio the first one's.
bool copies(const Entries& a, const Entries& b) {
  if (a.size() != b.size() || a.empty()) return false;
  const double ratio = b.front().second / a.front().second;
  if (!std::isfinite(ratio) || ratio == 0.0) return false;
  for (std::size_t t = 0; t < a.size(); ++t)
    if (a[t].first != b[t].first || std::fabs(b[t].second - ratio * a[t].second) > kCopyShare * std::fabs(b[t].second))
      return false;
  return true;
}

double largest(const Entries& e) {
  double v = 0.0;
  for (const auto& entry : e) v = std::max(v, std::fabs(entry.second));
  return v;
}

}  // namespace

int holdScaledCopies(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (lo.size() != n || up.size() != n || m.rows.size() < static_cast<std::size_t>(m.nCons)) return 0;
  std::vector<Entries> cols;
  std::vector<char> curved;
  readColumns(m, cols, curved);
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byRows;
  for (std::size_t j = 0; j < n; ++j)
    if (m.varType[j] == 'C' && !curved[j] && !cols[j].empty() && isInf(lo[j]) && isInf(up[j]))
      byRows[rowsKey(cols[j])].push_back(j);
  int held = 0;
  for (auto& [key, group] : byRows) {
    // Largest coefficients first: the column kept free is the one of smaller values.
    std::sort(group.begin(), group.end(), [&cols](std::size_t a, std::size_t b) {
      return largest(cols[a]) > largest(cols[b]) || (largest(cols[a]) == largest(cols[b]) && a < b);
    });
    std::vector<char> done(group.size(), 0);
    for (std::size_t f = 0; f < group.size(); ++f) {
      if (done[f]) continue;
      for (std::size_t o = f + 1; o < group.size(); ++o) {
        if (done[o] || !copies(cols[group[f]], cols[group[o]])) continue;
        lo[group[o]] = up[group[o]] = 0.0;
        done[o] = 1;
        ++held;
      }
    }
  }
  return held;
}

}  // namespace qorda
