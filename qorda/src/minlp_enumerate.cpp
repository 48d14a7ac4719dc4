// Whether a part of a nonlinear model has a point, decided by trying every point of its
// box: the infeasible-set search's test of a part whose columns all take few values (an
// integer model within small bounds). The local solves of the integer search prove
// nothing about a nonconvex part and can take minutes to give up; this is exact and,
// within its limit of points, quick. A part whose rows leave integer columns open is
// split over the whole points of its bounded columns, each split enumerated over what
// its rows then leave the open ones.
#include "minlp_enumerate.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "minlp_box.h"
#include "nlp.h"

namespace qorda {
namespace {

// Row ends are met within the part's row tolerance: a point the solvers would take for
// one counts as one, which keeps a member in the set.
constexpr double kRowTolerance = kPartRowTolerance;
// A set member counts as nonzero above this magnitude, as in the integer search.
constexpr double kZero = 1e-6;
// Values of one column past which the part is not enumerated.
constexpr double kMaxValues = 1e6;
// The most whole points of the bounded columns over which a part with open integer
// columns is split (each split gets an even share of the points, at least kSplitPoints).
constexpr double kSplitCombos = 300;
constexpr double kSplitPoints = 1000;

// Beyond 2^53 doubles skip whole numbers: a range there cannot be counted out one by one
// (v + 1 == v).
constexpr double kWholeReach = 9007199254740992.0;

// The whole numbers within [lo, up] (empty when none), or false when there are too many
// or they lie beyond kWholeReach.
bool wholeValues(double lo, double up, std::vector<double>& values) {
  lo = wholeLower(lo);
  up = wholeUpper(up);
  if (!(std::fabs(lo) < kWholeReach && std::fabs(up) < kWholeReach)) return false;
  if (!(up - lo + 1 <= kMaxValues)) return false;
  const auto count = static_cast<long long>(up - lo) + 1;
  for (long long k = 0; k < count; ++k) values.push_back(lo + static_cast<double>(k));
  return true;
}

// Holds the open ends of an integer column within `reach` of its other end (of 0 when
// both are open); true when it moved one.
bool narrowOpenEnds(double& lo, double& up, double reach) {
  if (reach <= 0.0 || (!isInf(lo) && !isInf(up))) return false;
  if (isInf(lo) && isInf(up)) lo = -reach, up = reach;
  else if (isInf(lo)) lo = up - 2.0 * reach;
  else up = lo + 2.0 * reach;
  return true;
}

// The values column j may take in the search: false when it takes a range. A used
// semicontinuous column is 0 or within its range whatever its bounds (as in the search's
// root box); an SOS3 member is 0 or 1.
bool columnValues(const Model& m, const std::vector<double>& lower, const std::vector<double>& upper,
                  size_t j, bool used, std::vector<double>& values) {
  values.clear();
  const bool integer = isIntegerType(m.varType[j]);
  const auto semi = std::find(m.semiIndex.begin(), m.semiIndex.end(), static_cast<int>(j));
  if (semi != m.semiIndex.end()) {
    const auto k = static_cast<size_t>(semi - m.semiIndex.begin());
    const double lower = m.semiLower[k], upper = m.semiUpper[k];
    values.push_back(0.0);
    if (!used) return true;
    if (integer) return wholeValues(lower, upper, values);
    if (lower < upper) return false;
    if (lower == upper) values.push_back(lower);
    return true;
  }
  const double lo = lower[j], up = upper[j];
  const bool sos3 = std::any_of(m.sets.begin(), m.sets.end(), [&](const SosSet& s) {
    return s.type == 3 && std::find(s.members.begin(), s.members.end(), static_cast<int>(j)) != s.members.end();
  });
  if (sos3) {
    for (double v : {0.0, 1.0})
      if (v >= lo - 1e-9 && v <= up + 1e-9) values.push_back(v);
    return true;
  }
  if (lo > up) return true;  // no value
  if (!used) {  // one value within the bounds, whole for an integer column
    double v = std::clamp(0.0, lo, up);
    if (integer) v = isInf(lo) ? std::floor(v) : std::ceil(v - 1e-9);
    if (v <= up + 1e-9) values.push_back(v);
    return true;
  }
  if (integer) return !isInf(lo) && !isInf(up) && wholeValues(lo, up, values);
  if (lo == up) values.push_back(lo);
  return lo == up;
}

// Whether column j takes a range of values in the search: a continuous column that is
// neither fixed nor an SOS3 member, or a continuous semicontinuous one.
bool takesRange(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                size_t j) {
  if (isIntegerType(m.varType[j])) return false;
  const auto semi = std::find(m.semiIndex.begin(), m.semiIndex.end(), static_cast<int>(j));
  if (semi != m.semiIndex.end()) {
    const auto k = static_cast<size_t>(semi - m.semiIndex.begin());
    return m.semiLower[k] < m.semiUpper[k];
  }
  const bool sos3 = std::any_of(m.sets.begin(), m.sets.end(), [&](const SosSet& s) {
    return s.type == 3 && std::find(s.members.begin(), s.members.end(), static_cast<int>(j)) != s.members.end();
  });
  return !sos3 && lo[j] < up[j];
}

bool nonzero(double v) { return std::fabs(v) > kZero; }

bool setHolds(const SosSet& set, const std::vector<double>& x) {
  std::vector<size_t> at;
  for (size_t k = 0; k < set.members.size(); ++k)
    if (nonzero(x[static_cast<size_t>(set.members[k])])) at.push_back(k);
  switch (set.type) {
    case 1: return at.size() <= 1;
    case 2: return at.size() <= 1 || (at.size() == 2 && at[1] == at[0] + 1);
    case 3:
      return at.size() == 1 && std::fabs(x[static_cast<size_t>(set.members[at[0]])] - 1.0) <= kZero;
    default: return static_cast<int>(at.size()) <= set.card;
  }
}

// Row i at x: its value (the difference of its two sides) in v; kNoValue where it cannot
// be evaluated, kHolds within the row tolerance (relative to the right-hand side).
enum class RowAt { kNoValue, kHolds, kBroken };
RowAt rowAt(const Model& m, size_t i, const std::vector<double>& x, const UserFn& user, Tape& tape,
            double& v) {
  if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user, false) != 0)
    return RowAt::kNoValue;
  v = tape.value();
  const char t = m.rowType[i];
  const double tol = kRowTolerance * std::max(1.0, std::fabs(rhsOf(m, static_cast<int>(i))));
  return (t != 'L' && v < -tol) || (t != 'G' && v > tol) ? RowAt::kBroken : RowAt::kHolds;
}

bool isRow(char type) { return type == 'E' || type == 'L' || type == 'G'; }

bool rowsHold(const Model& m, const std::vector<double>& x, const UserFn& user, Tape& tape) {
  double v = 0.0;
  for (size_t i = 0; i < m.rows.size(); ++i)
    if (isRow(m.rowType[i]) && rowAt(m, i, x, user, tape, v) != RowAt::kHolds) return false;
  return true;
}

}  // namespace

bool keepsAllButOneEquality(const Model& m, const std::vector<double>& x, const UserFn& user, Tape& tape,
                            int& row, double& value) {
  if (!std::all_of(m.sets.begin(), m.sets.end(), [&](const SosSet& s) { return setHolds(s, x); }))
    return false;
  row = -1;
  double v = 0.0;
  for (size_t i = 0; i < m.rows.size(); ++i) {
    if (!isRow(m.rowType[i])) continue;
    const RowAt at = rowAt(m, i, x, user, tape, v);
    if (at == RowAt::kHolds) continue;
    if (at == RowAt::kNoValue || m.rowType[i] != 'E' || row >= 0 || !std::isfinite(v)) return false;
    row = static_cast<int>(i);
    value = v;
  }
  return true;
}

// Whether the model's arrays have the sizes its counts give and its sets and
// semicontinuous columns name columns of it.
bool readable(const Model& m) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (m.varType.size() < n || m.lower.size() < n || m.upper.size() < n ||
      m.rowType.size() < m.rows.size() || m.rowBegin.size() < m.rows.size() ||
      m.rowLength.size() < m.rows.size() || m.semiLower.size() < m.semiIndex.size() ||
      m.semiUpper.size() < m.semiIndex.size())
    return false;
  const auto inModel = [&](int j) { return j >= 0 && static_cast<size_t>(j) < n; };
  if (!std::all_of(m.semiIndex.begin(), m.semiIndex.end(), inModel)) return false;
  return std::all_of(m.sets.begin(), m.sets.end(), [&](const SosSet& s) {
    return std::all_of(s.members.begin(), s.members.end(), inModel);
  });
}

bool keepsRowsAndSets(const Model& m, const std::vector<double>& x, const UserFn& user, Tape& tape) {
  return std::all_of(m.sets.begin(), m.sets.end(), [&](const SosSet& s) { return setHolds(s, x); }) &&
         rowsHold(m, x, user, tape);
}

Enumerated enumeratePoints(const Model& m, double limit, double reach, std::vector<double>* point) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (!readable(m)) return Enumerated::Undecided;
  // The box the rows leave (a column whose bound the search dropped is often bounded by
  // them again), widened by their tolerance, so that no whole value is lost.
  std::vector<double> lo, up;
  if (!partBox(m, lo, up)) return Enumerated::None;
  for (size_t j = 0; j < n; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    if (!isInf(lo[j])) lo[j] -= kRowTolerance * std::max(1.0, std::fabs(lo[j]));
    if (!isInf(up[j])) up[j] += kRowTolerance * std::max(1.0, std::fabs(up[j]));
  }
  const std::vector<char> used = readColumns(m, false);
  bool narrowed = false;
  for (size_t j = 0; j < n; ++j) {
    if (!used[j]) continue;
    if (takesRange(m, lo, up, j)) return Enumerated::Undecided;
    if (isIntegerType(m.varType[j])) narrowed = narrowOpenEnds(lo[j], up[j], reach) || narrowed;
  }
  std::vector<std::vector<double>> values(n);
  double points = 1.0;
  for (size_t j = 0; j < n; ++j) {
    if (!columnValues(m, lo, up, j, used[j] != 0, values[j])) return Enumerated::TooMany;
    if (values[j].empty()) return Enumerated::None;  // bounds without a whole number between
    points *= static_cast<double>(values[j].size());
    if (points * static_cast<double>(std::max<size_t>(1, m.rows.size())) > limit)
      return Enumerated::TooMany;
  }
  std::vector<size_t> at(n, 0);
  std::vector<double> x(n);
  for (size_t j = 0; j < n; ++j) x[j] = values[j][0];
  const UserFn user = userOf(m);
  Tape tape;
  for (;;) {
    if (keepsRowsAndSets(m, x, user, tape)) {
      if (point) *point = x;
      return Enumerated::Point;
    }
    size_t j = 0;  // the next point, the first column fastest
    for (; j < n; ++j) {
      if (++at[j] < values[j].size()) {
        x[j] = values[j][at[j]];
        break;
      }
      at[j] = 0;
      x[j] = values[j][0];
    }
    if (j == n) return narrowed ? Enumerated::Undecided : Enumerated::None;
  }
}

Enumerated enumerateBySplitting(const Model& m, double limit) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (!readable(m)) return Enumerated::Undecided;
  std::vector<double> lo, up;
  if (!partBox(m, lo, up)) return Enumerated::None;
  const std::vector<char> used = readColumns(m, false);
  const std::vector<char> semi = semicontinuousMarks(m);
  std::vector<size_t> split;
  std::vector<std::vector<double>> values;
  double combos = 1.0;
  bool open = false;
  for (size_t j = 0; j < n; ++j) {
    if (!used[j] || semi[j] || !isIntegerType(m.varType[j])) continue;
    if (isInf(lo[j]) || isInf(up[j])) {
      open = true;
      continue;
    }
    std::vector<double> v;
    if (!wholeValues(lo[j], up[j], v)) return Enumerated::TooMany;
    if (v.empty()) return Enumerated::None;
    if (v.size() == 1) continue;
    combos *= static_cast<double>(v.size());
    if (combos > kSplitCombos) return Enumerated::TooMany;
    split.push_back(j);
    values.push_back(std::move(v));
  }
  if (!open) return enumeratePoints(m, limit);
  const double share = std::max(kSplitPoints, limit / combos);
  Model fixed = m;
  std::vector<size_t> at(split.size(), 0);
  bool undecided = false;
  for (;;) {
    for (size_t k = 0; k < split.size(); ++k) fixed.lower[split[k]] = fixed.upper[split[k]] = values[k][at[k]];
    switch (enumeratePoints(fixed, share)) {
      case Enumerated::Point: return Enumerated::Point;
      case Enumerated::None: break;
      default: undecided = true;
    }
    size_t k = 0;  // the next whole point, the first column fastest
    for (; k < split.size(); ++k) {
      if (++at[k] < values[k].size()) break;
      at[k] = 0;
    }
    if (k == split.size()) return undecided ? Enumerated::Undecided : Enumerated::None;
  }
}

}  // namespace qorda
