// Branching on special ordered sets of type 1 and 2 and on cardinality sets in Cbc's
// search. Each set is one object that looks at its members' values themselves: a set
// whose members break it is branched by holding members at 0 (both bounds, so members
// that may be negative are held too), and a set is satisfied only when its members
// keep it, whatever the integrality tolerance lets through for a cardinality set's
// switch columns (z = 1e-7 under a switch x <= 1e8 z is x = 10). When a solution is
// taken, the members it does not use are held at 0 and its LP solved again, so an
// accepted solution keeps every set exactly; a solution that breaks a set (from a
// heuristic or another object's rounding) is restricted to the pattern it uses most
// instead of being refused by an assertion.
#include "mip_sets.h"
#include "nlp.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <coin/CbcBranchBase.hpp>
#include <coin/CbcBranchingObject.hpp>
#include <coin/CbcObject.hpp>
#include <coin/OsiSolverInterface.hpp>

namespace qorda {
namespace {

bool nonzero(double v) { return std::fabs(v) > kSetNonzero; }

// A column kept within [lower, upper] (met with its bounds).
struct Range {
  int column;
  double lower, upper;
};

// One arm of a branch: columns held at 0, switch columns set to 1 and columns kept
// within a range.
struct Arm {
  std::vector<int> held;
  std::vector<int> counted;
  std::vector<Range> ranged;
};

void apply(const Arm& arm, OsiSolverInterface& s) {
  for (const Range& r : arm.ranged) {
    s.setColLower(r.column, std::max(s.getColLower()[r.column], r.lower));
    s.setColUpper(r.column, std::min(s.getColUpper()[r.column], r.upper));
  }
  // A column whose box excludes 0 gets an empty box: the arm is infeasible.
  for (int j : arm.held) {
    s.setColLower(j, std::max(s.getColLower()[j], 0.0));
    s.setColUpper(j, std::min(s.getColUpper()[j], 0.0));
  }
  for (int j : arm.counted) s.setColLower(j, std::max(s.getColLower()[j], 1.0));
}

// A type outside Cbc's own branching kinds: nothing in Cbc takes it for one of them.
constexpr auto kHoldBranchType = static_cast<CbcBranchObjType>(150);

class HoldBranch : public CbcBranchingObject {
 public:
  HoldBranch(CbcModel* model, int variable, Arm first, Arm second)
      : CbcBranchingObject(model, variable, -1, 0.5), first_(std::move(first)),
        second_(std::move(second)) {}
  CbcBranchingObject* clone() const override { return new HoldBranch(*this); }
  double branch() override {
    decrementNumberBranchesLeft();
    apply(way_ < 0 ? first_ : second_, *model_->solver());
    way_ = -way_;
    return 0.0;
  }
  CbcBranchObjType type() const override { return kHoldBranchType; }
  CbcRangeCompare compareBranchingObject(const CbcBranchingObject*, const bool) override {
    return CbcRangeDisjoint;
  }

 private:
  Arm first_, second_;
};

// What a set's members at x ask for: nothing (the set holds), or a branch of two arms
// (the arm that gives up less magnitude first), and the pattern a taken solution keeps.
// A node's solution and the bounds of its columns there.
struct NodePoint {
  const double* x;
  const double* lower;
  const double* upper;
};

struct Split {
  bool needed = false;
  double measure = 0.0;
  Arm first, second;
};

class SetObject : public CbcObject {
 public:
  SetObject(CbcModel* model, const SosSet& set, std::vector<int> switches, int id)
      : CbcObject(model), type_(set.type), card_(set.card), members_(set.members),
        switches_(std::move(switches)) {
    id_ = id;
  }
  CbcObject* clone() const override { return new SetObject(*this); }
  bool canDoHeuristics() const override { return false; }

  double infeasibility(const OsiBranchingInformation* info, int& way) const override {
    way = -1;
    return split({info->solution_, info->lower_, info->upper_}).measure;
  }

  CbcBranchingObject* createCbcBranch(OsiSolverInterface*, const OsiBranchingInformation* info,
                                      int) override {
    Split s = split({info->solution_, info->lower_, info->upper_});
    if (!s.needed) return nullptr;
    auto* branch = new HoldBranch(model_, id_, std::move(s.first), std::move(s.second));
    branch->setOriginalObject(this);
    return branch;
  }

  void feasibleRegion() override { restrict(model_->testSolution(), *model_->solver()); }
  double feasibleRegion(OsiSolverInterface* solver, const OsiBranchingInformation* info) const override {
    restrict(info->solution_, *solver);
    return 0.0;
  }

 private:
  int type_, card_;
  std::vector<int> members_, switches_;

  double magnitude(const double* x, size_t k) const { return std::fabs(x[members_[k]]); }

  // The members nonzero at a node's solution. A member whose bounds at the node are 0
  // counts as zero whatever its value: the LP may leave it a little off its bounds (4.5e-9
  // under a primal tolerance of 1e-7), and branching again to hold it at 0 would give the
  // same node, so the search never ended.
  std::vector<size_t> nonzeroAt(const NodePoint& p) const {
    std::vector<size_t> at;
    for (size_t k = 0; k < members_.size(); ++k) {
      const int j = members_[k];
      if (nonzero(p.x[j]) && !(p.lower[j] == 0.0 && p.upper[j] == 0.0)) at.push_back(k);
    }
    return at;
  }

  // The share of the members' magnitude outside the kept positions, as Cbc's measure of
  // infeasibility (at least a little, at most one half).
  double measureOf(const double* x, const std::vector<size_t>& kept) const {
    double all = 0.0, in = 0.0;
    for (size_t k = 0; k < members_.size(); ++k) all += magnitude(x, k);
    for (size_t k : kept) in += magnitude(x, k);
    const double outside = all > 0.0 ? (all - in) / all : 1.0;
    return std::clamp(0.5 * outside, 1e-3, 0.5);
  }

  double givenUp(const double* x, const Arm& arm) const {
    double sum = 0.0;
    for (int j : arm.held) sum += std::fabs(x[j]);
    return sum;
  }

  // The arm that gives up less magnitude goes first.
  void orderArms(const double* x, Split& s) const {
    if (givenUp(x, s.second) < givenUp(x, s.first)) std::swap(s.first, s.second);
  }

  // SOS1: the nonzero members are split in two halves; each arm holds one half at 0.
  Split splitSos1(const NodePoint& p) const {
    const double* x = p.x;
    const std::vector<size_t> at = nonzeroAt(p);
    if (at.size() <= 1) return {};
    const size_t keep = at[(at.size() - 1) / 2] + 1;
    Split s;
    s.needed = true;
    s.measure = measureOf(x, {largest(x, at)});
    for (size_t k = 0; k < members_.size(); ++k)
      (k >= keep ? s.first : s.second).held.push_back(members_[k]);
    orderArms(x, s);
    return s;
  }

  // SOS2: members after a middle one held at 0 in one arm, members before it in the
  // other; every adjacent pair lies on one side of it.
  Split splitSos2(const NodePoint& p) const {
    const double* x = p.x;
    const std::vector<size_t> at = nonzeroAt(p);
    if (at.empty() || at.back() - at.front() <= 1) return {};
    const size_t r = at.front() + (at.back() - at.front()) / 2;
    Split s;
    s.needed = true;
    s.measure = measureOf(x, bestPair(x));
    for (size_t k = 0; k < members_.size(); ++k) {
      if (k > r) s.first.held.push_back(members_[k]);
      if (k < r) s.second.held.push_back(members_[k]);
    }
    orderArms(x, s);
    return s;
  }

  // Cardinality: the smallest nonzero member not yet counted is held at 0 (with its
  // switch) in the first arm and counted (its switch at 1) in the second. Every arm fixes
  // a switch, so the search ends; once every nonzero member is counted the row over the
  // switches holds their number to `card`.
  Split splitCardinality(const NodePoint& p) const {
    const double* x = p.x;
    const std::vector<size_t> at = nonzeroAt(p);
    if (static_cast<int>(at.size()) <= card_) return {};
    size_t pick = members_.size();
    for (size_t k : at) {
      if (p.lower[switches_[k]] >= 0.5) continue;  // already counted
      if (pick == members_.size() || magnitude(x, k) < magnitude(x, pick)) pick = k;
    }
    if (pick == members_.size()) return {};
    Split s;
    s.needed = true;
    std::vector<size_t> kept = largestOf(x, at, static_cast<size_t>(std::max(card_, 0)));
    s.measure = measureOf(x, kept);
    s.first.held = {members_[pick], switches_[pick]};
    s.second.counted = {switches_[pick]};
    return s;
  }

  Split split(const NodePoint& p) const {
    if (type_ == 1) return splitSos1(p);
    if (type_ == 2) return splitSos2(p);
    if (type_ == 4 && switches_.size() == members_.size()) return splitCardinality(p);
    return {};
  }

  size_t largest(const double* x, const std::vector<size_t>& at) const {
    return *std::max_element(at.begin(), at.end(),
                             [&](size_t a, size_t b) { return magnitude(x, a) < magnitude(x, b); });
  }

  std::vector<size_t> largestOf(const double* x, std::vector<size_t> at, size_t count) const {
    std::stable_sort(at.begin(), at.end(),
                     [&](size_t a, size_t b) { return magnitude(x, a) > magnitude(x, b); });
    if (at.size() > count) at.resize(count);
    return at;
  }

  // The adjacent pair of members of the largest magnitude.
  std::vector<size_t> bestPair(const double* x) const {
    if (members_.size() < 2) return {0};
    size_t best = 0;
    for (size_t k = 1; k + 1 < members_.size(); ++k)
      if (magnitude(x, k) + magnitude(x, k + 1) > magnitude(x, best) + magnitude(x, best + 1)) best = k;
    return {best, best + 1};
  }

  // The members a taken solution keeps: every nonzero one when the set holds, else the
  // pattern of the set it uses most. The others are held at 0 (a cardinality member's
  // switch set to 0).
  void restrict(const double* x, OsiSolverInterface& s) const {
    std::vector<size_t> kept = nonzeroAt({x, s.getColLower(), s.getColUpper()});
    if (type_ == 1 && kept.size() > 1) kept = {largest(x, kept)};
    if (type_ == 2 && !kept.empty() && kept.back() - kept.front() > 1) kept = bestPair(x);
    if (type_ == 4 && static_cast<int>(kept.size()) > card_)
      kept = largestOf(x, kept, static_cast<size_t>(std::max(card_, 0)));
    std::vector<char> keep(members_.size(), 0);
    for (size_t k : kept) keep[k] = 1;
    Arm arm;
    for (size_t k = 0; k < members_.size(); ++k)
      if (!keep[k]) arm.held.push_back(members_[k]);
    apply(arm, s);
    // The switch of a member held at 0 is set to 0 outright: a branch may have counted
    // the member (its switch at 1) before the search left it at 0, and holding that
    // switch at 0 by its bounds would empty its box and throw the solution away (an
    // optimum with every member 0 was once reported infeasible).
    for (size_t k = 0; k < members_.size() && k < switches_.size(); ++k)
      if (!keep[k]) s.setColBounds(switches_[k], 0.0, 0.0);
    // A kept member's switch is set to 1 outright, not rounded: Cbc rounds an integer
    // column within the tolerance before solving the taken solution's LP again, and a
    // switch at 5e-8 under x <= 1e8 z (a free member at 5) rounded to 0 holds x at 0, so
    // the solution would be lost and a feasible model reported infeasible. Both bounds
    // are set, so the rounding done by the switch's own integer object is overridden. The
    // kept members are at most `card`, so the row over the switches still holds.
    for (size_t k : kept)
      if (k < switches_.size()) s.setColBounds(switches_[k], 1.0, 1.0);
  }
};

// A semicontinuous column: 0, or within its on range [lower, upper]. Its branch holds it
// at 0 in one arm and within the range in the other, each met with the bounds the column
// has at the node, so that other branching on the column (an integer one) never leaves
// an arm whose range lies outside them.
class SemiObject : public CbcObject {
 public:
  SemiObject(CbcModel* model, int column, double lower, double upper, int id)
      : CbcObject(model), column_(column), lower_(lower), upper_(upper) {
    id_ = id;
  }
  CbcObject* clone() const override { return new SemiObject(*this); }
  bool canDoHeuristics() const override { return false; }

  double infeasibility(const OsiBranchingInformation* info, int& way) const override {
    const double x = info->solution_[column_];
    const double off = std::fabs(x), out = outside(x);
    way = off <= out ? -1 : 1;
    if (decided(info->lower_[column_], info->upper_[column_]) || !nonzero(x) || out <= 0.0) return 0.0;
    return std::clamp(0.5 * std::min(off, out) / std::max(1.0, std::max(off, out)), 1e-3, 0.5);
  }

  CbcBranchingObject* createCbcBranch(OsiSolverInterface*, const OsiBranchingInformation* info,
                                      int) override {
    int way = 0;
    if (infeasibility(info, way) == 0.0) return nullptr;
    Arm off, on;
    off.held = {column_};
    on.ranged = {{column_, lower_, upper_}};
    auto* branch = way < 0 ? new HoldBranch(model_, id_, std::move(off), std::move(on))
                           : new HoldBranch(model_, id_, std::move(on), std::move(off));
    branch->setOriginalObject(this);
    return branch;
  }

  void feasibleRegion() override { restrict(model_->testSolution(), *model_->solver()); }
  double feasibleRegion(OsiSolverInterface* solver, const OsiBranchingInformation* info) const override {
    restrict(info->solution_, *solver);
    return 0.0;
  }

 private:
  int column_;
  double lower_, upper_;

  // Whether the column's bounds at a node settle it: held at 0, or within the range. A
  // value the LP leaves a little beyond them (4.6e-9 off 0 beside a row of 5.5e9) is its
  // tolerance, not a choice: branching again would give the same node without end.
  bool decided(double lower, double upper) const {
    return (lower == 0.0 && upper == 0.0) || (lower >= lower_ && upper <= upper_);
  }

  // How far x lies outside the range, beyond a rounding slack relative to the end it
  // passes: a slack taken from the larger end (1e-9 of an upper end of 1e12 is 1000)
  // let 1 pass for a column whose range starts at 2.5.
  static double slack(double end) { return 1e-9 * std::max(1.0, std::fabs(end)); }
  double outside(double x) const {
    return std::max({lower_ - slack(lower_) - x, x - upper_ - slack(upper_), 0.0});
  }

  // A taken solution keeps the column where it is: at 0, or within its range.
  void restrict(const double* x, OsiSolverInterface& s) const {
    Arm arm;
    const int j = column_;
    const bool held = s.getColLower()[j] == 0.0 && s.getColUpper()[j] == 0.0;
    if (nonzero(x[j]) && !held) arm.ranged = {{j, lower_, upper_}};
    else arm.held = {column_};
    apply(arm, s);
  }
};

}  // namespace

SemiRange onRange(const Model& m, size_t k) {
  const double lower = m.semiLower[k], upper = m.semiUpper[k];
  if (!isIntegerType(m.varType[static_cast<size_t>(m.semiIndex[k])])) return {lower, upper};
  // An integer column at an end of 2.5 is no integer point: Gomory's cuts take a column
  // at a bound for a whole number.
  return {wholeLower(lower), wholeUpper(upper)};
}

void addSetObjects(const Model& m, const SetSwitches& switches, CbcModel& cbc) {
  std::vector<std::unique_ptr<CbcObject>> owned;
  for (size_t k = 0; k < m.sets.size(); ++k) {
    const SosSet& set = m.sets[k];
    if (set.type != 1 && set.type != 2 && set.type != 4) continue;
    std::vector<int> sw = k < switches.size() ? switches[k] : std::vector<int>{};
    owned.push_back(std::make_unique<SetObject>(&cbc, set, std::move(sw), static_cast<int>(owned.size())));
  }
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const SemiRange on = onRange(m, k);
    owned.push_back(std::make_unique<SemiObject>(&cbc, m.semiIndex[k], on.lower, on.upper,
                                                 static_cast<int>(owned.size())));
  }
  if (owned.empty()) return;
  // Sets and semicontinuous columns branch before integer columns (priority 1000 unless
  // the model gives its own): each of their branches settles members for good and their
  // number is finite, while an integer column without a bound can be branched one unit
  // at a time without end. Two free integer members of a cardinality set of 1 tied by a
  // row to a semicontinuous column of range up to 1e10 were stepped down one by one for
  // minutes; the set's branch holding one of them at 0 settles the other at once.
  constexpr int kSetPriority = 0;
  std::vector<CbcObject*> objects;
  for (auto& o : owned) {
    o->setPriority(kSetPriority);
    objects.push_back(o.get());
  }
  cbc.addObjects(static_cast<int>(objects.size()), objects.data());  // Cbc keeps clones
}

bool setsHold(const Model& m, const double* x, double tolerance) {
  return setsHold(m, x, kSetNonzero, tolerance);
}

void snapSetZeros(const Model& m, std::vector<double>& x) {
  for (const SosSet& set : m.sets)
    for (int j : set.members)
      if (!nonzero(x[j])) x[j] = 0.0;
}

namespace {

// The least and greatest activity of a row's terms other than those without a finite
// end: sums over the finite parts and the number of infinite ones, and the largest term
// (for the rounding's width).
struct Activity {
  double low = 0.0, high = 0.0, size = 0.0;
  int lowInfinite = 0, highInfinite = 0;
};

Activity activityOf(const CoinShallowPackedVector& row, const double* lo, const double* up) {
  Activity act;
  for (int k = 0; k < row.getNumElements(); ++k) {
    const double a = row.getElements()[k];
    const int j = row.getIndices()[k];
    const double least = a > 0 ? lo[j] : up[j], most = a > 0 ? up[j] : lo[j];
    if (std::fabs(least) >= COIN_DBL_MAX) ++act.lowInfinite;
    else act.low += a * least, act.size = std::max(act.size, std::fabs(a * least));
    if (std::fabs(most) >= COIN_DBL_MAX) ++act.highInfinite;
    else act.high += a * most, act.size = std::max(act.size, std::fabs(a * most));
  }
  return act;
}

}  // namespace

// An integer column in [0, 0.5] is branched at 0.5 into [1, 0.5], bounds Clp solved
// as if they held, and Cbc's integer branching then asserted that the column's bounds
// leave room and ended the process. Rounded, the column is held at 0; bounds that cross
// once rounded leave no whole value, and the LP is infeasible.
void roundIntegerBounds(OsiSolverInterface& s) {
  for (int j = 0; j < s.getNumCols(); ++j) {
    if (!s.isInteger(j)) continue;
    const double lo = s.getColLower()[j], up = s.getColUpper()[j];
    if (lo > -COIN_DBL_MAX) s.setColLower(j, wholeLower(lo));
    if (up < COIN_DBL_MAX) s.setColUpper(j, wholeUpper(up));
  }
}

bool integerBoundsBeyondCuts(const OsiSolverInterface& s) {
  constexpr double kLargestCutBound = 1e9;
  for (int j = 0; j < s.getNumCols(); ++j) {
    if (!s.isInteger(j)) continue;
    const double lo = s.getColLower()[j], up = s.getColUpper()[j];
    if ((lo > -COIN_DBL_MAX && std::fabs(lo) > kLargestCutBound) ||
        (up < COIN_DBL_MAX && std::fabs(up) > kLargestCutBound))
      return true;
  }
  return false;
}

ImpliedBounds rowImpliedBounds(const OsiSolverInterface& s) {
  const int n = s.getNumCols();
  const double* lo = s.getColLower();
  const double* up = s.getColUpper();
  ImpliedBounds b{{lo, lo + n}, {up, up + n}};
  const CoinPackedMatrix& rows = *s.getMatrixByRow();
  for (int i = 0; i < s.getNumRows(); ++i) {
    const CoinShallowPackedVector row = rows.getVector(i);
    const Activity act = activityOf(row, lo, up);
    const double rowLo = s.getRowLower()[i], rowUp = s.getRowUpper()[i];
    for (int k = 0; k < row.getNumElements(); ++k) {
      const double a = row.getElements()[k];
      const int j = row.getIndices()[k];
      if (a == 0.0) continue;
      const double least = a > 0 ? lo[j] : up[j], most = a > 0 ? up[j] : lo[j];
      // The other terms' least and greatest activity, when finite.
      const bool leastInf = std::fabs(least) >= COIN_DBL_MAX, mostInf = std::fabs(most) >= COIN_DBL_MAX;
      const bool othersLowFinite = act.lowInfinite - (leastInf ? 1 : 0) == 0;
      const bool othersHighFinite = act.highInfinite - (mostInf ? 1 : 0) == 0;
      const double othersLow = act.low - (leastInf ? 0.0 : a * least);
      const double othersHigh = act.high - (mostInf ? 0.0 : a * most);
      // Rounding of the sums: widened by a share of their largest term.
      const double slack = 1e-9 * (1.0 + act.size + std::fabs(rowLo < -COIN_DBL_MAX / 2 ? 0.0 : rowLo) +
                                   std::fabs(rowUp > COIN_DBL_MAX / 2 ? 0.0 : rowUp));
      // a x <= rowUp - othersLow and a x >= rowLo - othersHigh.
      double termUp = COIN_DBL_MAX, termLo = -COIN_DBL_MAX;
      if (rowUp < COIN_DBL_MAX && othersLowFinite) termUp = rowUp - othersLow + slack;
      if (rowLo > -COIN_DBL_MAX && othersHighFinite) termLo = rowLo - othersHigh - slack;
      const double xUp = a > 0 ? (termUp < COIN_DBL_MAX ? termUp / a : COIN_DBL_MAX)
                               : (termLo > -COIN_DBL_MAX ? termLo / a : COIN_DBL_MAX);
      const double xLo = a > 0 ? (termLo > -COIN_DBL_MAX ? termLo / a : -COIN_DBL_MAX)
                               : (termUp < COIN_DBL_MAX ? termUp / a : -COIN_DBL_MAX);
      if (std::isfinite(xUp) && xUp < b.upper[j]) b.upper[j] = xUp + 1e-12 * std::fabs(xUp);
      if (std::isfinite(xLo) && xLo > b.lower[j]) b.lower[j] = xLo - 1e-12 * std::fabs(xLo);
    }
  }
  return b;
}

}  // namespace qorda
