// Weber location with its distances in cone rows (see nlp_weber_cone.h). Each row
// D^2 >= (X - PX)^2 + (Y - PY)^2 (a sum of weighted squares of columns about a centre,
// written out) holds D at least the distance, and a positive weight on D pulls it down
// to it: the model's least value is the least weighted sum of distances. The local
// solver stops where a row's gradient vanishes, at its apex (a facility on a customer,
// its D at 0), and there broke the row by 1e-4 for a value below the optimum ("Local
// optimal" 50% above it with points 1e3 apart; "Feasible" 8.8e-6 above it, without a
// word, at unit scale); the distances' duals prove or refuse its point, and the apex is
// tried as a point of its own.
#include "nlp_weber_cone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "copy_guard.h"
#include "gop_stop.h"
#include "nlp.h"
#include "nlp_weber.h"

namespace qorda {

namespace {

struct ConeSettling {};
using SettlingCones = CopyGuard<ConeSettling>;

// A cone row's constant may differ from the centre's square by this share of the two
// (their rounding); past it the row is no distance.
constexpr double kCentreShare = 1e-12;
// A claim's value lies within this share of the bound the distances' duals prove.
constexpr double kClaimShare = 1e-7;
// Steps of a distance column up to the next double that may be needed to hold its row.
constexpr int kHoldSteps = 8;

// One cone row: its distance column z, the weight a of z^2, the distance's terms.
struct Cone {
  int z = -1;
  double a = 0.0;
  WeberTerm term;
};

// Row i as a * z^2 >= sum q_j (x_j - c_j)^2 ('G' as written, 'L' with the signs turned),
// every q_j > 0, no product of two columns, z in no other term.
bool coneOf(const Model& m, int i, Cone& c) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  const char type = m.rowType[static_cast<std::size_t>(i)];
  if (r.nonlinear || (type != 'L' && type != 'G')) return false;
  const double s = type == 'L' ? 1.0 : -1.0;  // s * row <= 0
  std::map<int, double> square, linear;
  for (const QTerm& t : r.quad) {
    const double v = s * t.coef;
    if (t.a != t.b) return false;
    if (v < 0.0) {
      if (c.z >= 0 && c.z != t.a) return false;
      c.z = t.a;
      c.a -= v;
    } else if (v > 0.0) {
      square[t.a] += v;
    }
  }
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (r.coefs[t] != 0.0) linear[r.cols[t]] += s * r.coefs[t];
  if (c.z < 0 || !(c.a > 0.0) || square.empty() || square.count(c.z) || linear.count(c.z)) return false;
  for (const auto& [j, v] : linear)
    if (!square.count(j)) return false;
  double centred = 0.0;
  for (const auto& [j, q] : square) {
    const auto it = linear.find(j);
    const double centre = it == linear.end() ? 0.0 : -it->second / (2.0 * q), root = std::sqrt(q);
    c.term.rows.push_back(WeberRow{{j}, {root}, root * centre});
    centred += q * centre * centre;
  }
  const double k = s * r.constant;
  return std::isfinite(centred) && std::fabs(k - centred) <= kCentreShare * std::max(std::fabs(k), centred);
}

// The cone of every row, and each distance column's weight in the objective (the
// objective's sense); false unless the model is the sum of distances alone.
bool conesOf(const Model& m, std::vector<Cone>& cones) {
  if (m.nCons == 0 || m.objective.nonlinear || !m.objective.quad.empty()) return false;
  for (const char t : m.varType)
    if (t != 'C') return false;
  std::map<int, double> weight;
  for (std::size_t t = 0; t < m.objective.cols.size(); ++t)
    if (m.objective.coefs[t] != 0.0) weight[m.objective.cols[t]] += m.objSense * m.objective.coefs[t];
  std::map<int, int> rowOf;
  for (int i = 0; i < m.nCons; ++i) {
    Cone c;
    if (!coneOf(m, i, c) || rowOf.count(c.z)) return false;
    const auto it = weight.find(c.z);
    const std::size_t z = static_cast<std::size_t>(c.z);
    if (it == weight.end() || !(it->second > 0.0) || m.lower[z] != 0.0 || !isInf(m.upper[z])) return false;
    c.term.weight = it->second / std::sqrt(c.a);
    rowOf[c.z] = i;
    cones.push_back(std::move(c));
  }
  // The objective reads the distance columns alone, and no row reads one but its own.
  for (const auto& [j, w] : weight)
    if (!rowOf.count(j)) return false;
  for (const Cone& c : cones)
    for (const WeberRow& row : c.term.rows)
      if (rowOf.count(row.cols[0])) return false;
  return true;
}

// Each distance column set to its distance at x, raised to the next doubles where
// rounding leaves its row broken.
void distancesAt(const Model& m, const std::vector<Cone>& cones, std::vector<double>& x) {
  for (std::size_t i = 0; i < cones.size(); ++i) {
    const Cone& c = cones[i];
    long double n2 = 0.0L;
    for (const WeberRow& r : c.term.rows) {
      const long double v = static_cast<long double>(r.coefs[0]) * x[static_cast<std::size_t>(r.cols[0])] - r.b;
      n2 += v * v;
    }
    double& z = x[static_cast<std::size_t>(c.z)];
    z = static_cast<double>(std::sqrt(n2 / c.a));
    std::vector<double> slack;
    double miss = 0.0;
    for (int k = 0; k < kHoldSteps; ++k) {
      rowSlacks(m, x, slack, miss);
      const char t = m.rowType[i];
      const double v = -slack[i];
      if ((t == 'G' && v >= 0.0) || (t == 'L' && v <= 0.0)) break;
      z = std::nextafter(z, HUGE_VAL);
    }
  }
}

// The multipliers of the distances at x: a row whose distance is d > 0 carries its
// column's cost c as c / (2 a d) (the column's stationarity), with the sign the local
// solve's multipliers give such rows; a row at its apex carries none (no multiplier
// exists there: its gradient is 0), its column the whole cost as its reduced cost. The
// other columns' reduced costs are 0: the distances' duals balance at the point (the
// bound met). Left as they are where the local solve gave no sign.
void multipliersAt(const Model& m, const std::vector<Cone>& cones, const std::vector<double>& x, Solution& s) {
  double sign = 0.0;
  for (std::size_t i = 0; i < cones.size() && i < s.y.size() && sign == 0.0; ++i)
    if (x[static_cast<std::size_t>(cones[i].z)] > 0.0 && s.y[i] != 0.0) sign = s.y[i] > 0.0 ? 1.0 : -1.0;
  if (sign == 0.0) return;
  std::map<int, double> cost;
  for (std::size_t t = 0; t < m.objective.cols.size(); ++t) cost[m.objective.cols[t]] += m.objective.coefs[t];
  s.d.assign(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t i = 0; i < cones.size(); ++i) {
    const double z = x[static_cast<std::size_t>(cones[i].z)], c = cost[cones[i].z];
    s.y[i] = z > 0.0 ? sign * std::fabs(c / (2.0 * cones[i].a * z)) : 0.0;
    if (!(z > 0.0)) s.d[static_cast<std::size_t>(cones[i].z)] = c;
  }
}

}  // namespace

bool solveDistanceCones(Model& m, int& rc, int& status, const std::function<int(Model&)>& solve) {
  std::vector<Cone> cones;
  if (SettlingCones::active() || !m.loaded || !conesOf(m, cones)) return false;
  {
    const SettlingCones settling;
    rc = solve(m);
  }
  if (rc != QORDA_OK || status == QORDA_STATUS_UNBOUNDED || status == QORDA_STATUS_INFEASIBLE) return true;
  std::vector<WeberTerm> terms;
  for (const Cone& c : cones) terms.push_back(c.term);
  Solution& s = m.sol;
  std::vector<double> x = s.x;
  if (x.size() != static_cast<std::size_t>(m.nVars)) {
    x.assign(static_cast<std::size_t>(m.nVars), 0.0);
    for (std::size_t j = 0; j < x.size(); ++j) x[j] = std::clamp(0.0, m.lower[j], std::max(m.lower[j], m.upper[j]));
  }
  double value = 0.0, bound = 0.0;
  if (!weberOptimumOf(m, terms, x, value, bound, true)) {
    // A convex model's claim that no bound meets is none; nor is a point that breaks a
    // row. What is kept is a feasible point, and the reason is told.
    if (solvedStatus(status) || status == QORDA_STATUS_FEASIBLE) {
      status = s.lpStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
      rc = gop::searchStopped(m, gop::OwnStop::kDistancesUnproven, 0);
    }
    return true;
  }
  distancesAt(m, cones, x);
  double objective = 0.0, miss = 0.0;
  std::vector<double> slack;
  measurePoint(m, x, slack, miss, objective);
  const double claimed = m.objSense * objective, least = m.objSense * (m.objective.constant + bound);
  if (miss != 0.0 || !(claimed - least <= kClaimShare * std::max(std::fabs(claimed), std::fabs(least)))) {
    if (solvedStatus(status) || status == QORDA_STATUS_FEASIBLE) {
      status = s.lpStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
      rc = gop::searchStopped(m, gop::OwnStop::kDistancesUnproven, 0);
    }
    return true;
  }
  s.slack = std::move(slack);
  s.lpInfeas = miss;
  s.haveLp = true;
  s.x = std::move(x);
  if (s.y.size() != static_cast<std::size_t>(m.nCons)) s.y.assign(static_cast<std::size_t>(m.nCons), 0.0);
  if (s.d.size() != static_cast<std::size_t>(m.nVars)) s.d.assign(static_cast<std::size_t>(m.nVars), 0.0);
  multipliersAt(m, cones, s.x, s);
  s.lpObjective = objective;
  s.haveGopBound = true;
  s.gopBound = m.objective.constant + bound;
  status = s.lpStatus = m.progress.status = QORDA_STATUS_OPTIMAL;
  m.progress.objective = objective;
  m.progress.infeas = s.lpInfeas;
  return true;
}

}  // namespace qorda
