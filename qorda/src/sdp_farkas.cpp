// A proof that a semidefinite model has no point, for a solve whose runs ended without
// a verdict: the semidefinite solver can stall on an empty model (a Lyapunov system
// S + A'P + PA = -I, P and S semidefinite, for an A with an eigenvalue of positive real
// part, ended so in most units) although multipliers that combine its rows into a
// contradiction exist. Those multipliers are sought as the answer of the normalised
// alternative system (emptinessProblem) of the model's linear and @POSD rows, scaled
// as the runs are and in other ways, taken to the last digits in factored form
// (sdp_farkas_refine.cpp) and checked on the model's rows as written (farkasHolds).
#include "sdp_farkas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_equilibrate.h"
#include "sdp_farkas_refine.h"
#include "sdp_scale.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

constexpr int kIterations = 200;
constexpr double kSolverTolerance = 1e-9;
// The share of a dense block's largest eigenvalue below which its others are dropped,
// tried in turn: the certificate's rank as the answer shows it.
constexpr double kRanks[] = {1e-7, 1e-10};
// A trace this small against its terms points to no side yet.
constexpr double kUndecided = 1e-6;

// The model's linear and @POSD rows over the box in the solver's primal form, in the
// model's own units: what each place of the diagonal block stands for (a row's side, or
// none for a bound) and the block of each @POSD row.
struct AlternativeForm {
  SdpProblem p;
  std::vector<int> placeRow;       // per diagonal place: its row, -1 for a bound
  std::vector<double> placeSide;   // +1: the row's value >= 0, -1: <= 0
  std::vector<int> posdRows, posdBlocks;
  std::vector<int> var;            // per column its variable (1-based), 0 when constant
  int diagonalBlock = -1;
};

// The value a column without a variable stands at (its box is one point).
double heldValue(const std::vector<double>& lo, int j) { return lo[j]; }

void addDiagonalPlace(SdpBlock& b, AlternativeForm& a, int row, double side, double constant,
                      const std::vector<std::pair<int, double>>& terms) {
  const int at = ++b.size;
  a.placeRow.push_back(row);
  a.placeSide.push_back(side);
  if (constant != 0.0) b.entries.push_back({0, at, at, -side * constant});
  for (auto [v, coef] : terms) b.entries.push_back({v, at, at, side * coef});
}

bool numberVariables(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     AlternativeForm& a) {
  std::vector<char> used(m.nVars, 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) used[j] = 1;
    } else if (m.rowType[i] != 'N' && m.rows[i].linear()) {
      for (size_t k = 0; k < m.rows[i].cols.size(); ++k)
        if (m.rows[i].coefs[k] != 0.0) used[m.rows[i].cols[k]] = 1;
    }
  }
  a.var.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) {
    if (!(lo[j] <= up[j])) return false;  // an empty box is not this proof's
    if (used[j] && lo[j] < up[j]) a.var[j] = ++a.p.nVars;
  }
  return a.p.nVars > 0;
}

void addRows(const Model& m, const std::vector<double>& lo, AlternativeForm& a, SdpBlock& b) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    const RowParts& r = m.rows[i];
    if (t == 'N' || !r.linear() || posdRowOf(m, i)) continue;
    double constant = r.constant;
    std::vector<std::pair<int, double>> terms;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      if (r.coefs[k] == 0.0) continue;
      if (a.var[j] > 0)
        terms.emplace_back(a.var[j], r.coefs[k]);
      else
        constant += r.coefs[k] * heldValue(lo, j);
    }
    if (terms.empty()) continue;
    if (t != 'L') addDiagonalPlace(b, a, i, 1.0, constant, terms);
    if (t != 'G') addDiagonalPlace(b, a, i, -1.0, constant, terms);
  }
}

void addBounds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               AlternativeForm& a, SdpBlock& b) {
  for (int j = 0; j < m.nVars; ++j) {
    if (a.var[j] == 0) continue;
    if (!isInf(lo[j])) addDiagonalPlace(b, a, -1, 1.0, -lo[j], {{a.var[j], 1.0}});
    if (!isInf(up[j])) addDiagonalPlace(b, a, -1, -1.0, -up[j], {{a.var[j], 1.0}});
  }
}

void addMatrices(const Model& m, const std::vector<double>& lo, AlternativeForm& a) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    SdpBlock b;
    b.size = row.n;
    for (size_t k = 0; k < row.cols.size(); ++k) {
      const int j = row.cols[k], lo2 = std::min(row.r[k], row.c[k]) + 1, hi = std::max(row.r[k], row.c[k]) + 1;
      if (a.var[j] > 0)
        b.entries.push_back({a.var[j], lo2, hi, 1.0});
      else if (heldValue(lo, j) != 0.0)
        b.entries.push_back({0, lo2, hi, -heldValue(lo, j)});
    }
    mergeEntries(b);
    a.posdRows.push_back(i);
    a.posdBlocks.push_back(static_cast<int>(a.p.blocks.size()));
    a.p.blocks.push_back(std::move(b));
  }
}

bool alternativeForm(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     AlternativeForm& a) {
  if (!numberVariables(m, lo, up, a)) return false;
  SdpBlock diagonal;
  diagonal.diagonal = true;
  addRows(m, lo, a, diagonal);
  addBounds(m, lo, up, a, diagonal);
  if (diagonal.size > 0) {
    mergeEntries(diagonal);
    a.diagonalBlock = 0;
    a.p.blocks.push_back(std::move(diagonal));
  }
  addMatrices(m, lo, a);
  a.p.c.assign(a.p.nVars, 0.0);
  return !a.posdRows.empty();
}

// Per place of the diagonal block whether the refinement keeps its multiplier: a
// bound's, or a row's of one column, is left to the box, which prices it.
std::vector<std::vector<char>> keptPlaces(const Model& m, const AlternativeForm& a) {
  std::vector<std::vector<char>> kept;
  for (const SdpBlock& b : a.p.blocks) kept.emplace_back(b.diagonal ? b.size : 0, 1);
  if (a.diagonalBlock < 0) return kept;
  std::vector<char>& k = kept[a.diagonalBlock];
  for (size_t e = 0; e < a.placeRow.size(); ++e) {
    const int row = a.placeRow[e];
    if (row < 0 || m.rows[row].cols.size() == 1) {
      k[e] = kHeld;
    } else if (e + 1 < a.placeRow.size() && a.placeRow[e + 1] == row) {  // an equality row's two sides
      k[e] = kFreeSign;
      k[++e] = kHeld;
    } else {
      k[e] = kKept;
    }
  }
  return kept;
}

// The traces F_k . Y (k = 1 .. nVars, 0-based) of the kept places and dense blocks,
// with the sizes of their terms.
void tracesOf(const SdpProblem& p, const std::vector<std::vector<double>>& y,
              const std::vector<std::vector<char>>& kept, std::vector<double>& t,
              std::vector<double>& size) {
  t.assign(p.nVars, 0.0);
  size.assign(p.nVars, 0.0);
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    for (const SdpEntry& e : b.entries) {
      if (e.var == 0) continue;
      if (b.diagonal && kept[l][e.i - 1] == kHeld) continue;
      const double v = b.diagonal ? std::max(0.0, y[l][e.i - 1])
                                  : y[l][static_cast<size_t>(e.i - 1) * b.size + (e.j - 1)];
      const double w = (e.i == e.j ? 1.0 : 2.0) * e.value;
      t[e.var - 1] += w * v;
      size[e.var - 1] += std::fabs(w * v);
    }
  }
}

// The variables whose traces must vanish: those free on both sides, and those free on
// one side whose trace points there or to no side yet (the box prices the others).
std::vector<char> zeroTraces(const Model& m, const std::vector<double>& lo,
                             const std::vector<double>& up, const AlternativeForm& a,
                             const std::vector<std::vector<double>>& y,
                             const std::vector<std::vector<char>>& kept) {
  std::vector<double> t, size;
  tracesOf(a.p, y, kept, t, size);
  const FarkasBox box = farkasBox(m, lo, up);
  std::vector<char> zero(a.p.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) {
    const int k = a.var[j] - 1;
    if (k < 0) continue;
    const bool openLo = !std::isfinite(box.lo[j]), openUp = !std::isfinite(box.up[j]);
    // sum t_k x_k >= t_0 at every point: a trace above 0 is priced at the upper side.
    const bool undecided = std::fabs(t[k]) <= kUndecided * size[k];
    zero[k] = (openLo && openUp) || ((openLo || openUp) && undecided) || (t[k] > 0.0 && openUp) ||
              (t[k] < 0.0 && openLo);
  }
  return zero;
}

// The refined dual back in the model's units (every factor a power of 2, so nothing
// rounds) as the model's multipliers; false when a dense block's factors are not of
// the form r_i r_j g.
bool certificateOf(const Model& m, const AlternativeForm& a, const SdpScaling& s,
                   const FactoredDual& d, FarkasCertificate& f) {
  f.u.assign(m.nCons, 0.0);
  if (a.diagonalBlock >= 0) {
    const std::vector<double>& factor = s.block[a.diagonalBlock];
    const std::vector<double>& v = d.values[a.diagonalBlock];
    for (size_t e = 0; e < a.placeRow.size(); ++e) {
      const double fe = factor.size() == v.size() ? factor[e] : factor[0];
      if (a.placeRow[e] >= 0 && v[e] != 0.0) f.u[a.placeRow[e]] += a.placeSide[e] * v[e] * fe / s.cost;
    }
  }
  f.posdRows = a.posdRows;
  for (int block : a.posdBlocks) {
    const size_t n = a.p.blocks[block].size, r = d.rank[block];
    const std::vector<double>& factor = s.block[block];
    std::vector<double> v = d.values[block];
    if (factor.size() != n * n || !(factor[0] > 0.0)) return false;
    for (size_t i = 0; i < n; ++i) {
      const double ri = factor[i * n] / factor[0];
      for (size_t j = 0; j < n; ++j)
        if (factor[i * n + j] != factor[0] * ri * (factor[j * n] / factor[0])) return false;
      for (size_t q = 0; q < r; ++q) v[i * r + q] *= ri;
    }
    f.v.push_back(std::move(v));
    f.rank.push_back(static_cast<int>(r));
    f.weight.push_back(factor[0] / s.cost);
  }
  return true;
}

enum class Scaling { ColumnSizes, Coefficients, CommonSize };

SdpScaling scaled(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  const AlternativeForm& a, Scaling how, SdpProblem& p) {
  p = a.p;
  if (how == Scaling::Coefficients) return equilibrateProblem(p);
  std::vector<double> known;
  if (how == Scaling::ColumnSizes) {
    const std::vector<double> sizes = columnSizes(m, lo, up);
    known.assign(a.p.nVars, 0.0);
    for (int j = 0; j < m.nVars; ++j)
      if (a.var[j] > 0) known[a.var[j] - 1] = sizes[j];
  }
  return scaleProblem(p, known);
}

// One solve of the alternative system under a scaling; true when a certificate made
// of its answer holds.
bool provenUnder(const Model& m, const SdpModule& t, const std::vector<double>& lo,
                 const std::vector<double>& up, const AlternativeForm& a, Scaling how) {
  SdpProblem p;
  const SdpScaling s = scaled(m, lo, up, a, how, p);
  SdpProblem q = emptinessProblem(p);
  q.maxIterations = kIterations;
  q.epsilon = kSolverTolerance;
  q.threads = 1;
  SdpResult r;
  t.solve(q, r);
  // Its x side has the interior point 0: a run that calls it empty has failed.
  if (!r.error.empty() || r.y.size() != p.blocks.size() || r.phase == SdpPhase::BothInfeasible ||
      r.phase == SdpPhase::Infeasible || r.phase == SdpPhase::Unbounded)
    return false;
  const std::vector<std::vector<char>> kept = keptPlaces(m, a);
  const std::vector<char> zero = zeroTraces(m, lo, up, a, r.y, kept);
  for (double tiny : kRanks) {
    FactoredDual d;
    FarkasCertificate f;
    if (!refineDual(p, r.y, kept, zero, tiny, d)) continue;
    if (certificateOf(m, a, s, d, f) && farkasHolds(m, lo, up, f)) return true;
  }
  return false;
}

}  // namespace

bool farkasEmpty(const Model& m, const SdpModule& t, const std::vector<double>& lo,
                 const std::vector<double>& up) {
  AlternativeForm a;
  if (!alternativeForm(m, lo, up, a)) return false;
  for (Scaling how : {Scaling::ColumnSizes, Scaling::Coefficients, Scaling::CommonSize})
    if (provenUnder(m, t, lo, up, a, how)) return true;
  return false;
}

void settleByFarkas(const Model& m, const SdpModule& t, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_NUMERIC || out.feasible || out.status == QORDA_STATUS_FEASIBLE) return;
  if (!farkasEmpty(m, t, m.lower, m.upper)) return;
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_INFEASIBLE;
  out.feasible = false;
}

}  // namespace qorda
