// The last check of the infeasible-set search for a nonlinear set about to be listed:
// a point looked for among random points of growing boxes, where a dropped bound leaves
// too many points to try them all, and between two of them on the two sides of an
// equality row (see minlp_random.h).
#include "minlp_random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "minlp_box.h"
#include "minlp_enumerate.h"
#include "nlp.h"

namespace qorda {
namespace {

// The boxes: 2, 4, ... 2^kScaleSteps about the value nearest 0.
constexpr int kScaleSteps = 20;
constexpr unsigned kRandomSeed = 20261215;

// The random search: its box, the sets' columns and the generator.
class RandomPoints {
 public:
  RandomPoints(const Model& m, std::vector<double> lo, std::vector<double> up)
      : m_(m), lo_(std::move(lo)), up_(std::move(up)), gen_(kRandomSeed),
        semi_(static_cast<size_t>(m.nVars), -1) {
    for (size_t k = 0; k < m.semiIndex.size(); ++k) semi_[static_cast<size_t>(m.semiIndex[k])] = static_cast<int>(k);
  }

  // One point within `scale`; false when it breaks a bound (a member held at 0 outside
  // its bounds, an integer range without a whole number).
  bool draw(double scale, std::vector<double>& x) {
    const size_t n = semi_.size();
    forced_.assign(n, 0);
    drawPatterns();
    x.assign(n, 0.0);
    for (size_t j = 0; j < n; ++j) {
      if (forced_[j] != 0) {
        x[j] = forced_[j] == 1 ? 0.0 : 1.0;
        if (semi_[j] < 0 && !within(j, x[j])) return false;
      } else if (semi_[j] >= 0) {
        const auto k = static_cast<size_t>(semi_[j]);
        if (coin() && !value(m_.semiLower[k], m_.semiUpper[k], j, scale, x[j])) return false;
      } else if (!value(lo_[j], up_[j], j, scale, x[j])) {
        return false;
      }
    }
    return true;
  }

 private:
  const Model& m_;
  std::vector<double> lo_, up_;
  std::mt19937 gen_;
  std::vector<int> semi_;     // per column, its index among the semicontinuous ones, or -1
  std::vector<char> forced_;  // per column: 1 held at 0 by a pattern, 2 the SOS3 member at 1

  bool coin() { return std::uniform_int_distribution<int>(0, 1)(gen_) == 1; }
  size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(gen_); }

  bool within(size_t j, double v) const {
    return v >= m_.lower[j] - 1e-9 && v <= m_.upper[j] + 1e-9;
  }

  // A pattern for every set; the members outside it are held at 0 (a member of several
  // sets at 0 when any holds it there).
  void drawPatterns() {
    for (const SosSet& s : m_.sets) {
      const size_t k = s.members.size();
      if (k == 0) continue;
      std::vector<char> keep(k, 0);
      if (s.type == 1 || s.type == 3) {
        keep[pick(k)] = 1;
      } else if (s.type == 2) {
        const size_t a = pick(k);
        keep[a] = 1;
        if (a + 1 < k) keep[a + 1] = 1;
      } else {
        std::vector<size_t> order(k);
        for (size_t i = 0; i < k; ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), gen_);
        for (size_t i = 0; i < std::min(k, static_cast<size_t>(std::max(0, s.card))); ++i) keep[order[i]] = 1;
      }
      for (size_t i = 0; i < k; ++i) {
        const auto j = static_cast<size_t>(s.members[i]);
        if (j >= forced_.size()) continue;
        if (!keep[i]) forced_[j] = 1;
        else if (s.type == 3 && forced_[j] == 0) forced_[j] = 2;
      }
    }
  }

  // A value within [lo, up] and within `scale` of its value nearest 0, whole for an
  // integer column.
  bool value(double lo, double up, size_t j, double scale, double& v) {
    if (!(lo <= up)) return false;
    const double c = std::clamp(0.0, lo, up);
    double a = std::max(lo, c - scale), b = std::min(up, c + scale);
    if (isIntegerType(m_.varType[j])) {
      a = wholeLower(a);
      b = wholeUpper(b);
      if (a > b) return false;
      const double u = std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
      v = std::min(b, a + std::floor(u * (b - a + 1.0)));
      return true;
    }
    v = a < b ? std::uniform_real_distribution<double>(a, b)(gen_) : a;
    return true;
  }
};

// Points that break one equality row only, kept by the row and the side they break it
// on: a point on the other side, with the same whole values and the same members at 0,
// is joined to one by halving the segment between them, which finds where the row holds
// if it changes sign there without a jump (@FLOOR( X) + @SMIN( X, 0) = -0.55 over a free
// X: no random point keeps an equality, and a local solve from most starts stalls where
// @FLOOR is flat).
class Brackets {
 public:
  explicit Brackets(const Model& m) : m_(m), held_(static_cast<size_t>(m.nVars), 0) {
    for (int j : m.semiIndex) held_[static_cast<size_t>(j)] = 2;
    for (const SosSet& set : m.sets)
      for (int j : set.members) held_[static_cast<size_t>(j)] = 2;
    for (size_t j = 0; j < held_.size(); ++j)
      if (isIntegerType(m.varType[j])) held_[j] = 1;
  }

  // x breaks only `row`, by `value`: joined to a kept point on the other side, true with a
  // point of the model in x; else x is kept for its side.
  bool join(int row, double value, std::vector<double>& x, const UserFn& user, Tape& tape) {
    auto& sides = points_[row];
    std::vector<double>& other = value < 0.0 ? sides.second : sides.first;
    if (bisections_ < kBisections && !other.empty() && pairable(x, other)) {
      ++bisections_;
      std::vector<double> below = value < 0.0 ? x : other, above = value < 0.0 ? other : x;
      if (halve(row, below, above, user, tape, x)) return true;
    }
    (value < 0.0 ? sides.first : sides.second) = x;
    return false;
  }

 private:
  static constexpr int kBisections = 256;
  static constexpr int kHalvings = 80;
  const Model& m_;
  std::vector<char> held_;  // 1 integer, 2 set member or semicontinuous: not moved across
  std::map<int, std::pair<std::vector<double>, std::vector<double>>> points_;  // below, above
  int bisections_ = 0;

  bool pairable(const std::vector<double>& a, const std::vector<double>& b) const {
    for (size_t j = 0; j < a.size(); ++j) {
      if (held_[j] == 1 && a[j] != b[j]) return false;
      if (held_[j] == 2 && (a[j] == 0.0) != (b[j] == 0.0)) return false;
    }
    return true;
  }

  bool halve(int row, std::vector<double> below, std::vector<double> above, const UserFn& user, Tape& tape,
             std::vector<double>& x) const {
    for (int step = 0; step < kHalvings; ++step) {
      bool moved = false;
      for (size_t j = 0; j < x.size(); ++j) {
        x[j] = held_[j] == 1 ? below[j] : 0.5 * (below[j] + above[j]);
        moved = moved || (x[j] != below[j] && x[j] != above[j]);
      }
      int broken = -1;
      double value = 0.0;
      if (!keepsAllButOneEquality(m_, x, user, tape, broken, value)) return false;
      if (broken < 0) return true;
      if (!moved || broken != row) return false;
      (value < 0.0 ? below : above) = x;
    }
    return false;
  }
};

}  // namespace

bool randomPoint(const Model& m, double limit, std::vector<double>& x) {
  if (!readable(m)) return false;
  std::vector<double> lo, up;
  if (!partBox(m, lo, up)) return false;  // the rows have no point in the box
  RandomPoints points(m, std::move(lo), std::move(up));
  const double perScale = limit / static_cast<double>(std::max<size_t>(1, m.rows.size())) / kScaleSteps;
  const UserFn user = userOf(m);
  Tape tape;
  Brackets brackets(m);
  for (int step = 1; step <= kScaleSteps; ++step) {
    const double scale = std::ldexp(1.0, step);
    for (double k = 0; k < perScale; k += 1.0) {
      int row = -1;
      double value = 0.0;
      if (!points.draw(scale, x) || !keepsAllButOneEquality(m, x, user, tape, row, value)) continue;
      if (row < 0 || brackets.join(row, value, x, user, tape)) return true;
    }
  }
  return false;
}

}  // namespace qorda
