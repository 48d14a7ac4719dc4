// Column bounds implied by the linear rows over a box: each row's least and greatest
// activity over the other columns bounds the column left, repeated while bounds move.
// A search node tightened this way holds a column that its rows force to one value
// fixed, and a node whose linear rows leave no point is infeasible whatever the rest
// of the model.
#include <algorithm>
#include <cmath>
#include <limits>

#include "nlp.h"

namespace qorda {
namespace {

constexpr int kMaxPasses = 8;
constexpr double kFeasTol = 1e-6;  // a row broken by less holds, as in the local solver
// The rounding of a sum: 64 units in the last place of its largest number. Bounds that
// close (in the column's own size) are one value; a bound computed from a row moves out
// by it (in the row's numbers over the column's coefficient).
constexpr double kFixTol = 64 * std::numeric_limits<double>::epsilon();

// Activity range of a row's linear part over the box, with the count of columns whose
// infinite bound leaves each end open (the finite sum is over the others).
struct Activity {
  double least = 0.0, most = 0.0;
  int openLeast = 0, openMost = 0;
  double scale = 0.0;  // largest finite term, for the tolerance of the sums
};

Activity activity(const RowParts& r, const std::vector<double>& lo,
                  const std::vector<double>& up) {
  Activity a;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const double c = r.coefs[k];
    const int j = r.cols[k];
    const double atLo = c > 0 ? lo[j] : up[j], atUp = c > 0 ? up[j] : lo[j];
    if (isInf(atLo)) ++a.openLeast;
    else a.least += c * atLo, a.scale = std::max(a.scale, std::fabs(c * atLo));
    if (isInf(atUp)) ++a.openMost;
    else a.most += c * atUp, a.scale = std::max(a.scale, std::fabs(c * atUp));
  }
  return a;
}

class Tightener {
 public:
  Tightener(const Model& m, std::vector<double>& lo, std::vector<double>& up)
      : m_(m), lo_(lo), up_(up) {}

  // False when some row has no point in the box.
  bool run() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      moved_ = false;
      for (int i = 0; i < m_.nCons; ++i) {
        const char t = m_.rowType[i];
        if (!m_.rows[i].linear() || (t != 'L' && t != 'G' && t != 'E')) continue;
        if (!row(m_.rows[i], t)) return false;
      }
      if (!moved_) break;
    }
    return true;
  }

 private:
  const Model& m_;
  std::vector<double>& lo_;
  std::vector<double>& up_;
  bool moved_ = false;

  // constant + sum c x within [-hi, -lo] of the row type: <= 0, >= 0 or = 0.
  bool row(const RowParts& r, char type) {
    const Activity a = activity(r, lo_, up_);
    const double tol = kFeasTol * std::max({1.0, std::fabs(r.constant), a.scale});
    const bool upper = type != 'G', lower = type != 'L';
    if (upper && a.openLeast == 0 && r.constant + a.least > tol) return false;
    if (lower && a.openMost == 0 && r.constant + a.most < -tol) return false;
    const double size = std::max({1.0, std::fabs(r.constant), a.scale});
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      const double c = r.coefs[k];
      if (c == 0.0) continue;
      const double atLo = c > 0 ? lo_[j] : up_[j], atUp = c > 0 ? up_[j] : lo_[j];
      // The row's tolerance and the sums' rounding, both in x's units: a tiny c
      // magnifies them (x = (V - 1e8) / 1e-5 moves by 7e-4 as V rounds).
      const Margins e{tol / std::fabs(c), kFixTol * size / std::fabs(c)};
      // c x <= -constant - (least of the others), and >= -constant - (most of the others).
      if (upper && a.openLeast - (isInf(atLo) ? 1 : 0) == 0) {
        const double rest = a.least - (isInf(atLo) ? 0.0 : c * atLo);
        if (!cut(j, (-r.constant - rest) / c, c > 0, e)) return false;
      }
      if (lower && a.openMost - (isInf(atUp) ? 1 : 0) == 0) {
        const double rest = a.most - (isInf(atUp) ? 0.0 : c * atUp);
        if (!cut(j, (-r.constant - rest) / c, c < 0, e)) return false;
      }
    }
    return true;
  }

  // How far a new bound may cross the other end and the row still hold (slack), and
  // how far apart two bounds may be and still be one value (rounding), in the
  // column's units.
  struct Margins {
    double slack = 0.0, rounding = 0.0;
  };

  // Column j at most v (asUpper) or at least v, v widened by its rounding. A bound
  // crossing the other end within the tolerances fixes the column there, as does one
  // within the rounding of the column's own size; one beyond it by more empties the box.
  bool cut(int j, double v, bool asUpper, const Margins& e) {
    if (!std::isfinite(v) || isInf(v)) return true;
    double& own = asUpper ? up_[j] : lo_[j];
    const double other = asUpper ? lo_[j] : up_[j];
    const double size = std::max(1.0, std::fabs(other));
    v = asUpper ? v + e.rounding : v - e.rounding;  // the sums' rounding only widens
    if (isIntegerType(m_.varType[j]))
      v = asUpper ? std::floor(v + kFeasTol) : std::ceil(v - kFeasTol);
    const double beyond = asUpper ? other - v : v - other;  // > 0: crosses the other end
    if (!isInf(other) && beyond > std::max(kFeasTol * size, e.slack)) return false;
    if (!isInf(other) && beyond >= -kFixTol * size) v = other;
    const double gain = asUpper ? own - v : v - own;
    if (!(gain > 0.0)) return true;
    // Small moves of an open interval are not worth another pass.
    if (v != other && !isInf(own) && gain <= 1e-6 * std::max(1.0, std::fabs(own))) return true;
    own = v;
    moved_ = true;
    return true;
  }
};

}  // namespace

bool tightenByLinearRows(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  return Tightener(m, lo, up).run();
}

}  // namespace qorda
