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
// A row met within this share of its size keeps its value.
constexpr double kTightShare = 1e-9;
// An equation row holds within this share of its size.
constexpr double kEqualShare = 1e-8;
// Steps finer than a column's last place move it by one when they are at least this
// share of the largest step.
constexpr double kWholeUlpShare = 1e-3;
// Systems larger than this many entries are not solved.
constexpr double kMostEntries = 4e6;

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

// x moved by step within its bounds, a column whose share of the step is finer than its
// doubles moved by one unit in the last place.
void moveBy(const Model& m, const std::vector<double>& step, std::vector<double>& x) {
  double most = 0.0;
  for (const double s : step) most = std::max(most, std::fabs(s));
  for (std::size_t j = 0; j < x.size(); ++j) {
    double y = x[j] + step[j];
    if (y == x[j] && std::fabs(step[j]) > kWholeUlpShare * most)
      y = std::nextafter(x[j], step[j] > 0.0 ? kInf : -kInf);
    x[j] = std::clamp(y, m.lower[j], std::max(m.lower[j], m.upper[j]));
  }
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
    moveBy(m, step, x);
  }
  return false;
}

}  // namespace qorda
