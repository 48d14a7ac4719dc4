// Weights of a sum of rows and bounds fitted at a point: the rows and bounds the point
// breaks or nearly meets, their gradients read as written, and the least-squares
// weights of the signs their sense allows (a weight of the wrong sign is dropped and the
// rest fitted again).
#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "row_lagrange.h"
#include "row_written.h"

namespace qorda {

namespace {

// A row counts when the point holds it within this share of its size, or breaks it.
constexpr double kNearShare = 1e-3;
// A bound counts when the point lies within this share of it (or past it).
constexpr double kBoundShare = 1e-9;
// Fits over more rows and bounds, or more columns, than these are not tried.
constexpr std::size_t kMostActive = 200;
constexpr int kMostColumns = 5000;
// Gradients within this share of the largest pivot are taken as dependent.
constexpr double kRankShare = 1e-12;

// A row or bound taking part: kind 0 a row, 1 an upper bound, 2 a lower bound; sign the
// weight's (+1 at least 0, -1 at most 0, 0 either); its gradient scaled to norm 1.
struct Active {
  int kind = 0, index = 0, sign = 0;
  std::vector<double> g;
  double norm = 0.0;
};

void addActive(std::vector<Active>& out, Active a) {
  double n2 = 0.0;
  for (const double v : a.g) n2 += v * v;
  a.norm = std::sqrt(n2);
  if (!(a.norm > 0.0) || !std::isfinite(a.norm)) return;
  for (double& v : a.g) v /= a.norm;
  out.push_back(std::move(a));
}

bool activeRows(const Model& m, const std::vector<double>& x, std::vector<Active>& out) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N') continue;
    if (!quadraticList(m, i)) return false;
    DD v;
    double size = 0.0;
    const auto k = static_cast<std::size_t>(i);
    if (!writtenExact(m.code.data() + m.rowBegin[k], m.rowLength[k], m.numbers, x, v, size)) return false;
    const double value = v.value(), near = kNearShare * size;
    const bool counts = t == 'E' || (t == 'L' && value >= -near) || (t == 'G' && value <= near);
    if (!counts) continue;
    Active a{0, i, t == 'L' ? 1 : (t == 'G' ? -1 : 0), {}, 0.0};
    if (!denseListGradient(m, i, x, a.g)) return false;
    addActive(out, std::move(a));
  }
  return true;
}

void activeBounds(const Model& m, const std::vector<double>& x, std::vector<Active>& out) {
  const auto n = static_cast<std::size_t>(m.nVars);
  for (std::size_t j = 0; j < n; ++j) {
    const double up = m.upper[j], lo = m.lower[j];
    if (std::fabs(up) < kInf && x[j] >= up - kBoundShare * std::max(1.0, std::fabs(up))) {
      Active a{1, static_cast<int>(j), 1, std::vector<double>(n, 0.0), 0.0};
      a.g[j] = 1.0;
      addActive(out, std::move(a));
    }
    if (std::fabs(lo) < kInf && x[j] <= lo + kBoundShare * std::max(1.0, std::fabs(lo))) {
      Active a{2, static_cast<int>(j), 1, std::vector<double>(n, 0.0), 0.0};
      a.g[j] = -1.0;
      addActive(out, std::move(a));
    }
  }
}

// Least squares over the kept actives: with target (the objective's gradient) the
// weights w minimising |target + G w|; without, |G w|^2 + (s . w - 1)^2 for the signs s.
bool fitKept(const std::vector<Active>& act, const std::vector<char>& keep, const std::vector<double>* target,
             std::size_t n, std::vector<double>& w) {
  std::vector<std::size_t> cols;
  for (std::size_t k = 0; k < act.size(); ++k)
    if (keep[k]) cols.push_back(k);
  const std::size_t rows = target ? n : n + 1;
  std::vector<double> a(rows * cols.size(), 0.0), b(std::max(rows, cols.size()), 0.0);
  for (std::size_t c = 0; c < cols.size(); ++c) {
    const Active& e = act[cols[c]];
    std::copy(e.g.begin(), e.g.end(), a.begin() + static_cast<std::ptrdiff_t>(c * rows));
    if (!target) a[c * rows + n] = e.sign;
  }
  if (target)
    for (std::size_t j = 0; j < n; ++j) b[j] = -(*target)[j];
  else
    b[n] = 1.0;
  int rank = 0;
  if (cols.empty() || !leastNormSolve(static_cast<int>(rows), static_cast<int>(cols.size()), a, b, kRankShare, rank))
    return false;
  w.assign(act.size(), 0.0);
  for (std::size_t c = 0; c < cols.size(); ++c) w[cols[c]] = b[c];
  return true;
}

// The kept active whose weight has the sign its sense forbids, farthest; -1 when none.
int wrongSign(const std::vector<Active>& act, const std::vector<double>& w) {
  int worst = -1;
  double most = 0.0;
  for (std::size_t k = 0; k < act.size(); ++k) {
    const double off = -act[k].sign * w[k];
    if (act[k].sign != 0 && off > most) most = off, worst = static_cast<int>(k);
  }
  return worst;
}

}  // namespace

bool fitWeights(const Model& m, const std::vector<double>& x, bool withObjective, RowWeights& w) {
  const auto n = static_cast<std::size_t>(m.nVars);
  if (x.size() != n || m.nVars > kMostColumns || (withObjective && !quadraticList(m, -1))) return false;
  std::vector<Active> act;
  if (!activeRows(m, x, act)) return false;
  activeBounds(m, x, act);
  if (act.empty() || act.size() > kMostActive) return false;
  std::vector<double> target;
  if (withObjective) {
    if (!denseListGradient(m, -1, x, target)) return false;
    for (double& v : target) v *= m.objSense;
  }
  std::vector<char> keep(act.size(), 1);
  std::vector<double> fit;
  for (std::size_t round = 0; round <= act.size(); ++round) {
    if (!fitKept(act, keep, withObjective ? &target : nullptr, n, fit)) return false;
    const int bad = wrongSign(act, fit);
    if (bad < 0) break;
    keep[static_cast<std::size_t>(bad)] = 0;
    fit.clear();
  }
  if (fit.empty()) return false;
  w = RowWeights{};
  w.objective = withObjective ? 1.0 : 0.0;
  w.row.assign(static_cast<std::size_t>(m.nCons), 0.0);
  w.above.assign(n, 0.0);
  w.below.assign(n, 0.0);
  for (std::size_t k = 0; k < act.size(); ++k) {
    const double v = fit[k] / act[k].norm;
    const double held = act[k].sign > 0 ? std::max(0.0, v) : (act[k].sign < 0 ? std::min(0.0, v) : v);
    if (act[k].kind == 0) w.row[static_cast<std::size_t>(act[k].index)] = held;
    else (act[k].kind == 1 ? w.above : w.below)[static_cast<std::size_t>(act[k].index)] = std::max(0.0, v);
  }
  return true;
}

}  // namespace qorda
