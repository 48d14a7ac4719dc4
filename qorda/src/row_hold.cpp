// Gauss-Newton steps that bring a point's broken rows to hold as written: the least-norm
// change meeting each broken row at its side (a last step finer than the columns'
// doubles moves them by a unit in their last place, inside), keeping the rows the point
// meets within a small share and the columns at their bounds where they are.
#include "row_hold.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "row_lagrange.h"
#include "row_written.h"

namespace qorda {

namespace {

constexpr int kHoldSteps = 60;
// Steps are halved down to this share when they break the rows more.
constexpr double kLeastDamping = 0x1p-6;
// After this many steps the row may touch its point only (a double root).
constexpr int kSlowSteps = 8;
// A row met within this share of its size keeps its value.
constexpr double kTightShare = 1e-9;
// An equation row holds within this share of its size.
constexpr double kEqualShare = 1e-8;
// Steps finer than a column's last place move it by one when they are at least this
// share of the largest step.
constexpr double kWholeUlpShare = 1e-3;
// Models of at most this many columns also try moving one column by a unit.
constexpr std::size_t kSingleMoves = 64;
// Rows are measured against a size of at least this.
constexpr double kTinySize = 1e-300;
// Systems larger than this many entries are not solved.
constexpr double kMostEntries = 1e6;

// Row i's value as written, on the side where it is <= 0 at a point of it ('G' rows
// negated), with its size; sign gets the factor.
bool sidedValue(const Model& m, int i, const std::vector<double>& x, double& v, double& size, double& sign) {
  const auto k = static_cast<std::size_t>(i);
  DD d;
  if (!writtenExact(m.code.data() + m.rowBegin[k], m.rowLength[k], m.numbers, x, d, size)) return false;
  sign = m.rowType[k] == 'G' ? -1.0 : 1.0;
  v = sign * d.value();
  return std::isfinite(v);
}

bool curvedRow(const Model& m, int i) { return !m.rows[static_cast<std::size_t>(i)].quad.empty(); }

// A row to meet: its gradient (sided) and the change of its value wanted.
struct Wanted {
  std::vector<double> g;
  double change = 0.0;
};

// The rows to meet at x; broken set when a quadratic row breaks. False when a row does
// not read.
bool wantedRows(const Model& m, const std::vector<double>& x, std::vector<Wanted>& out, bool& broken) {
  out.clear();
  broken = false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N') continue;
    double v = 0.0, size = 0.0, sign = 1.0;
    if (!quadraticList(m, i) || !sidedValue(m, i, x, v, size, sign)) return false;
    double change = 0.0;
    if (t == 'E' && std::fabs(v) > kEqualShare * size) change = -v;
    else if (t != 'E' && v > 0.0) change = -v;
    else if (t != 'E' && v < -kTightShare * size) continue;
    if (change != 0.0) broken = true;
    Wanted w;
    if (!denseListGradient(m, i, x, w.g)) return false;
    for (double& g : w.g) g *= sign;
    w.change = change;
    out.push_back(std::move(w));
  }
  return true;
}

// The least-norm change meeting the wanted rows over the columns not at a bound.
bool leastChange(const Model& m, const std::vector<double>& x, const std::vector<Wanted>& rows,
                 std::vector<double>& step) {
  const auto n = static_cast<std::size_t>(m.nVars);
  const std::size_t r = rows.size();
  if (static_cast<double>(n) * static_cast<double>(r) > kMostEntries) return false;
  std::vector<double> a(r * n, 0.0), b(std::max(r, n), 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    const bool atBound = x[j] <= m.lower[j] || x[j] >= m.upper[j];
    for (std::size_t i = 0; i < r && !atBound; ++i) a[j * r + i] = rows[i].g[j];
  }
  for (std::size_t i = 0; i < r; ++i) b[i] = rows[i].change;
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(r), static_cast<int>(n), a, b, 1e-13, rank)) return false;
  step.assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
  return std::all_of(step.begin(), step.end(), [](double v) { return std::isfinite(v); });
}

// The worst share of its size by which x breaks a row as written ('E' rows either way);
// infinite where a row does not read.
double worstShare(const Model& m, const std::vector<double>& x) {
  double worst = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N') continue;
    double v = 0.0, size = 0.0, sign = 1.0;
    if (!sidedValue(m, i, x, v, size, sign)) return kInf;
    const double off = t == 'E' ? std::fabs(v) : v;
    if (off > 0.0) worst = std::max(worst, off / std::max(size, kTinySize));
  }
  return worst;
}

// x plus times step, rounded, within the bounds; with whole, a column whose share of the
// step is finer than its doubles moves by one unit in its last place.
std::vector<double> stepped(const Model& m, const std::vector<double>& x, const std::vector<double>& step,
                            double times, bool whole) {
  double most = 0.0;
  for (const double s : step) most = std::max(most, std::fabs(s));
  std::vector<double> y(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    double v = x[j] + times * step[j];
    if (whole && v == x[j] && std::fabs(step[j]) > kWholeUlpShare * most)
      v = std::nextafter(x[j], step[j] > 0.0 ? kInf : -kInf);
    y[j] = std::clamp(v, m.lower[j], std::max(m.lower[j], m.upper[j]));
  }
  return y;
}

// x moved by the step rounded (or its half, quarter, ... where the rows curve away from
// it) when that holds every row or breaks them less; else to the best of the step with
// its finer columns moved by a unit in their last place, when slow twice the step (a
// row touching its point only, whose Newton steps halve the way), and on small models
// one column of a share of the step moved by one unit (a tilted ball of radius 1e-12
// about 2e9 holds only X = 2e9 itself).
void moveBy(const Model& m, const std::vector<double>& step, bool slow, std::vector<double>& x) {
  const double now = worstShare(m, x);
  for (double t = 1.0; t >= kLeastDamping; t /= 2.0) {
    std::vector<double> y = stepped(m, x, step, t, false);
    const double plain = worstShare(m, y);
    if (plain == 0.0 || (y != x && plain < now)) {
      x = std::move(y);
      return;
    }
  }
  std::vector<std::vector<double>> tries = {stepped(m, x, step, 1.0, true)};
  if (slow) tries.push_back(stepped(m, x, step, 2.0, false));
  double most = 0.0;
  for (const double v : step) most = std::max(most, std::fabs(v));
  if (x.size() <= kSingleMoves)
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (!(std::fabs(step[j]) > kWholeUlpShare * most)) continue;
      std::vector<double> y = x;
      y[j] = std::clamp(std::nextafter(x[j], step[j] > 0.0 ? kInf : -kInf), m.lower[j],
                        std::max(m.lower[j], m.upper[j]));
      tries.push_back(std::move(y));
    }
  double best = kInf;
  std::size_t pick = 0;
  for (std::size_t k = 0; k < tries.size(); ++k)
    if (const double w = worstShare(m, tries[k]); w < best) best = w, pick = k;
  x = std::move(tries[pick]);
}

}  // namespace

bool quadraticRowsHold(const Model& m, const std::vector<double>& x) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N' || !curvedRow(m, i)) continue;
    double v = 0.0, size = 0.0, sign = 1.0;
    if (!quadraticList(m, i) || !sidedValue(m, i, x, v, size, sign)) return false;
    if (t == 'E' ? std::fabs(v) > kEqualShare * size : v > 0.0) return false;
  }
  return true;
}

bool holdRowsAsWritten(const Model& m, std::vector<double>& x) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return false;
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = std::clamp(x[j], m.lower[j], std::max(m.lower[j], m.upper[j]));
  std::vector<Wanted> rows;
  std::vector<double> step;
  for (int k = 0; k <= kHoldSteps; ++k) {
    bool broken = false;
    if (!wantedRows(m, x, rows, broken)) return false;
    if (!broken) return true;
    if (k == kHoldSteps || !leastChange(m, x, rows, step)) return false;
    moveBy(m, step, k >= kSlowSteps, x);
  }
  return false;
}

}  // namespace qorda
