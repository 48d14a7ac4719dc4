// Model statistics: size, integer and nonlinear content, nonzeros and density,
// the extremes of the coefficient magnitudes, the senses of the rows and an
// estimate of the rows that could be generalized upper bounds.
#include "reports/stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "services/console.h"
#include "core/messages.h"
#include "generator/scale_check.h"
#include "solverapi/matrix_view.h"
#include "reports/stubs.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Counts the contents of the generated matrix and prints them as a block of statistics. dostats_
// refuses an ungenerated model, statsdrvr_ sets up the matrix view, and stats_ runs the count and
// the scale check before printing. Row 1 is the objective row and is kept out of the constraint
// figures. With a print flag of 0 the counting and the scale check still run, but the GUB estimate
// and the output are left out.
constexpr double kNoSmallest = 1e307;

// Fortran's Ew.d: 0.ddd with an exponent, "E" dropped for three-digit exponents.
std::string edit(double v, int w, int d) {
  char buf[64];
  if (v == 0.0) {
    // Zero needs its own branch because its logarithm is not finite.
    std::snprintf(buf, sizeof buf, "0.%0*dE+00", d, 0);
  } else {
    // The exponent is chosen so that the mantissa lies between 0.1 and 1: 1234.5 gives exponent 4
    // and, with six digits, 0.123450E+04.
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    double mant = std::fabs(v) / std::pow(10.0, e);
    const double scale = std::pow(10.0, d);
    double digits = std::round(mant * scale);
    // Rounding can carry into an extra digit. With six digits 0.99999996 rounds to 1000000, which
    // becomes 100000 with the exponent raised by one, printed as 0.100000E+01.
    if (digits >= scale) {
      digits /= 10.0;
      ++e;
    }
    char exponent[16];
    if (std::abs(e) <= 99) {
      std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    } else {
      // The sign takes the place of the letter, so the width stays the same: 1e307 prints as
      // 0.100000+308.
      std::snprintf(exponent, sizeof exponent, "%c%03d", e < 0 ? '-' : '+', std::abs(e));
    }
    std::snprintf(buf, sizeof buf, "%s0.%0*.0f%s", v < 0 ? "-" : "", d, digits, exponent);
  }
  std::string s(buf);
  // Text longer than w is returned whole, not cut.
  return s.size() >= static_cast<std::size_t>(w) ? s : std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string format(const char* f, auto... args) {
  char buf[256];
  // Longer output is cut to 255 characters. The arguments must match the format exactly, which is
  // why 64-bit counts are cast to long long for %lld.
  std::snprintf(buf, sizeof buf, f, args...);
  return buf;
}

struct Counts {
  std::int32_t less = 0, equal = 0, greater = 0, nlRows = 0, nlConstraints = 0, nlVars = 0;
  std::int32_t singles = 0, gubBound = 0;
  std::int64_t nonzeros = 0, constraintNz = 0, unitNz = 0;
  double density = 0.0;
};

// The GUB estimate: the heaviest rows taken until their weights cover the total.
std::int32_t gubEstimate(std::vector<double> weights, double total, std::int32_t m) {
  // Weights 5, 3 and 1 with a total of 7 take two rows, since 7 - 5 - 3 is below zero. With m = 4
  // the result is 4 - 2 - 1 = 1, where the last 1 removes the objective row.
  std::sort(weights.begin(), weights.end(), std::greater<>());
  std::int32_t taken = 0;
  for (double w : weights) {
    if (total <= 0.0) break;
    total -= w;
    ++taken;
  }
  return m - taken - 1;
}

Counts count(const MatrixView& mv, bool estimate) {
  Counts c;
  const std::int32_t m = mv.m, n = mv.n;
  // Indexed directly by row number, so element 0 stays unused and the estimate starts at element
  // 2.
  std::vector<double> weight(static_cast<std::size_t>(m) + 1, 0.0);
  for (std::int32_t r = 2; r <= m; ++r) {
    const std::int32_t s = mv.sense(r);
    (s == 1 ? c.less : s == 0 ? c.equal : c.greater)++;
    // Nonzero right-hand sides count as nonzeros, which is why the density below divides by n + 1
    // columns. Four nonzeros with n = 3 and m = 2 give 4 / (4 * 2) = 0.5.
    if (mv.rhs(r) != 0.0) ++c.nonzeros;
    if (mv.nonlinearRow(r) > 0) ++c.nlRows;
  }
  c.nlConstraints = c.nlRows;
  if (mv.nonlinearRow(1) > 0) ++c.nlRows;
  if (mv.rhs(1) != 0.0) ++c.nonzeros;
  double total = 0.0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t b = mv.start(j), e = mv.start(j + 1);
    c.nonzeros += std::max(e - b, 0);
    // Counts stored entries including the objective row, so an empty column is a single too.
    if (e - b <= 1) ++c.singles;
    std::int32_t inColumn = 0;
    bool nonlinear = false;
    for (std::int32_t k = b; k < e; ++k) {
      const std::int32_t r = mv.row(k);
      const double v = std::fabs(mv.value(k));
      // A negative row number marks a nonlinear entry. The test comes before the skip below, so a
      // variable that is nonlinear only in the objective still counts.
      if (r < 0) nonlinear = true;
      if (std::abs(r) == 1 || v == 0.0) continue;
      ++inColumn;
      if (v == 1.0) ++c.unitNz;
    }
    c.constraintNz += inColumn;
    if (nonlinear) ++c.nlVars;
    if (inColumn > 1) {
      // A column with four constraint entries shares its column among four rows, three of which
      // would have to go. It adds 3 to each row's weight and 9 to the total. The cap of 8 limits
      // the weight of long columns: twelve entries add 11 * 8 = 88.
      const double w = std::min(inColumn - 1, 8);
      total += (inColumn - 1) * w;
      for (std::int32_t k = b; k < e; ++k) {
        const std::int32_t r = std::abs(mv.row(k));
        if (r >= 2 && r <= m && mv.value(k) != 0.0) weight[static_cast<std::size_t>(r)] += w;
      }
    }
  }
  c.density = static_cast<double>(c.nonzeros) / ((static_cast<double>(n) + 1.0) * m);
  if (estimate && m >= 2) c.gubBound = gubEstimate({weight.begin() + 2, weight.end()}, total, m);
  return c;
}

void print(EnvState& st, const MatrixView& mv, const Counts& c, const ScaleExtremes& e) {
  const StreamUnit out = st.con.currentOutput;
  const bool hasObjective = solveview::objectiveRow(st) > 0;
  const char* objective = !hasObjective ? "N/A" : mv.sense(1) > 0 ? "MIN" : "MAX";
  int binaries = 0;
  const int id = 11014;  // binary columns
  // A failed query shows as 0 binaries and does not stop the report.
  if (_FKXGETINFOI(st.solver.handles.model, id, binaries) != 0) binaries = 0;
  const std::int32_t integers = solveview::figures(st).integerVariableCount;
  const std::int32_t posd = solveview::posdCount(st);
  const std::string extremes =
      "  Smallest and largest elements in abs value= " + edit(e.smallest, 14, 6) + " " + edit(e.largest, 14, 6);
  blankl_(st, out, 1);
  if (c.nlRows == 0 && c.nlVars == 0) {
    lprint_(st, out, format("  Rows=%8d Vars=%8d  ( all are linear)", hasObjective ? mv.m : mv.m - 1, mv.n));
    lprint_(st, out, format("  Integer vars=%8d Binary vars=%8d", integers, binaries));
    lprint_(st, out, format("  Nonzeros=%9lld Const nonz=%9lld(%9lld are +- 1) Density=%6.3f",
                            static_cast<long long>(c.nonzeros), static_cast<long long>(c.constraintNz),
                            static_cast<long long>(c.unitNz), c.density));
    lprint_(st, out, extremes);
    lprint_(st, out, format("  No. < :%8d No. =:%8d No. > :%8d No. posd :%8d, Obj= %s, GUBs <=%8d", c.less,
                            c.equal, c.greater, posd, objective, c.gubBound));
    lprint_(st, out, format("  Single cols=%8d", c.singles));
  } else {
    lprint_(st, out, format("  Rows=%8d Vars=%8d", mv.m, mv.n));
    lprint_(st, out, format("  Integer vars=%8d Binary vars=%8d", integers, binaries));
    lprint_(st, out, format("  Nonl rows=%8d Nonl vars=%8d Nonl constraints=%8d", c.nlRows, c.nlVars,
                            c.nlConstraints));
    lprint_(st, out, format("  Nonzeros=%9lld Constraint nonz=%9lld Density=%5.3f",
                            static_cast<long long>(c.nonzeros), static_cast<long long>(c.constraintNz), c.density));
    lprint_(st, out, extremes);
    lprint_(st, out, format("  No. < :%8d No. =:%8d No. > :%8d, Obj= %s Single cols=%8d", c.less, c.equal,
                            c.greater, objective, c.singles));
  }
  if (posd > 0) lprint_(st, out, format("  No. posd= %8d", posd));
  blankl_(st, out, 1);
}

}  // namespace

void stats_(Workspace& ws, EnvState& st, int printFlag, const MatrixView& mv) {
  const Counts c = count(mv, printFlag > 0);
  ScaleExtremes e;
  e.smallest = kNoSmallest;
  checkscale_(ws, st, mv, 0, e);
  if (printFlag > 0) print(st, mv, c, e);
}

void dostats_(Workspace& ws, EnvState& st) {
  // Both counts must be zero for the refusal; a model with only rows or only variables goes on.
  if (st.model.generatedVariables == 0 && st.model.generatedRows == 0) {
    errmsh_(&ws, st, 104);
    return;
  }
  int status = 0;
  statsdrvr_(ws, st, 1, status);
  if (status == 2) errmsh_(&ws, st, 0);
}

void statsdrvr_(Workspace& ws, EnvState& st, int printFlag, int& status) {
  const MatrixView mv(ws, st);
  // The emptiness test is repeated here for callers that do not come through dostats_. They learn
  // of it through status 1, as nothing is printed.
  if (!mv.present() || (st.model.generatedRows == 0 && st.model.generatedVariables == 0)) {
    status = 1;
    return;
  }
  status = 0;
  stats_(ws, st, printFlag, mv);
}

}  // namespace zolma
