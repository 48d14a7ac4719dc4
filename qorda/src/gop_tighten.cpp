// The model read for the global solver, and bound tightening: every row (and the
// objective under the incumbent's cutoff) evaluated over the box by intervals and its
// range pushed back down to the columns, repeated while the box shrinks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "gop.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

constexpr int kMaxPasses = 12;

// A bound that moved enough to be worth another pass.
bool moved(const Interval& before, const Interval& after) {
  auto step = [&](double a, double b) {
    if (a == b) return false;
    if (!std::isfinite(a)) return true;
    const double w = before.bounded() ? before.width() : std::fabs(a);
    return std::fabs(a - b) > 1e-3 * w + 1e-9 * (1.0 + std::fabs(a));
  };
  return step(before.lo, after.lo) || step(before.hi, after.hi);
}

// Integer columns take whole-numbered bounds.
bool roundIntegers(const Problem& p, Box& box) {
  for (size_t j = 0; j < box.size(); ++j) {
    if (!p.integer[j]) continue;
    if (std::isfinite(box[j].lo)) box[j].lo = std::ceil(box[j].lo - 1e-6);
    if (std::isfinite(box[j].hi)) box[j].hi = std::floor(box[j].hi + 1e-6);
    if (box[j].empty()) return false;
  }
  return true;
}

// One row: its interval cut to range and pushed down; false when the box is empty.
bool tightenRow(const Expr& e, const Interval& range, Box& box, std::vector<Interval>& iv) {
  if (!forwardIntervals(e, box, iv)) return false;
  Interval& root = iv[e.root()];
  root = meetNear(range, root);
  if (root.empty()) return false;
  return backwardIntervals(e, iv, box);
}

}  // namespace

namespace {

// The columns row i (-1 the objective) reads nonlinearly, and its first operation the
// search can neither relax nor branch on.
void noteReads(Problem& p, const Expr& e, int i) {
  const int n = p.m.nVars;
  for (int j : e.nonlinearCols)
    if (j < n) p.nonlinear[j] = 1;
  for (int j : e.nonlinearOutsideIf)
    if (j < n) p.nonlinearOutsideIf[j] = 1;
  if (e.unsearchable != 0 && p.unsupported == 0) {
    p.unsupported = e.unsearchable;
    p.unsupportedRow = i;
  }
}

}  // namespace

Interval rowRange(char type) {
  switch (type) {
    case 'L': return {-kInfinity, 0.0};
    case 'G': return {0.0, kInfinity};
    case 'E': return {0.0, 0.0};
    default: return kEntire;
  }
}

int buildProblem(Problem& p) {
  const Model& m = p.m;
  p.rows.resize(m.nCons);
  p.nonlinear.assign(m.nVars, 0);
  p.nonlinearOutsideIf.assign(m.nVars, 0);
  p.integer.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) p.integer[j] = isIntegerType(m.varType[j]) ? 1 : 0;
  for (int i = -1; i < m.nCons; ++i) {
    Expr& e = i < 0 ? p.objective : p.rows[i];
    const int begin = i < 0 ? m.objBegin : m.rowBegin[i];
    const int length = i < 0 ? m.objLength : m.rowLength[i];
    if (int rc = buildExpr(m.code.data() + begin, length, m.numbers, e)) return rc;
    noteReads(p, e, i);
  }
  return 0;
}

// The linear rows' bounds hold within their own tolerance only: a bound within 1e-9 of
// the column's other end is moved onto it (x4 <= x2 <= 1e-9 fixes x4 at 0, and x2 >= 0
// then goes to 1e-9, though x4 = x2 = 0 holds the rows). Each moved bound is taken back
// by that much, and the exact tightening that follows fixes what the rows truly fix.
namespace {

constexpr double kLinearSnap = 2e-9;

double widenedBelow(double v) { return v - kLinearSnap * std::max(1.0, std::fabs(v)); }
double widenedAbove(double v) { return v + kLinearSnap * std::max(1.0, std::fabs(v)); }

}  // namespace

// Pairs of rows whose nonlinear terms cancel: F(x) - T <= 0 and -F(x) - T <= 0 (a
// least largest residual |F| <= T written as two rows) add up to -2 T <= 0, a bound on
// T that neither row gives over a box where F is unbounded or wide. Each row is read
// as a constant plus multiples of columns and of other subtrees; two rows whose
// subtrees are the same with opposite coefficients leave a linear row when added.
namespace {

constexpr size_t kMaxPairTerms = 200;   // rows with more terms are not paired
constexpr size_t kMaxBucketRows = 64;   // rows with the same terms paired at most

struct RowSum {
  double constant = 0.0;
  std::vector<std::pair<int, double>> terms;  // subtree node, coefficient
  std::map<int, double> cols;                 // column, coefficient
};

// The row's value times `sign` taken apart through sums, differences, negations and
// products or quotients by numbers; false for a row too long or with an infinite
// coefficient.
bool splitRow(const Expr& e, double sign, RowSum& s) {
  std::vector<std::pair<int, double>> todo{{e.root(), sign}};
  while (!todo.empty()) {
    const auto [k, c] = todo.back();
    todo.pop_back();
    if (!std::isfinite(c)) return false;
    const Node& n = e.nodes[k];
    const int* ch = n.count > 0 ? e.children(k) : nullptr;
    const auto number = [&](int i) { return e.nodes[ch[i]].form == kConst; };
    if (n.form == kConst) s.constant += c * n.value;
    else if (n.form == kVar) s.cols[n.col] += c;
    else if ((n.op == OP_PLUS || n.op == OP_MINUS) && n.count == 2) {
      todo.emplace_back(ch[0], c);
      todo.emplace_back(ch[1], n.op == OP_PLUS ? c : -c);
    } else if ((n.op == OP_NEGATE || n.op == OP_POSATE) && n.count == 1) {
      todo.emplace_back(ch[0], n.op == OP_NEGATE ? -c : c);
    } else if (n.op == OP_MULTIPLY && n.count == 2 && (number(0) || number(1))) {
      const int i = number(0) ? 0 : 1;
      todo.emplace_back(ch[1 - i], c * e.nodes[ch[i]].value);
    } else if (n.op == OP_DIVIDE && n.count == 2 && number(1) && e.nodes[ch[1]].value != 0.0) {
      todo.emplace_back(ch[0], c / e.nodes[ch[1]].value);
    } else {
      // A subtree met before adds to its coefficient.
      auto same = std::find_if(s.terms.begin(), s.terms.end(),
                               [&](const auto& t) { return sameTree(e, t.first, k); });
      if (same != s.terms.end()) same->second += c;
      else if (s.terms.size() == kMaxPairTerms) return false;
      else s.terms.emplace_back(k, c);
    }
  }
  std::erase_if(s.terms, [](const auto& t) { return t.second == 0.0; });
  return std::isfinite(s.constant);
}

// The linear row left by adding rows a and b when every subtree cancels exactly.
bool addRows(const Expr& ea, const RowSum& a, const Expr& eb, const RowSum& b, RowSum& out) {
  if (a.terms.size() != b.terms.size()) return false;
  for (const auto& [node, coef] : a.terms) {
    const bool cancels = std::any_of(b.terms.begin(), b.terms.end(), [&](const auto& t) {
      return t.second == -coef && sameTrees(ea, node, eb, t.first);
    });
    if (!cancels) return false;
  }
  out.constant = a.constant + b.constant;
  out.cols = a.cols;
  for (const auto& [j, c] : b.cols) out.cols[j] += c;
  return std::isfinite(out.constant);
}

// Bounds from sum c_j x_j + constant <= 0, widened by a rounding margin; a bound that
// would empty the box is not taken (the rows hold within a tolerance).
void boundByLinear(const RowSum& r, Box& box) {
  for (const auto& [j, cj] : r.cols) {
    if (cj == 0.0) continue;
    Interval rest{r.constant, r.constant};
    for (const auto& [k, ck] : r.cols)
      if (k != j && ck != 0.0) rest = add(rest, scale(box[k], ck));
    if (!(rest.lo > -kInfinity)) continue;
    const double v = -rest.lo / cj;
    if (!std::isfinite(v)) continue;
    Interval& x = box[j];
    if (cj > 0.0 && widenedAbove(v) < x.hi && widenedAbove(v) >= x.lo) x.hi = widenedAbove(v);
    if (cj < 0.0 && widenedBelow(v) > x.lo && widenedBelow(v) <= x.hi) x.lo = widenedBelow(v);
  }
}

void tightenByRowPairs(const Problem& p, Box& box) {
  const Model& m = p.m;
  std::vector<RowSum> sums(m.nCons);
  std::map<std::vector<std::uint64_t>, std::vector<int>> buckets;  // by the subtrees' shapes
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type != 'L' && type != 'G') continue;
    if (!splitRow(p.rows[i], type == 'L' ? 1.0 : -1.0, sums[i]) || sums[i].terms.empty()) continue;
    std::vector<std::uint64_t> key;
    for (const auto& t : sums[i].terms) key.push_back(p.rows[i].nodes[t.first].shape);
    std::sort(key.begin(), key.end());
    auto& rows = buckets[key];
    if (rows.size() < kMaxBucketRows) rows.push_back(i);
  }
  for (const auto& [key, rows] : buckets)
    for (size_t x = 0; x < rows.size(); ++x)
      for (size_t y = x + 1; y < rows.size(); ++y) {
        RowSum linear;
        const int a = rows[x], b = rows[y];
        if (addRows(p.rows[a], sums[a], p.rows[b], sums[b], linear)) boundByLinear(linear, box);
      }
}

// Pairs of linear rows that close a column's box only together: -X1 + 2 X2 <= 3 and
// 2 X1 - X2 <= 3 bound neither column over X >= 0 by themselves, but the first plus
// twice the second is 3 X1 <= 9. Each pair is added with the multipliers that cancel a
// column of opposite signs in them (|b| a + |a| b, whose products cancel exactly), and
// the row left bounds the others. Taken only while a column read nonlinearly lacks a
// finite bound, over at most kMaxLinearPairRows rows of at most kMaxPairTerms columns,
// and within kLinearPairWork steps (a row left of n columns takes n^2 to read).
constexpr size_t kMaxLinearPairRows = 64;
constexpr int kLinearPairPasses = 3;
constexpr size_t kLinearPairWork = 4000000;

bool openNonlinear(const Problem& p, const Box& box) {
  for (size_t j = 0; j < box.size(); ++j)
    if (p.nonlinear[j] && !box[j].bounded()) return true;
  return false;
}

// The linear rows as sum c x + constant <= 0 (an equality twice); false when there are
// too many to pair.
bool linearRows(const Problem& p, std::vector<RowSum>& rows) {
  const Model& m = p.m;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type != 'L' && type != 'G' && type != 'E') continue;
    for (const double sign : {1.0, -1.0}) {
      if ((type == 'L' && sign < 0) || (type == 'G' && sign > 0)) continue;
      RowSum r;
      if (!splitRow(p.rows[i], sign, r) || !r.terms.empty() || r.cols.size() > kMaxPairTerms) continue;
      std::erase_if(r.cols, [](const auto& c) { return c.second == 0.0; });
      if (r.cols.size() < 2) continue;
      if (rows.size() == kMaxLinearPairRows) return false;
      rows.push_back(std::move(r));
    }
  }
  return true;
}

// a times |b_j| plus b times |a_j|, column j left out (its coefficients cancel exactly).
// False when another column's coefficients nearly cancel too: what is left of them is
// rounding, of either sign, and would bound that column where nothing does.
bool eliminate(const RowSum& a, const RowSum& b, int j, RowSum& out) {
  const double wa = std::fabs(b.cols.at(j)), wb = std::fabs(a.cols.at(j));
  out = RowSum{};
  out.constant = wa * a.constant + wb * b.constant;
  std::map<int, double> size;
  for (const auto& [k, c] : a.cols) {
    out.cols[k] += wa * c;
    size[k] += std::fabs(wa * c);
  }
  for (const auto& [k, c] : b.cols) {
    out.cols[k] += wb * c;
    size[k] += std::fabs(wb * c);
  }
  out.cols.erase(j);
  for (const auto& [k, c] : out.cols)
    if (c != 0.0 && std::fabs(c) < 1e-12 * size[k]) return false;
  return std::isfinite(out.constant);
}

void tightenByLinearPairs(const Problem& p, Box& box) {
  std::vector<RowSum> rows;
  if (!linearRows(p, rows)) return;
  size_t work = 0;
  for (int pass = 0; pass < kLinearPairPasses && openNonlinear(p, box); ++pass) {
    const Box before = box;
    for (size_t x = 0; x < rows.size(); ++x)
      for (size_t y = x + 1; y < rows.size(); ++y)
        for (const auto& [j, c] : rows[x].cols) {
          const auto other = rows[y].cols.find(j);
          if (other == rows[y].cols.end() || (c > 0.0) == (other->second > 0.0)) continue;
          RowSum sum;
          if (!eliminate(rows[x], rows[y], j, sum)) continue;
          work += sum.cols.size() * sum.cols.size();
          if (work > kLinearPairWork) return;
          boundByLinear(sum, box);
        }
    bool again = false;
    for (size_t j = 0; j < box.size() && !again; ++j) again = moved(before[j], box[j]);
    if (!again) break;
  }
}

// Products of columns bounded through the ratios of their columns: over X, Y >= 0 the
// row W * D <= 10 bounds neither column by intervals, but with D >= 0.5 W beside it
// 0.5 W^2 <= W D <= 10, so W <= sqrt(20) (and with W >= 0.5 D, D <= sqrt(20)). Rows of
// two columns and no constant give the ratios; rows whose every term is nonnegative over
// the box (columns at or above 0, coefficients of the side's sign) give the products'
// caps, each term at most the whole row's room. Rows of a quotient of two columns and a
// number give ratios too (H / W >= 0.5 beside a box's volume H W D).
struct Ratio {
  int x, y;     // y >= r x over the box
  double r;
};

// The ratios the two-column rows a x + b y (<=, >=, =) 0 give over x, y >= 0.
std::vector<Ratio> columnRatios(const Model& m, const Box& box) {
  std::vector<Ratio> out;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    const char type = m.rowType[static_cast<size_t>(i)];
    if (!r.linear() || r.constant != 0.0 || r.cols.size() != 2 || type == 'N') continue;
    const int a = r.cols[0], b = r.cols[1];
    if (!(box[a].lo >= 0.0 && box[b].lo >= 0.0)) continue;
    for (const double sign : {1.0, -1.0}) {  // sign (ca x + cb y) <= 0
      if ((type == 'L' && sign < 0) || (type == 'G' && sign > 0)) continue;
      const double ca = sign * r.coefs[0], cb = sign * r.coefs[1];
      // ca x <= -cb y with ca > 0 > cb: y >= (ca / -cb) x; the other way round alike.
      if (ca > 0.0 && cb < 0.0) out.push_back({a, b, ca / -cb});
      if (cb > 0.0 && ca < 0.0) out.push_back({b, a, cb / -ca});
    }
  }
  std::erase_if(out, [](const Ratio& q) { return !(q.r > 0.0 && std::isfinite(q.r)); });
  return out;
}

// The ratio a row c (x / y) + constant <= 0 of two columns gives over x >= 0, y >= 0
// (sign turns the row that way): a point of the row has y > 0, so H / W >= 0.5 is
// H >= 0.5 W and H / W <= 2 is W >= 0.5 H. False when the row is of another kind.
bool quotientRatio(const Expr& e, double sign, const Box& box, Ratio& out) {
  RowSum s;
  if (!splitRow(e, sign, s) || !s.cols.empty() || s.terms.size() != 1) return false;
  const auto [k, c] = s.terms[0];
  const Node& n = e.nodes[k];
  if (n.form != kQuotient || n.count != 2) return false;
  const Node& num = e.nodes[e.children(k)[0]];
  const Node& den = e.nodes[e.children(k)[1]];
  if (num.form != kVar || den.form != kVar || num.col == den.col) return false;
  if (!(box[num.col].lo >= 0.0 && box[den.col].lo >= 0.0)) return false;
  const double bound = -s.constant / c;  // x / y <= bound (c > 0) or >= bound (c < 0)
  if (!(bound > 0.0) || !std::isfinite(bound)) return false;
  out = c > 0.0 ? Ratio{num.col, den.col, 1.0 / bound} : Ratio{den.col, num.col, bound};
  return std::isfinite(out.r) && out.r > 0.0;
}

// The ratios the rows x / y (<=, >=, =) a number give over x, y >= 0.
void quotientRatios(const Problem& p, const Box& box, std::vector<Ratio>& out) {
  for (int i = 0; i < p.m.nCons && i < static_cast<int>(p.rows.size()); ++i) {
    const char type = p.m.rowType[static_cast<size_t>(i)];
    for (const double sign : {1.0, -1.0}) {  // the row times sign is at most 0
      if (type == 'N' || (type == 'L' && sign < 0) || (type == 'G' && sign > 0)) continue;
      Ratio r{};
      if (quotientRatio(p.rows[static_cast<size_t>(i)], sign, box, r)) out.push_back(r);
    }
  }
}

// The room C of a row whose terms are all nonnegative over the box (sum of terms <= C),
// or a negative number when the row is not of that kind.
double nonnegativeRoom(const RowParts& r, char type, const Box& box) {
  const double sign = type == 'L' ? 1.0 : type == 'G' ? -1.0 : 0.0;
  if (sign == 0.0 || r.nonlinear || r.quad.empty()) return -1.0;
  const auto atLeastZero = [&box](int j) { return box[j].lo >= 0.0; };
  for (size_t k = 0; k < r.cols.size(); ++k)
    if (sign * r.coefs[k] < 0.0 || !atLeastZero(r.cols[k])) return -1.0;
  for (const QTerm& q : r.quad)
    if (sign * q.coef < 0.0 || !atLeastZero(q.a) || !atLeastZero(q.b)) return -1.0;
  return -sign * r.constant;
}

void tightenByRatios(const Problem& p, Box& box) {
  const Model& m = p.m;
  if (static_cast<int>(m.rows.size()) != m.nCons) return;
  std::vector<Ratio> ratios = columnRatios(m, box);
  quotientRatios(p, box, ratios);
  if (ratios.empty()) return;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    const double room = nonnegativeRoom(r, m.rowType[static_cast<size_t>(i)], box);
    if (!(room >= 0.0) || !std::isfinite(room)) continue;
    const double sign = m.rowType[static_cast<size_t>(i)] == 'L' ? 1.0 : -1.0;
    for (const QTerm& q : r.quad) {
      if (q.a == q.b || q.coef == 0.0) continue;
      const double cap = room / (sign * q.coef);  // x_a x_b <= cap
      for (const Ratio& t : ratios) {
        // y >= r x with {x, y} the term's columns: x^2 r <= x y <= cap.
        if (!((t.x == q.a && t.y == q.b) || (t.x == q.b && t.y == q.a))) continue;
        const double v = std::sqrt(cap / t.r);
        if (std::isfinite(v) && widenedAbove(v) < box[t.x].hi && widenedAbove(v) >= box[t.x].lo)
          box[t.x].hi = widenedAbove(v);
      }
    }
  }
}

}  // namespace

bool rootBox(Problem& p, Box& box) {
  const Model& m = p.m;
  std::vector<double> lo = m.lower, up = m.upper;
  bool feasible = tightenByLinearRows(m, lo, up);
  box = modelBox(p);
  // The model's own bounds of its integer columns hold the whole numbers every search
  // takes (the narrowed ends below are rounded with a wider slack).
  const std::vector<char> semi = semicontinuousMarks(m);
  for (int j = 0; j < m.nVars; ++j) {
    if (!p.integer[j] || semi[static_cast<size_t>(j)]) continue;
    box[j].lo = wholeLower(box[j].lo);
    box[j].hi = wholeUpper(box[j].hi);
    feasible = feasible && box[j].lo <= box[j].hi;
  }
  for (int j = 0; j < m.nVars && feasible; ++j) {
    if (!isInf(lo[j]) && lo[j] != m.lower[j]) box[j].lo = std::max(box[j].lo, widenedBelow(lo[j]));
    if (!isInf(up[j]) && up[j] != m.upper[j]) box[j].hi = std::min(box[j].hi, widenedAbove(up[j]));
    if (std::isfinite(box[j].lo) && box[j].hi < box[j].lo) box[j].hi = box[j].lo;  // fixed
  }
  if (feasible) tightenByRowPairs(p, box);
  if (feasible) feasible = tighten(p, box, kInfinity);
  if (feasible && openNonlinear(p, box)) {
    tightenByLinearPairs(p, box);
    feasible = tighten(p, box, kInfinity);
  }
  if (feasible && openNonlinear(p, box)) {
    tightenByRatios(p, box);
    feasible = tighten(p, box, kInfinity);
  }
  if (feasible) substituteFixed(p, box);
  return feasible && tighten(p, box, kInfinity);
}

void substituteFixed(Problem& p, const Box& box) {
  const Model& m = p.m;
  p.nonlinear.assign(m.nVars, 0);
  p.nonlinearOutsideIf.assign(m.nVars, 0);
  p.unsupported = 0;
  p.unsupportedRow = -2;
  for (int i = -1; i < m.nCons; ++i) {
    Expr& e = i < 0 ? p.objective : p.rows[i];
    e = substituteColumns(e, box);
    noteReads(p, e, i);
  }
}

Box boxOf(const std::vector<double>& lower, const std::vector<double>& upper) {
  Box box(std::min(lower.size(), upper.size()));
  for (size_t j = 0; j < box.size(); ++j) {
    box[j].lo = isInf(lower[j]) ? -kInfinity : lower[j];
    box[j].hi = isInf(upper[j]) ? kInfinity : upper[j];
  }
  return box;
}

Box modelBox(const Problem& p) { return boxOf(p.m.lower, p.m.upper); }

bool tighten(const Problem& p, Box& box, double cutoff) {
  if (!roundIntegers(p, box)) return false;
  std::vector<Interval> iv;
  const Model& m = p.m;
  Interval objRange = kEntire;
  if (std::isfinite(cutoff))
    objRange = m.objSense == 1 ? Interval{-kInfinity, cutoff} : Interval{-cutoff, kInfinity};
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const Box before = box;
    for (int i = 0; i < m.nCons; ++i) {
      if (m.rowType[i] == 'N') continue;
      if (!tightenRow(p.rows[i], rowRange(m.rowType[i]), box, iv)) return false;
    }
    if (std::isfinite(cutoff) && !tightenRow(p.objective, objRange, box, iv)) return false;
    // Without a cutoff the objective still narrows the box to its functions' domains
    // (LOG( 2 - X - Y) has values only where X + Y < 2); an objective with no value in
    // the box proves nothing about the rows, and the box is then left as it was.
    if (!std::isfinite(cutoff)) {
      Box narrowed = box;
      if (tightenRow(p.objective, objRange, narrowed, iv)) box = std::move(narrowed);
    }
    if (!roundIntegers(p, box)) return false;
    bool again = false;
    for (size_t j = 0; j < box.size() && !again; ++j) again = moved(before[j], box[j]);
    if (!again) break;
  }
  return true;
}

std::string refusal(const Problem& p, const Box& box, double boundLimit) {
  const Model& m = p.m;
  auto rowName = [&](int i) {
    if (i < 0) return std::string("the objective");
    if (i < static_cast<int>(m.rowNames.size()) && !m.rowNames[i].empty())
      return "row " + m.rowNames[i];
    return "row R" + std::to_string(i + 1);
  };
  if (p.unsupported != 0)
    return rowName(p.unsupportedRow) + " holds an operation (code " +
           std::to_string(p.unsupported) + ") the global solver cannot bound";
  for (int j = 0; j < m.nVars; ++j) {
    // A column read nonlinearly only within @IF terms is searched over a box without
    // bounds: the splits where their conditions flip give it finite ends, or boxes
    // where every @IF is decided and its branch bounds the objective.
    if (!p.nonlinear[j] || !p.nonlinearOutsideIf[j]) continue;
    if (std::fabs(box[j].lo) <= boundLimit && std::fabs(box[j].hi) <= boundLimit) continue;
    const std::string name = j < static_cast<int>(m.varNames.size()) && !m.varNames[j].empty()
                                 ? m.varNames[j]
                                 : "C" + std::to_string(j + 1);
    return "column " + name + " appears nonlinearly and has no finite bound after tightening";
  }
  return {};
}

}  // namespace qorda::gop
