// Global search of models with special ordered, cardinality and semicontinuous sets.
// Each column a set restricts gets a binary switch s and the rows lo * s <= x <= hi * s,
// [lo, hi] being where the column may lie when it is not 0 (a semicontinuous column's
// range, a member's bounds narrowed by the rows), so that x is 0 wherever s is. The sets
// then count switches: at most one on (SOS1), at most `card` (cardinality), those of a
// pair of neighbours chosen by one more binary per pair (SOS2); an SOS3's members are
// themselves binary, exactly one of them 1. The search branches switches as exactly as
// any integer column, so the model with switches has the model's points and optima: it
// is searched in the model's place and its answer mapped back. A member without finite
// bounds, or bounds beyond what the search takes, leaves the model to the local search.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gop.h"
#include "linear_lists.h"
#include "minlp_box.h"
#include "model_relay.h"
#include "nlp.h"

namespace qorda::gop {

namespace {

constexpr int kParBoundLimit = 6405;
// Row violation allowed at the answer mapped back: ten times the search's own.
constexpr double kSettledTolerance = 1e-5;

using Terms = std::vector<std::pair<int, double>>;

// The model with switches, written over a copy of the model.
class Switches {
 public:
  Switches(const Model& m, double limit) : m_(m), limit_(limit) {}

  // False, with the reason, when some restricted column has no finite range.
  bool build(Model& e, std::string& why) {
    if (!partBox(m_, lo_, up_)) emptyBox();
    e = solvableCopy(m_);
    e.convexity = 0;
    e.sets.clear();
    e.semiIndex.clear();
    e.semiLower.clear();
    e.semiUpper.clear();
    e_ = &e;
    // The new columns go after the model's: every per-column list is the model's length.
    const auto n = static_cast<size_t>(m_.nVars);
    e.start.resize(n, 0.0);
    e.startSet.resize(n, 0);
    if (!e.varNames.empty()) e.varNames.resize(n);
    if (!e.priorities.empty()) e.priorities.resize(n, 0);
    if (!e.colBlocks.empty()) e.colBlocks.resize(n, 0);
    if (!e.mipStart.empty()) e.mipStart.resize(n, 0.0);
    if (!e.mipStartSet.empty()) e.mipStartSet.resize(n, 0);
    switchOf_.assign(n, -1);
    for (size_t k = 0; k < m_.semiIndex.size(); ++k)
      if (!switchColumn(m_.semiIndex[k], m_.semiLower[k], m_.semiUpper[k], true, why)) return false;
    for (const SosSet& set : m_.sets) {
      if (set.type == 3) {
        binaryMembers(set);
        continue;
      }
      for (int j : set.members)
        if (switchOf_[static_cast<size_t>(j)] < 0 && !switchColumn(j, -kInf, kInf, false, why)) return false;
      if (set.type == 2) neighbours(set);
      else row(countOf(set, 1.0), -(set.type == 1 ? 1.0 : set.card), 'L');
    }
    e.switchOf = switchOf_;
    e.nCons = static_cast<int>(e.rowType.size());
    if (!e.rowNames.empty()) e.rowNames.resize(static_cast<size_t>(e.nCons));
    if (!e.rowBlocks.empty()) e.rowBlocks.resize(static_cast<size_t>(e.nCons), 0);
    if (!e.rowProperty.empty()) e.rowProperty.resize(static_cast<size_t>(e.nCons), 0);
    return analyzeModel(e, {}) == QORDA_OK;
  }

 private:
  // The rows hold no point in the box of every point of the model: the model has none,
  // and keeps none whatever range its members are given. They are given their bounds,
  // open ends taken at 0, and the search proves the model empty or finds no point.
  void emptyBox() {
    const auto n = static_cast<size_t>(m_.nVars);
    lo_.assign(m_.lower.begin(), m_.lower.begin() + static_cast<long>(n));
    up_.assign(m_.upper.begin(), m_.upper.begin() + static_cast<long>(n));
    for (size_t j = 0; j < n; ++j) {
      if (!finite(lo_[j])) lo_[j] = std::min(0.0, up_[j]);
      if (!finite(up_[j])) up_[j] = std::max(0.0, lo_[j]);
    }
  }

  bool finite(double v) const { return std::isfinite(v) && std::fabs(v) <= limit_; }

  int column(char type, double lo, double hi, double start) {
    Model& e = *e_;
    const int j = e.nVars++;
    e.varType.push_back(type);
    e.lower.push_back(lo);
    e.upper.push_back(hi);
    e.start.push_back(start);
    e.startSet.push_back(1);
    if (!e.mipStart.empty()) e.mipStart.push_back(0.0);
    if (!e.mipStartSet.empty()) e.mipStartSet.push_back(0);
    if (!e.varNames.empty()) e.varNames.emplace_back();
    if (!e.priorities.empty()) e.priorities.push_back(0);
    if (!e.colBlocks.empty()) e.colBlocks.push_back(0);
    return j;
  }

  void row(const Terms& terms, double constant, char type) {
    Model& e = *e_;
    e.rowBegin.push_back(static_cast<int>(e.code.size()));
    emitLinear(terms, constant, e.code, e.numbers);
    e.rowLength.push_back(static_cast<int>(e.code.size()) - e.rowBegin.back());
    e.rowType.push_back(type);
  }

  // Column j is 0 or within [lower, upper] (intersected with where the rows let it lie).
  bool switchColumn(int j, double lower, double upper, bool semicontinuous, std::string& why) {
    const auto c = static_cast<size_t>(j);
    const double lo = std::max(lower, lo_[c]), hi = std::min(upper, up_[c]);
    if (!finite(lo) || !finite(hi)) {
      why = "a " + std::string(semicontinuous ? "semicontinuous column" : "set member") +
            " has no finite bounds";
      return false;
    }
    Model& e = *e_;
    if (semicontinuous) {
      e.lower[c] = std::min(0.0, lo);
      e.upper[c] = std::max(0.0, hi);
    } else {
      e.lower[c] = std::max(e.lower[c], lo_[c]);
      e.upper[c] = std::min(e.upper[c], up_[c]);
    }
    const bool given = c < m_.start.size() && c < m_.startSet.size() && m_.startSet[c];
    const double at = given ? m_.start[c] : 0.0;
    const int s = column('B', 0.0, 1.0, at != 0.0 ? 1.0 : 0.0);
    switchOf_[c] = s;
    row({{j, 1.0}, {s, -hi}}, 0.0, 'L');
    row({{j, 1.0}, {s, -lo}}, 0.0, 'G');
    return true;
  }

  // An SOS3: its members binary, their sum 1.
  void binaryMembers(const SosSet& set) {
    Model& e = *e_;
    Terms sum;
    for (int j : set.members) {
      const auto c = static_cast<size_t>(j);
      e.varType[c] = 'B';
      e.lower[c] = std::max(e.lower[c], 0.0);
      e.upper[c] = std::min(e.upper[c], 1.0);
      sum.push_back({j, 1.0});
    }
    row(sum, -1.0, 'E');
  }

  // The members' switches (a member listed twice counts twice, as the set's own test
  // counts it), each times factor.
  Terms countOf(const SosSet& set, double factor) const {
    Terms t;
    for (int j : set.members) t.push_back({switchOf_[static_cast<size_t>(j)], factor});
    return t;
  }

  // SOS2: pair k (members k and k + 1) chosen by a binary; a member's switch is on only
  // when a pair holding it is chosen, and at most one pair is.
  void neighbours(const SosSet& set) {
    const size_t n = set.members.size();
    if (n <= 2) return;
    std::vector<int> pair(n - 1);
    Terms one;
    for (size_t k = 0; k + 1 < n; ++k) {
      pair[k] = column('B', 0.0, 1.0, 0.0);
      one.push_back({pair[k], 1.0});
    }
    row(one, -1.0, 'L');
    for (size_t k = 0; k < n; ++k) {
      Terms t{{switchOf_[static_cast<size_t>(set.members[k])], 1.0}};
      if (k > 0) t.push_back({pair[k - 1], -1.0});
      if (k + 1 < n) t.push_back({pair[k], -1.0});
      row(t, 0.0, 'L');
    }
  }

  const Model& m_;
  double limit_;
  Model* e_ = nullptr;
  std::vector<double> lo_, up_;  // where the model's points lie
  std::vector<int> switchOf_;    // per column, its switch (-1 none)
};


// Whether the model's rows hold at x within the search's row tolerance (with room for
// the members set to 0): the point the search found, settled, is a point of the model.
bool rowsHoldAt(const Model& m, const std::vector<double>& x) {
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  return violation <= kSettledTolerance;
}

}  // namespace

void zeroSwitchedOff(const std::vector<int>& switchOf, std::vector<double>& x) {
  for (size_t j = 0; j < switchOf.size() && j < x.size(); ++j) {
    const int s = switchOf[j];
    if (s >= 0 && static_cast<size_t>(s) < x.size() && x[static_cast<size_t>(s)] < 0.5) x[j] = 0.0;
  }
}

bool solveGlobalWithSets(Model& m, int& status, int& rc) {
  Model e;
  std::string why;
  Switches switches(m, paramDouble(m, kParBoundLimit, 1e10));
  if (!switches.build(e, why)) {
    logLine(m, "Global search not possible: " + why + "; the best local optimum found is reported.");
    return false;
  }
  int innerStatus = QORDA_STATUS_UNKNOWN2, innerRc = QORDA_OK;
  bool searched = false;
  {
    Relay relay(m, e);
    searched = solveGlobal(e, innerStatus, innerRc);
  }
  m.progress = e.progress;
  if (!searched) return false;
  Solution& s = m.sol;
  s = e.sol;
  zeroSwitchedOff(e.switchOf, s.mx);
  zeroSwitchedOff(e.switchOf, s.x);
  truncateSolution(s, m.nVars, m.nCons);
  // The point reported must keep the sets; one that does not leaves the model to the
  // local search.
  const bool point = innerStatus == QORDA_STATUS_OPTIMAL || innerStatus == QORDA_STATUS_LOCAL_OPT ||
                     innerStatus == QORDA_STATUS_FEASIBLE || innerStatus == QORDA_STATUS_UNBOUNDED;
  const std::vector<double>& x = s.haveMip ? s.mx : s.x;
  if (point && (x.size() != static_cast<size_t>(m.nVars) || !setsKept(m, x) || !rowsHoldAt(m, x))) {
    clearSolution(m);
    return false;
  }
  status = innerStatus;
  rc = innerRc;
  return true;
}

}  // namespace qorda::gop
