// Branching on special ordered sets, cardinality sets and semicontinuous columns in the
// integer nonlinear search: each restriction is kept by column bounds alone (members
// held at 0, a semicontinuous column held at 0 or within its range), so every node is
// an ordinary local solve over a box.
#include <algorithm>
#include <cmath>

#include "nlp.h"

namespace qorda {
namespace {

// A member counts as nonzero above this magnitude: a local solve leaves columns at an
// open bound of 0 a little inside it.
constexpr double kZero = 1e-6;

bool nonzero(double v) { return std::fabs(v) > kZero; }

// Holds column j at 0; false when 0 lies outside its box.
bool holdAtZero(SearchBox& b, int j) {
  if (b.lo[j] > kZero || b.up[j] < -kZero) return false;
  b.lo[j] = b.up[j] = 0.0;
  return true;
}

bool heldAtZero(const SearchBox& b, int j) { return b.lo[j] == 0.0 && b.up[j] == 0.0; }

// A member that cannot be 0 within its box, or that a branch kept, counts towards the
// cardinality.
bool counted(const SearchBox& b, int j) {
  return b.lo[j] > kZero || b.up[j] < -kZero || (!b.kept.empty() && b.kept[j]);
}

// Each child holds a part of the members at 0: `keep` of them (in member order) are
// left free in the first child, the rest in the second.
bool splitMembers(const SearchBox& b, const std::vector<int>& members, size_t keep,
                  SearchBox& first, SearchBox& second) {
  first = second = b;
  bool a = true, c = true;
  for (size_t k = 0; k < members.size(); ++k) {
    if (k >= keep) a = a && holdAtZero(first, members[k]);
    else c = c && holdAtZero(second, members[k]);
  }
  first.dead = !a || !settleSets(first.m(), first);
  second.dead = !c || !settleSets(second.m(), second);
  return true;
}

// Positions (in member order) of the members nonzero at x.
std::vector<size_t> nonzeroAt(const SosSet& set, const std::vector<double>& x) {
  std::vector<size_t> at;
  for (size_t k = 0; k < set.members.size(); ++k)
    if (nonzero(x[set.members[k]])) at.push_back(k);
  return at;
}

// The magnitude a child gives up: the members it holds at 0, summed at x. The child
// that gives up less is searched first.
double givenUp(const SearchBox& parent, const SearchBox& child, const std::vector<double>& x) {
  double sum = 0.0;
  for (size_t j = 0; j < x.size(); ++j)
    if (!heldAtZero(parent, static_cast<int>(j)) && heldAtZero(child, static_cast<int>(j)))
      sum += std::fabs(x[j]);
  return sum;
}

bool order(const SearchBox& parent, SearchBox& first, SearchBox& second,
           const std::vector<double>& x) {
  if (givenUp(parent, second, x) < givenUp(parent, first, x)) std::swap(first, second);
  return true;
}

// SOS1: at most one member nonzero. The nonzero members are split in two halves.
bool branchSos1(const SearchBox& b, const SosSet& set, const std::vector<double>& x,
                SearchBox& first, SearchBox& second) {
  const std::vector<size_t> at = nonzeroAt(set, x);
  if (at.size() <= 1) return false;
  splitMembers(b, set.members, at[(at.size() - 1) / 2] + 1, first, second);
  return order(b, first, second, x);
}

// SOS2: at most two members nonzero, adjacent. Members after a middle one are held at
// 0 in one child, members before it in the other.
bool branchSos2(const SearchBox& b, const SosSet& set, const std::vector<double>& x,
                SearchBox& first, SearchBox& second) {
  const std::vector<size_t> at = nonzeroAt(set, x);
  if (at.empty() || at.back() - at.front() <= 1) return false;
  const size_t r = at.front() + (at.back() - at.front()) / 2;
  first = second = b;
  bool a = true, c = true;
  for (size_t k = 0; k < set.members.size(); ++k) {
    if (k > r) a = a && holdAtZero(first, set.members[k]);
    if (k < r) c = c && holdAtZero(second, set.members[k]);
  }
  first.dead = !a || !settleSets(b.m(), first);
  second.dead = !c || !settleSets(b.m(), second);
  return order(b, first, second, x);
}

// SOS3: binary members, exactly one of them 1. The members not held at 0 are split in
// two halves until one is left, which settleSets sets to 1.
bool branchSos3(const SearchBox& b, const SosSet& set, const std::vector<double>& x,
                SearchBox& first, SearchBox& second) {
  std::vector<int> open;
  int ones = 0;
  bool rest = true;
  for (int j : set.members) {
    if (!heldAtZero(b, j)) open.push_back(j);
    if (std::fabs(x[j] - 1.0) <= kZero) ++ones;
    else rest = rest && !nonzero(x[j]);
  }
  if (ones == 1 && rest) return false;
  if (open.size() < 2) return false;  // settled: the local solve decides
  splitMembers(b, open, open.size() / 2, first, second);
  return order(b, first, second, x);
}

// Cardinality: at most `card` members nonzero. The largest member not yet counted is
// either counted (kept) or held at 0.
bool branchCardinality(const SearchBox& b, const SosSet& set, const std::vector<double>& x,
                       SearchBox& first, SearchBox& second) {
  int count = 0, pick = -1;
  for (int j : set.members) {
    if (!nonzero(x[j])) continue;
    ++count;
    if (!counted(b, j) && (pick < 0 || std::fabs(x[j]) > std::fabs(x[pick]))) pick = j;
  }
  if (count <= set.card || pick < 0) return false;
  first = second = b;
  if (first.kept.empty()) first.kept.assign(b.lo.size(), 0);
  first.kept[pick] = 1;
  first.dead = !settleSets(b.m(), first);
  second.dead = !holdAtZero(second, pick) || !settleSets(b.m(), second);
  return true;
}

// Semicontinuous column: 0 or within [lower, upper].
bool branchSemicontinuous(const SearchBox& b, int k, const std::vector<double>& x,
                          SearchBox& first, SearchBox& second) {
  const Model& m = b.m();
  const int j = m.semiIndex[k];
  const double lower = m.semiLower[k], upper = m.semiUpper[k];
  const double v = x[j];
  if (!nonzero(v) || (v >= lower - kZero && v <= upper + kZero)) return false;
  first = second = b;
  first.lo[j] = std::max(first.lo[j], lower);
  first.up[j] = std::min(first.up[j], upper);
  first.dead = first.lo[j] > first.up[j] || !settleSets(m, first);
  second.dead = !holdAtZero(second, j) || !settleSets(m, second);
  // The nearer piece first.
  const double toRange = std::max(lower - v, v - upper);
  if (std::fabs(v) < toRange) std::swap(first, second);
  return true;
}

}  // namespace

bool hasSetsOrSemicontinuous(const Model& m) { return !m.sets.empty() || !m.semiIndex.empty(); }

void openSetBox(const Model& m, SearchBox& b) {
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const int j = m.semiIndex[k];
    b.lo[j] = std::min(0.0, m.semiLower[k]);
    b.up[j] = std::max(0.0, m.semiUpper[k]);
  }
  for (const SosSet& set : m.sets) {
    if (set.type != 3) continue;
    for (int j : set.members) {
      b.lo[j] = std::max(b.lo[j], 0.0);
      b.up[j] = std::min(b.up[j], 1.0);
    }
  }
}

bool settleSets(const Model& m, SearchBox& b) {
  for (size_t j = 0; j < b.lo.size(); ++j)
    if (b.lo[j] > b.up[j]) return false;
  for (const SosSet& set : m.sets) {
    if (set.type == 3) {
      std::vector<int> open;
      for (int j : set.members)
        if (!heldAtZero(b, j)) open.push_back(j);
      if (open.empty()) return false;
      if (open.size() == 1) {
        if (b.up[open[0]] < 1.0) return false;
        b.lo[open[0]] = b.up[open[0]] = 1.0;
      }
    } else if (set.type == 4) {
      int count = 0;
      for (int j : set.members) count += counted(b, j) ? 1 : 0;
      if (count > set.card) return false;
      if (count < set.card) continue;
      for (int j : set.members)
        if (!counted(b, j) && !holdAtZero(b, j)) return false;
    }
  }
  return true;
}

bool branchOnSets(const SearchBox& b, const std::vector<double>& x, SearchBox& first,
                  SearchBox& second) {
  const Model& m = b.m();
  for (const SosSet& set : m.sets) {
    const bool branched = set.type == 1   ? branchSos1(b, set, x, first, second)
                          : set.type == 2 ? branchSos2(b, set, x, first, second)
                          : set.type == 3 ? branchSos3(b, set, x, first, second)
                                          : branchCardinality(b, set, x, first, second);
    if (branched) return true;
  }
  for (size_t k = 0; k < m.semiIndex.size(); ++k)
    if (branchSemicontinuous(b, static_cast<int>(k), x, first, second)) return true;
  return false;
}

void snapSetMembers(const Model& m, std::vector<double>& x) {
  for (const SosSet& set : m.sets)
    for (int j : set.members) {
      if (!nonzero(x[j])) x[j] = 0.0;
      if (set.type == 3 && std::fabs(x[j] - 1.0) <= kZero) x[j] = 1.0;
    }
  for (int j : m.semiIndex)
    if (!nonzero(x[j])) x[j] = 0.0;
}

bool setsHold(const Model& m, const double* x, double zero, double tolerance) {
  const auto on = [&](int j) { return std::fabs(x[j]) > zero; };
  for (const SosSet& set : m.sets) {
    long long count = 0;
    size_t first = 0, last = 0;
    int ones = 0;
    bool stray = false;  // an SOS3 member neither 0 nor 1
    for (size_t k = 0; k < set.members.size(); ++k) {
      const int j = set.members[k];
      if (on(j)) {
        if (count++ == 0) first = k;
        last = k;
      }
      if (std::fabs(x[j] - 1.0) <= tolerance) ++ones;
      else if (std::fabs(x[j]) > tolerance) stray = true;
    }
    const bool kept = set.type == 1   ? count <= 1
                      : set.type == 2 ? count <= 1 || last - first <= 1
                      : set.type == 3 ? !stray && ones == 1
                                      : count <= set.card;
    if (!kept) return false;
  }
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const double v = x[m.semiIndex[k]];
    if (std::fabs(v) <= tolerance) continue;
    if (v < m.semiLower[k] - tolerance || v > m.semiUpper[k] + tolerance) return false;
  }
  return true;
}

bool setsKept(const Model& m, const std::vector<double>& x) { return setsHold(m, x.data(), kZero, kZero); }

bool raySetBox(const Model& m, const std::vector<double>& x, std::vector<double>& lo,
               std::vector<double>& up) {
  if (!setsKept(m, x)) return false;
  const auto hold = [&](int j) { lo[j] = up[j] = nonzero(x[j]) ? x[j] : 0.0; };
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const int j = m.semiIndex[k];
    if (!nonzero(x[j])) {
      hold(j);
    } else {
      lo[j] = m.semiLower[k];
      up[j] = m.semiUpper[k];
    }
  }
  for (const SosSet& set : m.sets)
    for (int j : set.members)
      if (set.type == 3 || !nonzero(x[j])) hold(j);
  return true;
}

}  // namespace qorda
