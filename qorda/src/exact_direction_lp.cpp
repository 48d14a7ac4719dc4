// A small simplex in rational arithmetic for the direction LP of a ray (see
// exact_direction_lp.h). Each step variable is split into its up and down parts, each in
// [0, 1], with a row of its own for that bound; each rate row gets a slack (an equality
// row a placeholder kept at 0, which leaves the basis on the first pivot its row takes).
// Every right-hand side but the bounds' is 0, so the first basis is a vertex and no
// first phase is needed; Bland's rule keeps the many degenerate pivots from cycling.
#include "exact_direction_lp.h"

#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace qorda {

namespace {

using gop::rays::DirectionLp;
using gop::rays::Rational;
using Row = std::map<int, Rational>;  // column: coefficient, no zeros

// Pivots past which the solve gives up, and entries of the tableau past which it does.
constexpr long kMaxPivots = 5000;
constexpr std::size_t kMaxEntries = 200000;

struct Tableau {
  std::vector<Row> rows;
  std::vector<Rational> rhs;
  std::vector<int> basis;
  std::set<int> placeholder;  // an equality row's slack: never enters, leaves at 0
  Row cost;                   // per column, its cost (minimisation)
  int columns = 0;
};

// The part (up or down) of a step variable that each structural column stands for.
struct Part {
  int var = 0, sign = 1;
};

void pivot(Tableau& t, std::size_t r, int enter) {
  const Rational a = t.rows[r].at(enter);
  for (auto& [c, v] : t.rows[r]) v /= a;
  t.rhs[r] /= a;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    if (i == r) continue;
    const auto at = t.rows[i].find(enter);
    if (at == t.rows[i].end()) continue;
    const Rational f = at->second;
    for (const auto& [c, v] : t.rows[r]) {
      Rational& e = t.rows[i][c];
      e -= f * v;
      if (e == 0) t.rows[i].erase(c);
    }
    t.rhs[i] -= f * t.rhs[r];
  }
  t.basis[r] = enter;
}

// The entering column by Bland's rule (the lowest with a negative reduced cost), or -1.
int entering(const Tableau& t) {
  Row reduced = t.cost;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const auto cb = t.cost.find(t.basis[i]);
    if (cb == t.cost.end()) continue;
    for (const auto& [c, v] : t.rows[i]) reduced[c] -= cb->second * v;
  }
  std::set<int> basic(t.basis.begin(), t.basis.end());
  for (const auto& [c, v] : reduced)
    if (v < 0 && !basic.count(c) && !t.placeholder.count(c)) return c;
  return -1;
}

// The leaving row for column enter (least ratio, ties to the lowest basic column; a
// placeholder's row with any entry leaves at a ratio of 0), or rows.size() when none.
std::size_t leaving(Tableau& t, int enter) {
  std::size_t best = t.rows.size();
  Rational bestRatio;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const auto at = t.rows[i].find(enter);
    if (at == t.rows[i].end()) continue;
    Rational ratio;
    if (t.placeholder.count(t.basis[i])) {
      ratio = 0;
    } else if (at->second > 0) {
      ratio = t.rhs[i] / at->second;
    } else {
      continue;
    }
    if (best == t.rows.size() || ratio < bestRatio || (ratio == bestRatio && t.basis[i] < t.basis[best]))
      best = i, bestRatio = ratio;
  }
  return best;
}

std::size_t entries(const Tableau& t) {
  std::size_t n = 0;
  for (const Row& r : t.rows) n += r.size();
  return n;
}

}  // namespace

ExactLp solveDirectionLpExactly(const DirectionLp& lp, std::vector<Rational>& z, Rational& value) {
  Tableau t;
  std::vector<Part> parts;
  const int nVars = static_cast<int>(lp.moving.size());
  std::vector<std::vector<int>> columnsOf(static_cast<std::size_t>(nVars));
  for (int v = 0; v < nVars; ++v) {
    if (!lp.moving[static_cast<std::size_t>(v)]) continue;
    const int way = lp.way[static_cast<std::size_t>(v)];
    for (const int sign : {1, -1}) {
      if (way != 0 && way != sign) continue;
      columnsOf[static_cast<std::size_t>(v)].push_back(static_cast<int>(parts.size()));
      parts.push_back({v, sign});
    }
  }
  t.columns = static_cast<int>(parts.size());
  for (int c = 0; c < static_cast<int>(parts.size()); ++c) {  // each part within [0, 1]
    t.rows.push_back({{c, Rational(1)}, {t.columns, Rational(1)}});
    t.rhs.emplace_back(1);
    t.basis.push_back(t.columns++);
  }
  for (const gop::rays::RateRow& rate : lp.rows) {
    Row row;
    for (const auto& [v, coef] : rate.terms) {
      if (v < 0 || v >= nVars) continue;
      for (const int c : columnsOf[static_cast<std::size_t>(v)]) {
        Rational e = coef * parts[static_cast<std::size_t>(c)].sign;
        if (rate.type == 'G') e = -e;
        Rational& cell = row[c];
        cell += e;
        if (cell == 0) row.erase(c);
      }
    }
    if (row.empty()) continue;
    if (rate.type == 'E') t.placeholder.insert(t.columns);
    row[t.columns] = 1;
    t.rows.push_back(std::move(row));
    t.rhs.emplace_back(0);
    t.basis.push_back(t.columns++);
  }
  for (const auto& [v, coef] : lp.objective) {
    if (v < 0 || v >= nVars) continue;
    for (const int c : columnsOf[static_cast<std::size_t>(v)]) {
      Rational& cell = t.cost[c];
      cell += coef * parts[static_cast<std::size_t>(c)].sign;
      if (cell == 0) t.cost.erase(c);
    }
  }
  for (long step = 0;; ++step) {
    if (step > kMaxPivots || entries(t) > kMaxEntries) return ExactLp::kTooLarge;
    const int enter = entering(t);
    if (enter < 0) break;
    const std::size_t r = leaving(t, enter);
    if (r == t.rows.size()) return ExactLp::kTooLarge;  // no row stops it: cannot be in a box
    pivot(t, r, enter);
  }
  z.assign(static_cast<std::size_t>(nVars), Rational(0));
  value = 0;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const int c = t.basis[i];
    if (c >= static_cast<int>(parts.size())) continue;
    z[static_cast<std::size_t>(parts[static_cast<std::size_t>(c)].var)] += parts[static_cast<std::size_t>(c)].sign * t.rhs[i];
  }
  for (const auto& [v, coef] : lp.objective)
    if (v >= 0 && v < nVars) value += coef * z[static_cast<std::size_t>(v)];
  return ExactLp::kSolved;
}

}  // namespace qorda
