// A level row read as the objective (see nlp_level_row.h). Under MIN = T with
// sum |r|^1.7 <= T the interior-point method starts from multipliers of the row near
// 1e-11 (the objective's gradient 1 against the row's of 1e5), so the Lagrangian's
// curvature is as small, its steps ran to 1e13 and it ended "locally infeasible" on a
// model that every point with T large holds. Minimising the row's value itself is the
// same problem without T, and from its optimum, T set to the row's value there, the
// model's own run finds the row's multiplier at once.
#include "nlp_level_row.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "eval.h"
#include "nlp.h"

namespace qorda {

namespace {

// Whether row parts p read column j.
bool reads(const RowParts& p, int j) {
  if (std::find(p.cols.begin(), p.cols.end(), j) != p.cols.end()) return true;
  if (std::binary_search(p.nlCols.begin(), p.nlCols.end(), j)) return true;
  return std::any_of(p.quad.begin(), p.quad.end(), [j](const QTerm& q) { return q.a == j || q.b == j; });
}

// T's linear coefficient in p (0 when T is read otherwise too, or not at all).
double linearCoefficient(const RowParts& p, int j) {
  if (std::binary_search(p.nlCols.begin(), p.nlCols.end(), j)) return 0.0;
  if (std::any_of(p.quad.begin(), p.quad.end(), [j](const QTerm& q) { return q.a == j || q.b == j; })) return 0.0;
  double c = 0.0;
  for (std::size_t k = 0; k < p.cols.size() && k < p.coefs.size(); ++k)
    if (p.cols[k] == j) c += p.coefs[k];
  return c;
}

// The one row reading column j, or -1 when none or several do.
int onlyRowReading(const Model& m, int j) {
  int found = -1;
  for (int i = 0; i < m.nCons; ++i) {
    if (!reads(m.rows[static_cast<std::size_t>(i)], j)) continue;
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

}  // namespace

bool levelRowOf(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                LevelRow& level) {
  const RowParts& obj = m.objective;
  if (!obj.linear() || obj.cols.size() != 1 || obj.coefs.size() != 1 || !(obj.coefs[0] != 0.0)) return false;
  const int j = obj.cols[0];
  const auto js = static_cast<std::size_t>(j);
  if (j < 0 || j >= m.nVars || js >= lo.size() || js >= up.size() || !(lo[js] < up[js])) return false;
  if (js < m.varType.size() && isIntegerType(m.varType[js])) return false;
  if (m.rows.size() < static_cast<std::size_t>(m.nCons) || m.rowType.size() < static_cast<std::size_t>(m.nCons))
    return false;
  const int i = onlyRowReading(m, j);
  if (i < 0) return false;
  const RowParts& row = m.rows[static_cast<std::size_t>(i)];
  const char type = m.rowType[static_cast<std::size_t>(i)];
  const double a = linearCoefficient(row, j);
  // The row must read other columns beneath its nonlinear part: a level over numbers
  // alone (T >= @USER( 7) + 5) has nothing to minimise.
  if (row.nlCols.empty() || (type != 'L' && type != 'G') || !(a != 0.0) || !std::isfinite(a)) return false;
  // T wanted small needs a row bounding it below (a T <= -g with a < 0, or >= with
  // a > 0) and no upper bound; wanted large, the mirror.
  const bool small = m.objSense * obj.coefs[0] > 0.0;
  const bool boundsBelow = (type == 'L') == (a < 0.0);
  if (small != boundsBelow) return false;
  if (small ? up[js] < kInf : lo[js] > -kInf) return false;
  level.row = i;
  level.col = j;
  level.coef = a;
  // T = -g / a: wanted small, g is minimised where a < 0 and maximised where a > 0.
  level.sense = small == (a < 0.0) ? 1 : -1;
  return true;
}

LevelRowAsObjective::LevelRowAsObjective(Model& m, const LevelRow& level)
    : m_(m), level_(level), type_(m.rowType[static_cast<std::size_t>(level.row)]), sense_(m.objSense) {
  swap();
  m_.rowType[static_cast<std::size_t>(level_.row)] = 'N';
  m_.objSense = level_.sense;
}

LevelRowAsObjective::~LevelRowAsObjective() {
  swap();
  m_.rowType[static_cast<std::size_t>(level_.row)] = type_;
  m_.objSense = sense_;
}

void LevelRowAsObjective::swap() {
  const auto i = static_cast<std::size_t>(level_.row);
  std::swap(m_.objBegin, m_.rowBegin[i]);
  std::swap(m_.objLength, m_.rowLength[i]);
  std::swap(m_.objective, m_.rows[i]);
}

bool levelValue(const Model& m, const LevelRow& level, const std::vector<double>& x,
                const std::vector<double>& lo, const std::vector<double>& up, double& t) {
  const auto i = static_cast<std::size_t>(level.row), j = static_cast<std::size_t>(level.col);
  if (x.size() < static_cast<std::size_t>(m.nVars) || j >= lo.size() || j >= up.size()) return false;
  std::vector<double> at = x;
  at[j] = 0.0;
  double g = 0.0;
  if (evaluateList(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, at.data(), userOf(m), g) != 0 ||
      !std::isfinite(g))
    return false;
  // Bounds at the library's infinity or beyond are none: a row of 1e34 puts T past it.
  t = -g / level.coef;
  if (lo[j] > -kInf) t = std::max(t, lo[j]);
  if (up[j] < kInf) t = std::min(t, up[j]);
  return std::isfinite(t);
}

}  // namespace qorda
