// The search along one integer column's whole values for a node of the integer
// semidefinite search whose relaxation ends without an answer: held runs at whole
// values, a bracket about the best, and a bound proven by the convexity of the held
// optimum in the column's value.
#include "sdp_search_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_whole_claim.h"

namespace qorda {
namespace {

// How far a held run's point may miss a row or matrix, of its own size, to be taken.
constexpr double kPointShare = 1e-6;
// The held runs one line search may spend: a curve that falls without end is given up.
constexpr int kMostRuns = 48;
// Doublings of a bracket's step: a fall that goes on past them is a curve's, given up.
constexpr int kMostDoublings = 16;
// Neighbours tried past the best value for a pair that proves the rise.
constexpr int kRiseTries = 3;

constexpr double kEndless = std::numeric_limits<double>::infinity();

// A held run's outcome: its checked point's value (minimising sense), above the held
// optimum, and its proven bound, below it.
struct Held {
  double point = kEndless, lower = -kEndless;
  NlpOutcome run;
};

// The held optimum at a, from above, with room for its point's rounding.
double above(const Held& h) { return h.point + kClaimShare * std::fabs(h.point); }

class Line {
 public:
  Line(Model& m, const std::vector<double>& lo, const std::vector<double>& up, int j)
      : m_(m), lo_(lo), up_(up), j_(j), first_(wholeLower(lo[j])), last_(wholeUpper(up[j])) {
    // The continuous columns at the model's own bounds: the node's rows narrowed them,
    // which the held runs need not see.
    for (int k = 0; k < m.nVars; ++k)
      if (!isIntegerType(m.varType[k])) lo_[k] = m.lower[k], up_[k] = m.upper[k];
  }

  double first() const { return first_; }
  double last() const { return last_; }
  bool within(double v) const { return v >= first_ && v <= last_; }
  bool failed() const { return failed_; }
  int iterations() const { return iterations_; }

  // The held run at whole value v, or null when it fails (and every later call).
  const Held* at(double v) {
    if (failed_ || !within(v)) return nullptr;
    if (auto it = runs_.find(v); it != runs_.end()) return &it->second;
    if (static_cast<int>(runs_.size()) >= kMostRuns) return fail();
    std::vector<double> lo = lo_, up = up_;
    lo[j_] = up[j_] = v;
    Held h;
    solveSdpRelaxation(m_, lo, up, h.run);
    iterations_ += h.run.iterations;
    NlpOutcome& o = h.run;
    if (o.rc != QORDA_OK || o.status != QORDA_STATUS_OPTIMAL || !o.feasible || !std::isfinite(o.bound) ||
        o.x.size() != static_cast<size_t>(m_.nVars))
      return fail();
    for (int k = 0; k < m_.nVars; ++k)
      if (isIntegerType(m_.varType[k])) o.x[k] = lo[k];
    if (!wholePointHeld(m_, lo, up, o.x, kPointShare)) return fail();
    o.objective = objectiveAt(m_.objective, o.x);
    h.point = m_.objSense * o.objective;
    h.lower = o.bound;
    // A bound past its own point by more than the claim's share proves nothing.
    if (!(h.lower <= above(h))) return fail();
    return &runs_.emplace(v, std::move(h)).first->second;
  }

  // The evaluated value of least point.
  double best() const {
    double v = 0.0, p = kEndless;
    for (const auto& [at, h] : runs_)
      if (h.point < p) p = h.point, v = at;
    return v;
  }

 private:
  const Held* fail() {
    failed_ = true;
    return nullptr;
  }

  Model& m_;
  std::vector<double> lo_, up_;
  int j_;
  double first_, last_;
  std::map<double, Held> runs_;
  bool failed_ = false;
  int iterations_ = 0;
};

// Whether the point at v lies below the point at w (w outside the range: no).
bool below(Line& line, double v, double w) {
  const Held* a = line.at(v);
  const Held* b = line.within(w) ? line.at(w) : nullptr;
  return a && b && a->point < b->point;
}

// The first step of a bracket from v0: 1, or for a value far from 0 a power of 2 near a
// thousandth of it (steps of 1 about 3.6e13 move the held optimum by less than its
// rounding).
double firstStep(double v0) {
  const double share = std::fabs(v0) / 1024.0;
  return share < 2.0 ? 1.0 : std::exp2(std::floor(std::log2(share)));
}

// From v0, steps doubled away in the falling direction until the points rise (at most
// kMostDoublings of them): lo < mid < hi (or mid at an end of the range) with the least
// point at mid. False when a run fails or the points keep falling.
bool bracket(Line& line, double v0, double& lo, double& mid, double& hi) {
  if (!line.at(v0)) return false;
  double step = firstStep(v0), dir = 0.0;
  if (below(line, v0 + step, v0)) dir = 1.0;
  else if (!line.failed() && below(line, v0 - step, v0)) dir = -1.0;
  if (line.failed()) return false;
  mid = v0;
  if (dir == 0.0) {
    lo = std::max(line.first(), v0 - step), hi = std::min(line.last(), v0 + step);
    return true;
  }
  double before = v0;
  mid = std::clamp(v0 + dir * step, line.first(), line.last());
  for (int k = 0; k < kMostDoublings; ++k) {
    step *= 2.0;
    const double next = std::clamp(mid + dir * step, line.first(), line.last());
    if (next == mid || !below(line, next, mid)) {
      if (line.failed()) return false;
      lo = std::min(before, next), hi = std::max(before, next);
      return true;
    }
    before = mid, mid = next;
  }
  return false;
}

// lo..hi narrowed about mid by golden sections to three whole values at most, each run
// once: the least point stays at mid.
bool narrow(Line& line, double& lo, double& mid, double& hi) {
  constexpr double kGolden = 0.381966;
  const Held* at = line.at(mid);
  while (at && hi - lo > 2.0) {
    const bool left = mid - lo > hi - mid;
    const double gap = left ? mid - lo : hi - mid;
    const double d = mid + (left ? -1.0 : 1.0) * std::max(1.0, std::round(kGolden * gap));
    const Held* h = line.at(d);
    if (!h) return false;
    if (h->point < at->point) {
      (left ? hi : lo) = mid;
      mid = d, at = h;
    } else {
      (left ? lo : hi) = d;
    }
  }
  for (double v = lo; at && v <= hi; v += 1.0)
    if (!line.at(v)) return false;
  return at != nullptr;
}

// The bound (minimising sense) over the whole values from best on in direction dir
// (+1 or -1): the bounds up to a value a whose next one's bound lies above a's point
// (convexity then holds every value beyond at least that bound). -inf when no such pair
// is found within kRiseTries.
double sideBound(Line& line, double best, double dir) {
  double least = kEndless;
  for (int k = 0; k <= kRiseTries; ++k) {
    const double a = best + dir * k, next = a + dir;
    const Held* h = line.at(a);
    if (!h) return -kEndless;
    least = std::min(least, h->lower);
    if (!line.within(next)) return least;
    const Held* n = line.at(next);
    if (!n) return -kEndless;
    if (n->lower >= above(*h)) return std::min(least, n->lower);
  }
  return -kEndless;
}

}  // namespace

int loneOpenInteger(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  int open = -1;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j]) || !(wholeLower(lo[j]) < wholeUpper(up[j]))) continue;
    if (open >= 0) return -1;
    open = j;
  }
  return open;
}

bool searchWholeLine(Model& m, const std::vector<double>& lo, const std::vector<double>& up, int j,
                     double start, NlpOutcome& out) {
  Line line(m, lo, up, j);
  if (!(line.first() <= line.last())) return false;
  const double v0 = std::clamp(std::isfinite(start) ? std::round(start) : 0.0, line.first(), line.last());
  double lo0 = 0.0, mid = 0.0, hi0 = 0.0;
  if (!bracket(line, v0, lo0, mid, hi0) || !narrow(line, lo0, mid, hi0)) return false;
  const double best = line.best();
  const double bound = std::min(sideBound(line, best, 1.0), sideBound(line, best, -1.0));
  if (line.failed() || !(bound > -kEndless)) return false;
  const Held* h = line.at(best);
  if (!h) return false;
  const int spent = out.iterations + line.iterations();
  out = h->run;
  out.iterations = spent;
  out.rc = QORDA_OK;
  out.feasible = true;
  out.bound = std::min(bound, h->point);
  out.status = wholeClaimCloses(m, out.x, h->point, out.bound) ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_FEASIBLE;
  return true;
}

}  // namespace qorda
