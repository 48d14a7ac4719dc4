// A semidefinite model over a column box in SDPA's primal form, min c'x subject to
// sum F_k x_k - F_0 positive semidefinite: the columns are the free variables x; linear
// rows and finite bounds are diagonal entries (an equality row two of them); each @POSD
// matrix is a dense block; a convex quadratic row or objective is the block
// [[I, L'x], [x'L, s]], whose Schur complement s - |L'x|^2 is the row. Columns whose
// bounds meet, and columns that an equality row of one free column fixes, are held at
// their values and enter as constants.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "sdp_build.h"
#include "sdp_eliminate.h"

namespace qorda {
namespace {

double tolerance(double v) { return 1e-9 * std::max(1.0, std::fabs(v)); }

// A row's rest left by its held terms within this share of the size of those terms is
// their rounding: the row holds (as written, in its own units). The held values are
// bounds or solved from a row of one column, so the rest is the rounding of a few sums,
// some units of 1e-16: 2 X = 3 Y missed by 2 at X near 1.6e9 (3e-10 of its terms) is a
// miss of whole numbers, not rounding.
constexpr double kRowRounding = 1e-12;

// The size of a row's terms when its columns are all held: its right-hand side and each
// held term, in absolute value.
double heldTerms(const SdpLayout& L, const RowParts& r) {
  double terms = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) terms += std::fabs(r.coefs[k] * L.held[r.cols[k]]);
  return terms;
}

// Entries of one block as they are found; merged (summed per place) at the end.
struct BlockEntries {
  SdpBlock block;
  void add(int var, int i, int j, double v) {
    if (v != 0.0) block.entries.push_back({var, std::min(i, j), std::max(i, j), v});
  }
  SdpBlock merged() {
    mergeEntries(block);
    return block;
  }
};

// An affine form over the variables: a column that is held adds to the constant.
struct Affine {
  double constant = 0.0;
  std::vector<std::pair<int, double>> terms;  // (variable, coefficient)
};

Affine affineOf(const SdpLayout& L, const RowParts& r, double scale) {
  Affine a;
  a.constant = scale * r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    const double v = scale * r.coefs[k];
    if (L.var[j] > 0)
      a.terms.emplace_back(L.var[j], v);
    else
      a.constant += v * L.held[j];
  }
  return a;
}

// The entry (i, j) of a block holding the value of the affine form: X = sum F x - F_0.
void placeAffine(BlockEntries& b, int i, int j, const Affine& a) {
  b.add(0, i, j, -a.constant);
  for (auto [v, c] : a.terms) b.add(v, i, j, c);
}

bool usedColumns(const Model& m, std::vector<char>& used) {
  used.assign(m.nVars, 0);
  auto mark = [&](const RowParts& r) {
    for (int j : r.cols) used[j] = 1;
    for (const QTerm& t : r.quad) used[t.a] = used[t.b] = 1;
  };
  mark(m.objective);
  PosdRow posd;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &posd)) {
      for (int j : posd.cols) used[j] = 1;
    } else if (m.rowType[i] != 'N') {
      mark(m.rows[i]);
    }
  }
  return true;
}

// A row's rest left by its held terms within this share of the size of those terms is
// their rounding: the row holds (as written, in its own units).
// Equality rows of one free linear column fix it, until none is left; false when such
// a row, or an equality row without free columns, has no point in the box. A row is
// measured against its own terms: one in units of 1e-12 left 1e-13 off is missed, not
// held by an absolute 1e-9, and one in units of 1e6 is not missed by its rounding.
bool fixBySingletons(const Model& m, SdpLayout& L, std::vector<char>& heldCol,
                     std::vector<char>& rowDone) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < m.nCons; ++i) {
      if (rowDone[i] || m.rowType[i] != 'E' || !m.rows[i].quad.empty() || posdRowOf(m, i))
        continue;
      const RowParts& r = m.rows[i];
      double rest = r.constant, terms = std::fabs(r.constant), a = 0.0;
      int free = -1, count = 0;
      for (size_t k = 0; k < r.cols.size(); ++k) {
        const int j = r.cols[k];
        if (heldCol[j]) {
          rest += r.coefs[k] * L.held[j];
          terms += std::fabs(r.coefs[k] * L.held[j]);
        } else if (r.coefs[k] != 0.0) {
          if (free != j) ++count;
          free = j;
          a += r.coefs[k];
        }
      }
      if (count > 1) continue;
      rowDone[i] = 1;
      changed = true;
      if (count == 0) {
        if (!rowHolds('E', rest, terms)) return false;
        continue;
      }
      // The rounding of the rest carries into the column's value over its coefficient.
      const double v = -rest / a, slack = kRowRounding * (std::fabs(v) + terms / std::fabs(a));
      if (v < m.lower[free] - slack || v > m.upper[free] + slack) return false;
      heldCol[free] = 1;
      L.held[free] = v;
      L.fixedRows.push_back(i);
      L.fixedCols.push_back(free);
    }
  }
  return true;
}

// Held columns and variable numbers; false when a box has no point.
bool numberColumns(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   SdpLayout& L, std::vector<char>& rowDone, int& nVars) {
  L.var.assign(m.nVars, 0);
  L.held.assign(m.nVars, 0.0);
  std::vector<char> heldCol(m.nVars, 0), used;
  usedColumns(m, used);
  for (int j = 0; j < m.nVars; ++j) {
    if (lo[j] > up[j] + tolerance(lo[j])) return false;
    if (lo[j] >= up[j] || !used[j]) {
      heldCol[j] = 1;
      L.held[j] = std::clamp(0.0, lo[j], std::max(lo[j], up[j]));
      if (lo[j] >= up[j]) L.held[j] = lo[j];
      // A column in no row whose cost improves without bound: unbounded if the rest holds.
      if (used[j] || lo[j] >= up[j]) continue;
    }
  }
  if (!fixBySingletons(m, L, heldCol, rowDone)) return false;
  nVars = 0;
  for (int j = 0; j < m.nVars; ++j)
    if (!heldCol[j]) L.var[j] = ++nVars;
  return true;
}

void addLinearRows(const Model& m, SdpLayout& L, const std::vector<char>& rowDone,
                   BlockEntries& lp) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (rowDone[i] || t == 'N' || !m.rows[i].quad.empty() || posdRowOf(m, i)) continue;
    const Affine a = affineOf(L, m.rows[i], 1.0);
    if (a.terms.empty()) {
      if (!rowHolds(t, a.constant, heldTerms(L, m.rows[i]))) L.infeasible = true;
      continue;
    }
    for (double side : {1.0, -1.0}) {
      if ((side > 0 && t == 'L') || (side < 0 && t == 'G')) continue;
      L.lp.push_back({true, i, side});
      const int at = static_cast<int>(L.lp.size());
      Affine s = a;
      s.constant *= side;
      for (auto& term : s.terms) term.second *= side;
      placeAffine(lp, at, at, s);
    }
  }
}

void addBounds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               SdpLayout& L, BlockEntries& lp) {
  for (int j = 0; j < m.nVars; ++j) {
    if (L.var[j] == 0) continue;
    if (!isInf(lo[j])) {
      L.lp.push_back({false, j, 1.0});
      const int at = static_cast<int>(L.lp.size());
      lp.add(L.var[j], at, at, 1.0);
      lp.add(0, at, at, lo[j]);
    }
    if (!isInf(up[j])) {
      L.lp.push_back({false, j, -1.0});
      const int at = static_cast<int>(L.lp.size());
      lp.add(L.var[j], at, at, -1.0);
      lp.add(0, at, at, -up[j]);
    }
  }
}

// The block [[I, L'x], [x'L, s]] of a quadratic part whose sign * form is sum of squares.
SdpBlock quadBlock(const SdpLayout& L, const QuadSquares& q, const Affine& s) {
  const int r = static_cast<int>(q.rows.size());
  BlockEntries b;
  b.block.size = r + 1;
  for (int i = 1; i <= r; ++i) b.add(0, i, i, -1.0);
  for (int i = 0; i < r; ++i)
    for (size_t k = 0; k < q.cols.size(); ++k) {
      const int j = q.cols[k];
      const double v = q.rows[i][k];
      if (L.var[j] > 0)
        b.add(L.var[j], i + 1, r + 1, v);
      else
        b.add(0, i + 1, r + 1, -v * L.held[j]);
    }
  placeAffine(b, r + 1, r + 1, s);
  return b.merged();
}

SdpBlock posdBlock(const SdpLayout& L, const PosdRow& row) {
  BlockEntries b;
  b.block.size = row.n;
  for (size_t k = 0; k < row.cols.size(); ++k) {
    const int j = row.cols[k];
    if (L.var[j] > 0)
      b.add(L.var[j], row.c[k] + 1, row.r[k] + 1, 1.0);
    else
      b.add(0, row.c[k] + 1, row.r[k] + 1, -L.held[j]);
  }
  return b.merged();
}

void addQuadratic(const Model& m, SdpLayout& L, SdpProblem& p, const std::vector<char>& rowDone) {
  for (int i = -1; i < m.nCons; ++i) {
    const RowParts& r = i < 0 ? m.objective : m.rows[i];
    if (r.quad.empty() || (i >= 0 && (rowDone[i] || m.rowType[i] == 'N'))) continue;
    QuadBlock q{i, static_cast<int>(p.blocks.size()), 1.0, {}};
    Affine s;
    if (i < 0) {  // objSense * f <= t: the epigraph variable carries the form
      q.sign = m.objSense;
      L.epigraph = ++p.nVars;
      p.c.push_back(1.0);
      s.terms.emplace_back(L.epigraph, 1.0);
      RowParts lin = r;
      lin.quad.clear();
      // the linear part stays in the costs (addCosts)
    } else {
      q.sign = m.rowType[i] == 'L' ? 1.0 : -1.0;
      s = affineOf(L, r, -q.sign);
    }
    if (!squaresOf(r.quad, q.sign, q.squares)) {
      L.infeasible = true;  // checked before: not reached for a model that passed
      return;
    }
    p.blocks.push_back(quadBlock(L, q.squares, s));
    L.quads.push_back(std::move(q));
  }
}

void addCosts(const Model& m, const SdpLayout& L, SdpProblem& p) {
  for (size_t k = 0; k < m.objective.cols.size(); ++k) {
    const int v = L.var[m.objective.cols[k]];
    if (v > 0) p.c[v - 1] += m.objSense * m.objective.coefs[k];
  }
}

// A variable in no block leaves SDPA's system singular: it is held at 0 (within its
// box) instead, and a cost on it is a ray once the rest has a point.
bool dropLoose(const SdpProblem& p, std::vector<char>& loose) {
  std::vector<char> seen(p.nVars + 1, 0);
  for (const SdpBlock& b : p.blocks)
    for (const SdpEntry& e : b.entries) seen[e.var] = 1;
  loose.assign(p.nVars + 1, 0);
  bool any = false;
  for (int v = 1; v <= p.nVars; ++v)
    if (!seen[v]) loose[v] = 1, any = true;
  return any;
}

bool buildOnce(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               SdpProblem& p, SdpLayout& L) {
  std::vector<char> rowDone(m.nCons, 0);
  int nVars = 0;
  if (!numberColumns(m, lo, up, L, rowDone, nVars)) return !(L.infeasible = true);
  p.nVars = nVars;
  p.c.assign(nVars, 0.0);
  p.blocks.clear();
  BlockEntries lp;
  addLinearRows(m, L, rowDone, lp);
  addBounds(m, lo, up, L, lp);
  lp.block.diagonal = true;
  lp.block.size = static_cast<int>(L.lp.size());
  L.haveLp = lp.block.size > 0;
  if (L.haveLp) p.blocks.push_back(lp.merged());
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    L.posdRows.push_back(i);
    L.posdBlocks.push_back(static_cast<int>(p.blocks.size()));
    p.blocks.push_back(posdBlock(L, row));
  }
  addQuadratic(m, L, p, rowDone);
  addCosts(m, L, p);
  return !L.infeasible;
}

}  // namespace

void mergeEntries(SdpBlock& b) {
  auto& e = b.entries;
  std::sort(e.begin(), e.end(), [](const SdpEntry& x, const SdpEntry& y) {
    return std::tie(x.var, x.i, x.j) < std::tie(y.var, y.i, y.j);
  });
  std::vector<SdpEntry> out;
  for (const SdpEntry& x : e) {
    if (!out.empty() && out.back().var == x.var && out.back().i == x.i && out.back().j == x.j)
      out.back().value += x.value;
    else
      out.push_back(x);
  }
  e = std::move(out);
}

bool rowHolds(char type, double value, double terms) {
  const double t = kRowRounding * terms;
  if (type == 'G') return value >= -t;
  if (type == 'L') return value <= t;
  if (type == 'E') return std::fabs(value) <= t;
  return true;
}

bool buildSdp(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
              SdpProblem& p, SdpLayout& layout) {
  layout = SdpLayout{};
  if (!buildOnce(m, lo, up, p, layout)) return false;
  std::vector<char> loose;
  if (!dropLoose(p, loose)) {
    eliminateEqualities(m, p, layout);
    return true;
  }
  // Hold the loose columns and build again.
  std::vector<double> lo2 = lo, up2 = up;
  bool ray = false;
  for (int j = 0; j < m.nVars; ++j) {
    const int v = layout.var[j];
    if (v == 0 || !loose[v]) continue;
    const double c = p.c[v - 1];
    ray = ray || c != 0.0;
    lo2[j] = up2[j] = std::clamp(0.0, lo[j], up[j]);
  }
  SdpLayout again;
  if (!buildOnce(m, lo2, up2, p, again)) {
    layout = std::move(again);
    return false;
  }
  again.ray = ray;
  layout = std::move(again);
  eliminateEqualities(m, p, layout);
  return true;
}

}  // namespace qorda
