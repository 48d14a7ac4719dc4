// Column bounds implied by the linear rows, for a bound proven over every point of the
// model. The search's own narrowing fixes a column whose two bounds close within an
// absolute rounding (64 units in the last place of 1): a cost of 4.4e10 on a column T of
// 1e-14 then priced the points with T at 0 out of the box, and "Global optimal" 4.6e-4
// stood with its bound beside an optimum of 0. Here each bound moves only to what a row
// proves, widened by the rounding of the row's own sums, so the box keeps every point
// whatever the units.
#include "sdp_bound_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorda {
namespace {

using Sum = long double;

constexpr int kMaxPasses = 8;
// The rounding of a row's sums: this many units in the last place of its largest term
// (or constant), in the column's units over its coefficient.
constexpr double kSumRounding = 64 * std::numeric_limits<double>::epsilon();
// A bound that moves by less than this share of itself is not worth another pass.
constexpr double kSmallMove = 1e-9;

struct Activity {
  Sum least = 0, most = 0;
  int openLeast = 0, openMost = 0;
  double scale = 0.0;  // the largest finite term
};

Activity activityOf(const RowParts& r, const std::vector<double>& lo, const std::vector<double>& up) {
  Activity a;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const double c = r.coefs[k];
    const int j = r.cols[k];
    const double atLo = c > 0 ? lo[j] : up[j], atUp = c > 0 ? up[j] : lo[j];
    if (isInf(atLo)) ++a.openLeast;
    else a.least += static_cast<Sum>(c) * atLo, a.scale = std::max(a.scale, std::fabs(c * atLo));
    if (isInf(atUp)) ++a.openMost;
    else a.most += static_cast<Sum>(c) * atUp, a.scale = std::max(a.scale, std::fabs(c * atUp));
  }
  return a;
}

class BoundBox {
 public:
  BoundBox(const Model& m, std::vector<double>& lo, std::vector<double>& up) : m_(m), lo_(lo), up_(up) {}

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
  // constant + sum c x <= 0 ('L'), >= 0 ('G') or = 0 ('E').
  bool row(const RowParts& r, char type) {
    const Activity a = activityOf(r, lo_, up_);
    const double size = std::max(std::fabs(r.constant), a.scale);
    const Sum rounding = static_cast<Sum>(kSumRounding) * size;
    const bool upper = type != 'G', lower = type != 'L';
    if (upper && a.openLeast == 0 && r.constant + a.least > rounding) return false;
    if (lower && a.openMost == 0 && r.constant + a.most < -rounding) return false;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      const double c = r.coefs[k];
      if (c == 0.0) continue;
      const double atLo = c > 0 ? lo_[j] : up_[j], atUp = c > 0 ? up_[j] : lo_[j];
      const double margin = static_cast<double>(rounding) / std::fabs(c);
      if (upper && a.openLeast - (isInf(atLo) ? 1 : 0) == 0) {
        const Sum rest = a.least - (isInf(atLo) ? 0 : static_cast<Sum>(c) * atLo);
        cut(j, static_cast<double>((-r.constant - rest) / c), c > 0, margin);
      }
      if (lower && a.openMost - (isInf(atUp) ? 1 : 0) == 0) {
        const Sum rest = a.most - (isInf(atUp) ? 0 : static_cast<Sum>(c) * atUp);
        cut(j, static_cast<double>((-r.constant - rest) / c), c < 0, margin);
      }
    }
    return true;
  }

  // Column j at most v (asUpper) or at least v, v widened by margin; a bound that would
  // cross the other end (the rows' rounding) stops there, as one value.
  void cut(int j, double v, bool asUpper, double margin) {
    if (!std::isfinite(v) || isInf(v)) return;
    v = asUpper ? v + margin : v - margin;
    if (isIntegerType(m_.varType[j])) v = asUpper ? std::floor(v) : std::ceil(v);
    double& own = asUpper ? up_[j] : lo_[j];
    const double other = asUpper ? lo_[j] : up_[j];
    if (!isInf(other)) v = asUpper ? std::max(v, other) : std::min(v, other);
    const double gain = asUpper ? own - v : v - own;
    if (!(gain > 0.0)) return;
    if (!isInf(own) && v != other && gain <= kSmallMove * std::fabs(own)) return;
    own = v;
    moved_ = true;
  }

  const Model& m_;
  std::vector<double>& lo_;
  std::vector<double>& up_;
  bool moved_ = false;
};

}  // namespace

bool rowImpliedBox(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  if (lo.size() != static_cast<size_t>(m.nVars) || up.size() != lo.size()) return false;
  return BoundBox(m, lo, up).run();
}

}  // namespace qorda
