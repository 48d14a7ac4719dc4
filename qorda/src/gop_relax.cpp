// The linear relaxation of a box for the global solver. Every node that is not linear
// gets a column of its own, bounded by its interval; its operands are columns (a new
// one, tied by an equality row, for an operand that is a sum). Products get McCormick
// envelopes, quotients the envelopes of divisor times quotient, convex and concave
// univariate functions tangents and a secant, MIN and MAX their linear sides; the rest
// keeps only its interval. Clp solves it; tangents are added where the optimum cuts
// a curved term off, a few rounds. Clp is given each column divided by a power of 2 of
// its interval's size and each row by one of its largest such term, so that a product
// of columns near 1e-6 weighted by 1e12 is a row of size 1 to it, not one it cannot
// separate. The bound taken is not Clp's objective but the
// weak-duality bound of its row prices, summed in outward-rounded interval arithmetic
// over the true intervals of the columns: whatever Clp's tolerances and the magnitudes,
// it never exceeds the relaxation's least value. An infeasibility is taken only when
// Clp's ray proves it the same way.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedMatrix.hpp>

#include "gop.h"
#include "gop_conditions.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

constexpr double kBig = 1e12;         // scaled coefficients this large drop their row
constexpr double kTinyShare = 1e-9;   // a coefficient this small beside the row's largest
                                      // is read as an interval
constexpr double kBigBound = 1e25;    // column bounds this large are infinite for Clp
constexpr double kSlack = 1e-9;       // rows are loosened by this relative amount
constexpr double kActivitySlack = 1e-12;  // and by this much of their largest term
constexpr double kPriceTol = 1e-7;    // a price this small on an unbounded column is 0
constexpr int kTangents = 5;          // tangent points over an operand's interval
constexpr int kRefineRounds = 4;

// The operand of node k whose interval holds a pole of the node: a quotient's divisor
// that may be 0, or the operand of a negative power that may be 0 (or, for a
// fractional power, come nearer 0 than the least normal double: tightening leaves such
// an operand at the least subnormal, where the domain starts); -1 when none does.
int poleOperand(const Expr& e, int k, const std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  if (n.form == kQuotient) return iv[e.children(k)[1]].contains(0.0) ? e.children(k)[1] : -1;
  if (n.form != kUni || n.uni.kind != kUniPow || !(n.uni.p < 0.0)) return -1;
  const Interval& x = iv[n.operand];
  const bool whole = std::trunc(n.uni.p) == n.uni.p;
  return (whole ? x.contains(0.0) : !(x.lo >= std::numeric_limits<double>::min())) ? n.operand : -1;
}

// A linear form over the relaxation's columns.
struct Affine {
  std::vector<std::pair<int, double>> t;
  double c = 0.0;
};

void append(Affine& a, Affine&& b, double k) {
  a.c += k * b.c;
  for (auto& [j, v] : b.t) a.t.emplace_back(j, k * v);
}

// A curved term of the relaxation and its operand columns.
struct Term {
  const Expr* e;
  int node;
  int w;                   // its column
  std::vector<Affine> ops; // operands (each a single column or a number)
};

double finiteOr(double v, double inf) { return std::fabs(v) >= kBigBound ? inf : v; }

// The power of 2 Clp's values are divided by for a size: 1 for none (0, infinite, or
// at kBigBound and past, where the column is infinite to Clp, and sizes within 2^+-10
// of 1, which Clp takes as they are), else a power of 2 within a factor 2 of it, its
// exponent held within +-600.
double scaleOf(double size) {
  if (!(size > 0.0) || !(size < kBigBound) || (size >= 0x1p-10 && size <= 0x1p10)) return 1.0;
  int e = 0;
  std::frexp(size, &e);  // size = f 2^e, f in [0.5, 1)
  return std::ldexp(1.0, std::clamp(e, -600, 600));
}

class Builder {
 public:
  Builder(const Problem& p, const Box& box) : p_(p), box_(box) {
    for (const Interval& b : box) addColumn(b);
  }

  // The linear form of an expression, with the columns and rows of its curved terms.
  Affine linearize(const Expr& e) {
    std::vector<Interval> iv;
    if (!forwardIntervals(e, box_, iv)) {
      empty_ = true;
      return {};
    }
    std::vector<Affine> aff(e.nodes.size());
    const std::vector<char> reached = relaxedNodes(e, iv);
    for (int k = 0; k <= e.root(); ++k)
      if (reached[k]) node(e, k, iv, aff);
    return std::move(aff[e.root()]);
  }

  // lo <= form <= hi, loosened a little.
  void addRow(Affine f, double lo, double hi) {
    std::sort(f.t.begin(), f.t.end());
    std::vector<std::pair<int, double>> merged;
    for (auto& [j, v] : f.t) {
      if (!merged.empty() && merged.back().first == j) merged.back().second += v;
      else merged.emplace_back(j, v);
    }
    lo -= f.c;
    hi -= f.c;
    if (!foldTinyTerms(merged, lo, hi)) return;
    double activity = std::fabs(f.c);  // the largest term: rounding in the row scales with it
    double largest = 0.0;              // the largest coefficient Clp would see unscaled rows
    for (auto& [j, v] : merged) {
      if (!std::isfinite(v)) {
        ++dropped_;
        return;
      }
      activity = std::max(activity, std::fabs(v) * std::max(std::fabs(trueLo_[j]), std::fabs(trueHi_[j])));
      largest = std::max(largest, std::fabs(v) * colScale_[j]);
    }
    const double rowScale = 1.0 / scaleOf(largest);
    if (!(largest * rowScale < kBig)) {  // too wide a coefficient even scaled: dropped
      ++dropped_;
      return;
    }
    if (!std::isfinite(activity)) activity = 0.0;  // an unbounded column: the ends decide
    // Loosened in the row's own size: by a share of its side and of its largest term
    // where that is below 1 (a row X + Y <= 1e-6 loosened by 1e-9 lets the product
    // X Y reach 0.2505e-12 where its most is 0.25e-12).
    const double unit = activity > 0.0 ? std::min(1.0, activity) : 1.0;
    const double loose = kActivitySlack * activity;
    if (!(std::fabs(lo) * rowScale < kBig)) lo = -COIN_DBL_MAX;
    else lo -= kSlack * (unit + std::fabs(lo)) + loose;
    if (!(std::fabs(hi) * rowScale < kBig)) hi = COIN_DBL_MAX;
    else hi += kSlack * (unit + std::fabs(hi)) + loose;
    if (lo <= -COIN_DBL_MAX && hi >= COIN_DBL_MAX) return;
    const int r = static_cast<int>(rowLo_.size());
    rowScale_.push_back(rowScale);
    rowStart_.push_back(static_cast<int>(elem_.size()));
    for (auto& [j, v] : merged) {
      if (v == 0.0) continue;
      rowIdx_.push_back(r);
      colIdx_.push_back(j);
      elem_.push_back(v);
    }
    rowLo_.push_back(lo);
    rowUp_.push_back(hi);
  }

  std::vector<Term>& terms() { return terms_; }
  bool empty() const { return empty_; }
  const std::vector<double>& colLo() const { return colLo_; }
  const std::vector<double>& colUp() const { return colUp_; }
  int columns() const { return static_cast<int>(colLo_.size()); }
  int rows() const { return static_cast<int>(rowLo_.size()); }
  void addRowsTo(ClpSimplex& lp, int from) const {
    for (int r = from; r < rows(); ++r) {
      const int begin = rowStart_[r];
      const int end = r + 1 < rows() ? rowStart_[r + 1] : static_cast<int>(elem_.size());
      std::vector<double> scaled(elem_.begin() + begin, elem_.begin() + end);
      for (int k = begin; k < end; ++k) scaled[k - begin] *= colScale_[colIdx_[k]] * rowScale_[r];
      lp.addRow(end - begin, colIdx_.data() + begin, scaled.data(), scaledSide(r, rowLo_[r]),
                scaledSide(r, rowUp_[r]));
    }
  }
  // Clp's point in the relaxation's own columns.
  std::vector<double> point(const ClpSimplex& lp) const {
    const double* x = lp.primalColumnSolution();
    std::vector<double> out(x, x + columns());
    for (size_t j = 0; j < out.size(); ++j) out[j] *= colScale_[j];
    return out;
  }
  void load(ClpSimplex& lp, const Affine& objective);
  // The least objective the row prices y prove over the columns' true intervals.
  double dualBound(const Affine& objective, const double* y) const;
  // True when the ray y of Clp's infeasibility proves that no column values within the
  // true intervals meet the rows.
  bool provesInfeasible(const double* y) const;
  // Every column end and every coefficient of a size Clp's absolute tolerances suit
  // (its verdict of infeasibility is then taken): ends within 1e9, coefficients between
  // 1e-7 and 1e7. An infinite end is none: Clp has called max x, x >= 3 infeasible
  // beside rows that hold at x = 3, in both its simplex methods.
  bool moderate() const {
    for (size_t j = 0; j < trueLo_.size(); ++j)
      if (!(std::fabs(trueLo_[j]) <= 1e9) || !(std::fabs(trueHi_[j]) <= 1e9)) return false;
    for (double v : elem_)
      if (std::fabs(v) > 1e7 || std::fabs(v) < 1e-7) return false;
    return true;
  }
  bool hasPole() const { return pole_ >= 0; }
  int poleOperandNode() const { return pole_; }
  const Expr* poleExpr() const { return poleExpr_; }
  bool overflowed() const { return overflow_; }
  bool imprecise() const { return dropped_ > 0; }
  // Cuts for a curved term at the relaxation's point; true when one was added.
  bool refine(const Term& t, const double* x);

 private:
  const Problem& p_;
  const Box& box_;
  std::vector<double> colLo_, colUp_, rowLo_, rowUp_, elem_;
  std::vector<double> trueLo_, trueHi_;  // each column's interval, ends of any size
  std::vector<double> colScale_;        // Clp's column j is column j divided by this
  std::vector<double> rowScale_;        // Clp's row r is row r multiplied by this
  std::vector<int> rowIdx_, colIdx_, rowStart_;
  std::vector<Term> terms_;
  bool empty_ = false;  // some node has no value over the box
  double objectiveScale_ = 1.0;  // what Clp's objective is multiplied by (load)
  int pole_ = -1;       // the operand holding a node's pole in its interval, -1 none
  const Expr* poleExpr_ = nullptr;
  bool overflow_ = false;  // some node's interval is unbounded though the box is not
  int dropped_ = 0;        // rows left out for a coefficient beyond what Clp separates

  // Terms whose coefficient (its column scaled) is below kTinyShare of the row's largest
  // go into the row's range by their interval over the column (lo <= a x + v y <= hi
  // holds when a x lies in [lo - max v y, hi - min v y]): Clp takes coefficients that
  // small as 0, which would cut points off (the tangent of 1/x at 1e6, w + 1e-12 x >=
  // 2e-6, as w >= 2e-6). A tiny term over an unbounded column leaves the row out; false
  // then.
  bool foldTinyTerms(std::vector<std::pair<int, double>>& terms, double& lo, double& hi) {
    double largest = 0.0;  // measured as Clp sees them: the columns scaled
    for (const auto& [j, v] : terms) largest = std::max(largest, std::fabs(v) * colScale_[j]);
    Interval moved{0.0, 0.0};
    size_t kept = 0;
    for (const auto& [j, v] : terms) {
      if (v == 0.0 || std::fabs(v) * colScale_[j] >= kTinyShare * largest) {
        terms[kept++] = {j, v};
        continue;
      }
      const Interval y{trueLo_[j], trueHi_[j]};
      if (!y.bounded()) {
        ++dropped_;
        return false;
      }
      moved = add(moved, mul({v, v}, y));
    }
    terms.resize(kept);
    if (std::isfinite(lo)) lo = sub({lo, lo}, {moved.hi, moved.hi}).lo;
    if (std::isfinite(hi)) hi = sub({hi, hi}, {moved.lo, moved.lo}).hi;
    return true;
  }

  int addColumn(const Interval& b) {
    trueLo_.push_back(b.lo);
    trueHi_.push_back(b.hi);
    colScale_.push_back(scaleOf(std::max(std::fabs(b.lo), std::fabs(b.hi))));
    colLo_.push_back(finiteOr(b.lo, -COIN_DBL_MAX));
    colUp_.push_back(finiteOr(b.hi, COIN_DBL_MAX));
    return static_cast<int>(colLo_.size()) - 1;
  }

  // An operand as a single column or a number.
  Affine operand(Affine&& a, const Interval& iv) {
    if (a.t.empty()) return std::move(a);
    if (a.t.size() == 1 && a.t[0].second == 1.0 && a.c == 0.0) return std::move(a);
    const int u = addColumn(iv);
    Affine row = std::move(a);
    row.t.emplace_back(u, -1.0);
    addRow(std::move(row), 0.0, 0.0);
    return Affine{{{u, 1.0}}, 0.0};
  }

  // A side of row r as Clp takes it (infinite ends kept).
  double scaledSide(int r, double side) const {
    return std::fabs(side) >= COIN_DBL_MAX ? side : side * rowScale_[r];
  }
  void node(const Expr& e, int k, const std::vector<Interval>& iv, std::vector<Affine>& aff);
  void conditional(const Expr& e, int k, const std::vector<Interval>& iv, std::vector<Affine>& aff);
  void linearNode(const Expr& e, int k, std::vector<Affine>& aff);
  void envelope(const Term& t, const Interval& u, const Interval& v, int wCol, const Affine& uA,
                const Affine& vA, const Affine& product);
  void curved(const Term& t, const Interval& x);
  void tangent(const Univariate& f, int w, const Affine& u, double at, int sense);
};

void Builder::linearNode(const Expr& e, int k, std::vector<Affine>& aff) {
  const Node& n = e.nodes[k];
  const int* c = e.children(k);
  Affine& out = aff[k];
  switch (n.op) {
    case OP_PLUS: out = std::move(aff[c[0]]); append(out, std::move(aff[c[1]]), 1.0); break;
    case OP_MINUS: out = std::move(aff[c[0]]); append(out, std::move(aff[c[1]]), -1.0); break;
    case OP_NEGATE: append(out, std::move(aff[c[0]]), -1.0); break;
    case OP_POSATE: out = std::move(aff[c[0]]); break;
    case OP_MULTIPLY: {
      const int v = e.nodes[c[0]].form == kConst ? 1 : 0;
      append(out, std::move(aff[c[v]]), e.nodes[c[1 - v]].value);
      break;
    }
    case OP_DIVIDE: append(out, std::move(aff[c[0]]), 1.0 / e.nodes[c[1]].value); break;
    default: break;
  }
}

void Builder::node(const Expr& e, int k, const std::vector<Interval>& iv, std::vector<Affine>& aff) {
  const Node& n = e.nodes[k];
  switch (n.form) {
    case kConst: aff[k].c = n.value; return;
    case kVar: aff[k].t.emplace_back(n.col, 1.0); return;
    case kLinear: linearNode(e, k, aff); return;
    default: break;
  }
  if (isLogicOp(n.op)) return;  // read by an @IF's condition alone: nothing to relax
  if (isConditional(n)) return conditional(e, k, iv, aff);
  if (const int chosen = decidedArgument(e, k, iv); chosen >= 0) {
    aff[k] = std::move(aff[e.children(k)[chosen]]);  // the argument it takes over the box
    return;
  }
  if (pole_ < 0 && poleOperand(e, k, iv) >= 0) {
    pole_ = poleOperand(e, k, iv);
    poleExpr_ = &e;
  }
  if (!iv[k].bounded()) overflow_ = true;
  const int w = addColumn(iv[k]);
  Term t{&e, k, w, {}};
  const int* c = e.children(k);
  for (int i = 0; i < n.count; ++i) t.ops.push_back(operand(std::move(aff[c[i]]), iv[c[i]]));
  aff[k].t.emplace_back(w, 1.0);
  const Affine wA{{{w, 1.0}}, 0.0};
  switch (n.form) {
    case kUni: {
      const int at = n.operand == c[0] ? 0 : 1;
      std::swap(t.ops[0], t.ops[at]);  // the variable operand first
      curved(t, iv[n.operand]);
      break;
    }
    case kProduct:
      if (t.ops[0].t == t.ops[1].t && t.ops[0].c == t.ops[1].c) {
        t.ops.resize(1);  // x * x is the square of x
        curved(t, iv[c[0]]);
      } else {
        envelope(t, iv[c[0]], iv[c[1]], w, t.ops[0], t.ops[1], wA);
      }
      break;
    case kQuotient:  // quotient times divisor is the dividend
      envelope(t, iv[k], iv[c[1]], w, wA, t.ops[1], t.ops[0]);
      break;
    case kMinMax:
      for (const Affine& a : t.ops) {
        Affine row = wA;
        append(row, Affine(a), -1.0);
        if (n.op == OP_MAX) addRow(std::move(row), 0.0, kInfinity);
        else addRow(std::move(row), -kInfinity, 0.0);
      }
      break;
    default: break;
  }
  terms_.push_back(std::move(t));
}

// An @IF whose condition the box decides is the branch it takes; one it does not decide
// is a column bounded by the hull of its branches' intervals, a term whose violation
// sends the search to split the box where the condition flips.
void Builder::conditional(const Expr& e, int k, const std::vector<Interval>& iv, std::vector<Affine>& aff) {
  const int* c = e.children(k);
  const int taken = decidedBranch(iv[c[0]]);
  if (taken != 0) {
    aff[k] = std::move(aff[c[taken]]);
    return;
  }
  if (!iv[k].bounded()) overflow_ = true;
  const int w = addColumn(iv[k]);
  aff[k].t.emplace_back(w, 1.0);
  terms_.push_back(Term{&e, k, w, {}});
}

// McCormick envelopes of product = u * v over the intervals of u and v.
void Builder::envelope(const Term&, const Interval& u, const Interval& v, int, const Affine& uA,
                       const Affine& vA, const Affine& product) {
  // product - a v - b u  compared with -a b, for the corner (a of u, b of v).
  auto corner = [&](double a, double b, bool below) {
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    Affine row = product;
    append(row, Affine(vA), -a);
    append(row, Affine(uA), -b);
    const double rhs = -a * b;
    if (below) addRow(std::move(row), rhs, kInfinity);
    else addRow(std::move(row), -kInfinity, rhs);
  };
  corner(u.lo, v.lo, true);
  corner(u.hi, v.hi, true);
  corner(u.hi, v.lo, false);
  corner(u.lo, v.hi, false);
}

// w >= (sense 1) or <= (sense -1) the tangent of f at a point.
void Builder::tangent(const Univariate& f, int w, const Affine& u, double at, int sense) {
  double fv = 0.0, s = 0.0;
  if (!valueSlope(f, at, fv, s) || std::fabs(s) >= kBig || std::fabs(fv) >= kBig) return;
  Affine row{{{w, 1.0}}, 0.0};
  append(row, Affine(u), -s);
  const double rhs = fv - s * at;
  if (sense > 0) addRow(std::move(row), rhs, kInfinity);
  else addRow(std::move(row), -kInfinity, rhs);
}

double pointValue(const Univariate& f, double x) { return image(f, {x, x}).lo; }

// Tangents below and a secant above a convex function (the reverse for a concave one).
void Builder::curved(const Term& t, const Interval& xin) {
  const Node& n = t.e->nodes[t.node];
  const Univariate f = n.form == kUni ? n.uni : Univariate{OP_SQR, 0.0};
  const Interval x = meet(xin, domainOf(f));
  const int sense = curvature(f, x);
  if (sense == 0 || x.empty() || x.point()) return;
  const Affine& u = t.ops[0];
  if (x.bounded()) {
    for (int k = 0; k < kTangents; ++k) tangent(f, t.w, u, x.lo + x.width() * k / (kTangents - 1), sense);
    const double fa = pointValue(f, x.lo), fb = pointValue(f, x.hi);
    if (!std::isfinite(fa) || !std::isfinite(fb)) return;
    const double slope = (fb - fa) / x.width();
    Affine row{{{t.w, 1.0}}, 0.0};
    append(row, Affine(u), -slope);
    const double rhs = fa - slope * x.lo;
    if (sense > 0) addRow(std::move(row), -kInfinity, rhs);
    else addRow(std::move(row), rhs, kInfinity);
    return;
  }
  if (std::isfinite(x.lo)) tangent(f, t.w, u, x.lo, sense);
  if (std::isfinite(x.hi)) tangent(f, t.w, u, x.hi, sense);
}

bool Builder::refine(const Term& t, const double* x) {
  const Node& n = t.e->nodes[t.node];
  const bool square = n.form == kProduct && t.ops.size() == 1;  // x * x
  if (n.form != kUni && !square) return false;
  const Univariate f = square ? Univariate{OP_SQR, 0.0} : n.uni;
  const Affine& u = t.ops[0];
  if (u.t.empty()) return false;
  const double at = x[u.t[0].first];
  const int sense = curvature(f, {colLo_[u.t[0].first], colUp_[u.t[0].first]});
  const double fv = pointValue(f, at);
  if (sense == 0 || !std::isfinite(fv)) return false;
  const double gap = sense * (fv - x[t.w]);
  if (gap <= 1e-7 * (1.0 + std::fabs(fv))) return false;
  const size_t rows = rowLo_.size();
  tangent(f, t.w, u, at, sense);
  return rowLo_.size() > rows;
}

// The objective is given to Clp scaled by a power of 2 that brings its largest
// coefficient below 1 up to about 1: Clp's dual tolerance (1e-7) is absolute, and an
// objective of coefficients 1e-12 (the six-hump camel times 1e-12) took any basis for
// optimal, its bound far below the optimum. One past 2^40 (a cost on a column scaled
// to an interval of 1e24) is brought down to about 1 alike. The prices it returns are
// divided by the scale again (dualBound).
void Builder::load(ClpSimplex& lp, const Affine& objective) {
  const int n = columns();
  std::vector<double> obj(n, 0.0);
  for (auto& [j, v] : objective.t) obj[j] += p_.m.objSense * v;
  for (int j = 0; j < n; ++j) obj[j] *= colScale_[j];
  double largest = 0.0;
  for (double c : obj) largest = std::max(largest, std::fabs(c));
  objectiveScale_ = 1.0;
  if (largest > 0.0 && (largest < 1.0 || largest > 0x1p40) && std::isfinite(largest)) {
    int e = 0;
    std::frexp(largest, &e);  // largest = f 2^e, f in [0.5, 1)
    objectiveScale_ = std::ldexp(1.0, -e);
    for (double& c : obj) c *= objectiveScale_;
  }
  std::vector<double> elem(elem_), colLo(colLo_), colUp(colUp_), rowLo(rowLo_), rowUp(rowUp_);
  for (size_t k = 0; k < elem.size(); ++k) elem[k] *= colScale_[colIdx_[k]] * rowScale_[rowIdx_[k]];
  for (int j = 0; j < n; ++j) {
    if (std::fabs(colLo[j]) < COIN_DBL_MAX) colLo[j] /= colScale_[j];
    if (std::fabs(colUp[j]) < COIN_DBL_MAX) colUp[j] /= colScale_[j];
  }
  for (int r = 0; r < rows(); ++r) {
    rowLo[r] = scaledSide(r, rowLo[r]);
    rowUp[r] = scaledSide(r, rowUp[r]);
  }
  CoinPackedMatrix matrix(false, rowIdx_.data(), colIdx_.data(), elem.data(),
                          static_cast<CoinBigIndex>(elem.size()));
  matrix.setDimensions(static_cast<int>(rowLo_.size()), n);
  lp.loadProblem(matrix, colLo.data(), colUp.data(), obj.data(), rowLo.data(), rowUp.data());
}

namespace {

// The row's side a price y_r bears on (its lower end for y > 0, its upper one for
// y < 0); a price on an infinite side proves nothing and counts as 0.
double usablePrice(double y, double lo, double up) {
  if (!std::isfinite(y)) return 0.0;
  if (y > 0.0 && lo <= -COIN_DBL_MAX) return 0.0;
  if (y < 0.0 && up >= COIN_DBL_MAX) return 0.0;
  return y;
}

}  // namespace

// For any prices y: c x = (c - A'y) x + y'(A x) >= min over the column intervals of the
// first term plus min over the row ranges of the second.
double Builder::dualBound(const Affine& objective, const double* yIn) const {
  const int n = columns(), m = rows();
  std::vector<double> y(m);
  for (int r = 0; r < m; ++r) y[r] = usablePrice(yIn[r] * rowScale_[r] / objectiveScale_, rowLo_[r], rowUp_[r]);
  std::vector<Interval> d(n, Interval{0.0, 0.0});
  for (auto& [j, v] : objective.t) d[j] = add(d[j], {p_.m.objSense * v, p_.m.objSense * v});
  for (size_t k = 0; k < elem_.size(); ++k) {
    const double yr = y[rowIdx_[k]];
    if (yr != 0.0) d[colIdx_[k]] = sub(d[colIdx_[k]], mul({elem_[k], elem_[k]}, {yr, yr}));
  }
  Interval total{0.0, 0.0};
  for (int j = 0; j < n; ++j) {
    if (d[j].lo == 0.0 && d[j].hi == 0.0) continue;
    const Interval x{trueLo_[j], trueHi_[j]};
    const double tol = kPriceTol / objectiveScale_;  // Clp's, in the objective's units
    const bool small = d[j].lo >= -tol && d[j].hi <= tol;
    if (!x.bounded() && small) continue;  // Clp's tolerance: the price is 0
    total = add(total, mul(d[j], x));
  }
  for (int r = 0; r < m; ++r) {
    if (y[r] == 0.0) continue;
    const double side = y[r] > 0.0 ? rowLo_[r] : rowUp_[r];
    total = add(total, mul({y[r], y[r]}, {side, side}));
  }
  return total.lo;
}

// Rows lo <= A x <= up have no solution in the column intervals when, for the ray y,
// the greatest y'A x over them is below the least y'r over the row ranges (or the
// reverse with -y, Clp's sign being either).
bool Builder::provesInfeasible(const double* yIn) const {
  const int n = columns(), m = rows();
  for (double sign : {1.0, -1.0}) {
    std::vector<double> y(m);
    for (int r = 0; r < m; ++r) y[r] = usablePrice(sign * yIn[r] * rowScale_[r], rowLo_[r], rowUp_[r]);
    std::vector<Interval> g(n, Interval{0.0, 0.0});
    for (size_t k = 0; k < elem_.size(); ++k) {
      const double yr = y[rowIdx_[k]];
      if (yr != 0.0) g[colIdx_[k]] = add(g[colIdx_[k]], mul({elem_[k], elem_[k]}, {yr, yr}));
    }
    Interval most{0.0, 0.0}, least{0.0, 0.0};
    for (int j = 0; j < n; ++j)
      if (g[j].lo != 0.0 || g[j].hi != 0.0) most = add(most, mul(g[j], {trueLo_[j], trueHi_[j]}));
    for (int r = 0; r < m; ++r) {
      if (y[r] == 0.0) continue;
      const double side = y[r] > 0.0 ? rowLo_[r] : rowUp_[r];
      least = add(least, mul({y[r], y[r]}, {side, side}));
    }
    if (most.hi < least.lo) return true;
  }
  return false;
}

// True when Clp's ray proves that the box's relaxation has no point (Builder's proof).
bool rayProves(ClpSimplex& lp, const Builder& b) {
  double* ray = lp.infeasibilityRay();
  if (ray == nullptr) return false;
  const bool proven = b.provesInfeasible(ray);
  delete[] ray;
  return proven;
}

// Whether every objective coefficient of the loaded relaxation is one Clp takes.
bool objectiveFitsClp(const ClpSimplex& lp) {
  const double* c = lp.getObjCoefficients();
  for (int j = 0; j < lp.getNumCols(); ++j)
    if (!(std::fabs(c[j]) < kBigBound)) return false;
  return true;
}

// Solves the loaded relaxation; Clp's status (0 optimal, 1 infeasible, 2 unbounded).
int solveLp(ClpSimplex& lp, int& iterations) {
  lp.dual();
  iterations += lp.numberIterations();
  int s = lp.problemStatus();
  if (s != 0 && s != 1 && s != 2) {
    lp.primal();
    iterations += lp.numberIterations();
    s = lp.problemStatus();
  }
  return s;
}

// The widest splittable column of cols, measured against its width in the root box (a
// flow of hundreds beside a quality of a few units would otherwise always be split
// first); -1 when none splits. With `endless`, a column without a finite end counts
// too (a condition's flip gives a split point in it).
int widestColumn(const Problem& p, const Box& box, const std::vector<int>& cols, bool endless = false) {
  int pick = -1;
  double widest = 0.0;
  for (int j : cols) {
    const double w = box[j].width();
    if (!splittable(p, box, j) && !(endless && !box[j].bounded() && !p.integer[j])) continue;
    const double root = p.rootWidth.empty() ? 1.0 : p.rootWidth[j];
    const double share = root > 0.0 && std::isfinite(root) ? w / root : w;
    if (share > widest) {
      widest = share;
      pick = j;
    }
  }
  return pick;
}

// The column of the worst term to branch on: the widest of the columns beneath it.
int branchColumnOf(const Problem& p, const Box& box, const Term& t) {
  std::vector<int> stack{t.node}, cols;
  const Expr& e = *t.e;
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    const Node& n = e.nodes[k];
    if (n.form == kVar) cols.push_back(n.col);
    for (int i = 0; i < n.count; ++i) stack.push_back(e.args[n.first + i]);
  }
  return widestColumn(p, box, cols);
}

// The column beneath a pole's operand to split to move away from the pole: the
// widest against its root width.
int poleColumn(const Problem& p, const Box& box, const Expr& e, int operand) {
  std::vector<int> stack{operand};
  int pick = -1;
  double widest = 0.0;
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    const Node& n = e.nodes[k];
    for (int i = 0; i < n.count; ++i) stack.push_back(e.args[n.first + i]);
    if (n.form != kVar) continue;
    const double w = box[n.col].width();
    if (!splittable(p, box, n.col)) continue;
    const double root = p.rootWidth.empty() ? 1.0 : p.rootWidth[n.col];
    const double share = root > 0.0 && std::isfinite(root) ? w / root : w;
    if (share > widest) {
      widest = share;
      pick = n.col;
    }
  }
  return pick;
}

// Whether node k of e lies beneath node top.
bool beneath(const Expr& e, int k, int top) {
  std::vector<int> stack{top};
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    if (i == k) return true;
    const Node& n = e.nodes[i];
    if (n.form != kConst && i > k) stack.insert(stack.end(), e.children(i), e.children(i) + n.count);
  }
  return false;
}

// The nearest MIN or MAX term (undecided, as it is relaxed) above the term t; -1 none.
int enclosingChoice(const std::vector<Term>& terms, const Term& t) {
  int best = -1;
  for (const Term& u : terms)
    if (u.e == t.e && u.node > t.node && t.e->nodes[u.node].form == kMinMax && (best < 0 || u.node < best) &&
        beneath(*t.e, t.node, u.node))
      best = u.node;
  return best;
}

// Where to split for the worst term: a column beneath it; for an @IF, a column of its
// condition, split where the condition flips; for a MIN or MAX, a column of its
// arguments, split where the argument it takes changes. A term beneath an undecided
// MIN or MAX whose own columns cannot be split (one without a finite end) is split at
// that MIN's or MAX's flip: the box then decides it, or gives the column an end.
void branchOn(const Problem& p, const Box& box, const std::vector<Term>& terms, const Term& worst,
              const double* x, Relaxed& out) {
  const Expr& e = *worst.e;
  const Node& n = e.nodes[worst.node];
  int choice = isConditional(n) || n.form == kMinMax ? worst.node : -1;
  if (choice < 0) {
    out.branchCol = branchColumnOf(p, box, worst);
    if (out.branchCol >= 0) return;
    choice = enclosingChoice(terms, worst);
    if (choice < 0) return;
  }
  const int condition = isConditional(e.nodes[choice]) ? e.children(choice)[0] : choice;
  out.branchCol = widestColumn(p, box, columnsBeneath(e, condition), true);
  if (out.branchCol < 0) out.branchCol = branchColumnOf(p, box, worst);
  else out.branchAt = flipAlong(e, condition, x, out.branchCol, box);
}

// How far the relaxation's point is from the term's true value, beside scale + its size.
double violation(const Term& t, const double* x, double scale) {
  const Expr& e = *t.e;
  const Node& n = e.nodes[t.node];
  if (isConditional(n)) {  // the whole @IF at the point (its branches read the columns)
    double truth = 0.0;
    if (!subtreeValue(e, t.node, x, truth)) return kInfinity;
    return std::fabs(truth - x[t.w]) / (scale + std::fabs(truth));
  }
  std::vector<double> vals(e.nodes.size(), 0.0);
  const int* c = e.children(t.node);
  // The operands of the term in the order of its children.
  std::vector<const Affine*> ops(n.count);
  for (int i = 0; i < n.count; ++i) ops[i] = &t.ops[std::min(i, static_cast<int>(t.ops.size()) - 1)];
  if (n.form == kUni && n.operand != c[0]) std::swap(ops[0], ops[1]);
  for (int i = 0; i < n.count; ++i) {
    const Affine& a = *ops[i];
    vals[c[i]] = a.t.empty() ? a.c : x[a.t[0].first] * a.t[0].second + a.c;
  }
  double truth = 0.0;
  if (!nodeValue(e, t.node, vals, truth)) return kInfinity;
  return std::fabs(truth - x[t.w]) / (scale + std::fabs(truth));
}

}  // namespace

void relax(const Problem& p, const Box& box, Relaxed& out) {
  out = Relaxed{};
  Builder b(p, box);
  const Model& m = p.m;
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] == 'N') continue;
    const Interval range = rowRange(m.rowType[i]);
    b.addRow(b.linearize(p.rows[i]), range.lo, range.hi);
  }
  const Affine objective = b.linearize(p.objective);
  if (b.empty()) {
    out.state = Relaxed::kInfeasible;
    return;
  }
  ClpSimplex lp;
  lp.setLogLevel(0);
  b.load(lp, objective);
  // Clp ends the process (an assertion) on an objective coefficient of 1e25 or more
  // (X1^9 e^(X2/4) with X1 held at -1e7): such a box takes its bound from the
  // objective's interval alone.
  int status = objectiveFitsClp(lp) ? solveLp(lp, out.iterations) : 3;
  for (int round = 0; round < kRefineRounds && status == 0; ++round) {
    const int rowsBefore = b.rows();
    const std::vector<double> x = b.point(lp);
    for (const Term& t : b.terms()) b.refine(t, x.data());
    if (b.rows() == rowsBefore) break;
    b.addRowsTo(lp, rowsBefore);  // the new rows come in basic: the basis stays valid
    status = solveLp(lp, out.iterations);
  }
  out.pole = b.hasPole();
  out.overflow = b.overflowed();
  out.imprecise = b.imprecise();
  if (b.hasPole()) out.poleCol = poleColumn(p, box, *b.poleExpr(), b.poleOperandNode());
  if (status == 1 && !rayProves(lp, b)) {
    // A second opinion: Clp's dual simplex has called an unbounded relaxation (max x,
    // x >= 3) and one with coefficients of 1e-12 infeasible. The primal simplex's verdict
    // stands when it agrees, at moderate magnitudes, without a pole or an unbounded term;
    // else the objective's interval is the box's bound.
    lp.primal();
    out.iterations += lp.numberIterations();
    status = lp.problemStatus();
    const bool agreed = status == 1 && b.moderate() && !b.hasPole() && !b.overflowed();
    if ((status == 1 && !agreed && !rayProves(lp, b)) || (status != 0 && status != 1 && status != 2))
      status = 3;  // no answer of Clp's: intervals only
  }
  if (status == 1) {
    out.state = Relaxed::kInfeasible;
    return;
  }
  const std::vector<double> point = b.point(lp);
  const double* x = point.data();
  out.x.assign(x, x + m.nVars);
  // The objective's interval over the box is a bound too: the one left when Clp gives
  // none (magnitudes it cannot take), and the better one where it is tighter.
  std::vector<Interval> iv;
  const double byIntervals =
      forwardIntervals(p.objective, box, iv)
          ? (m.objSense == 1 ? iv[p.objective.root()].lo : -iv[p.objective.root()].hi)
          : -kInfinity;
  double bound = -kInfinity;
  if (status == 0) {
    bound = b.dualBound(objective, lp.dualRowSolution());
    if (bound > -kInfinity) {
      const Interval constant{objective.c * m.objSense, objective.c * m.objSense};
      bound = add({bound, bound}, constant).lo;
    }
  }
  bound = std::max(bound, byIntervals);
  if (!(bound > -kInfinity)) return;  // no bound
  out.bound = bound;
  out.state = Relaxed::kBound;
  if (status != 0) return;  // no point of Clp's to measure the terms at
  const Term* worst = nullptr;
  for (const Term& t : b.terms()) {
    const double v = violation(t, x, p.termScale);
    if (v > out.worst) {
      out.worst = v;
      worst = &t;
    }
  }
  if (!worst || !(out.worst > 1e-7)) return;
  branchOn(p, box, b.terms(), *worst, x, out);
}

}  // namespace qorda::gop
