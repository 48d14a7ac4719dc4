// A whole point's continuous columns solved with its integer columns held. A node of the
// integer search that lands on whole values gives the continuous columns of its
// relaxation's run, which the relaxation's tolerance and its rows (X <= U Z read with Z
// free) leave short of that point's own optimum: an indicator model ended "Local optimal"
// 1.3e-3 of itself above the optimum its own whole values give. Held, its rows X <= U Z
// become bounds, and its continuous model, convex there, is proven.
#include "minlp_point_polish.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "minlp_held_copy.h"
#include "minlp_held_rows.h"
#include "model_relay.h"
#include "nlp.h"

namespace qorda {

bool polishWholePoint(Model& m, std::vector<double>& x, double& value, bool& proven) {
  const auto n = static_cast<std::size_t>(m.nVars);
  if (x.size() != n || !rowsLinear(m) || hasSetsOrSemicontinuous(m)) return false;
  Model fixed = solvableCopy(m);
  std::vector<int> held;
  for (std::size_t j = 0; j < n; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double v = std::round(x[j]);
    if (!(v >= m.lower[j] && v <= m.upper[j])) return false;
    fixed.varType[j] = 'C';
    fixed.lower[j] = fixed.upper[j] = v;
    held.push_back(static_cast<int>(j));
  }
  if (held.empty() || !setRowsAsideAtHeldPoint(m, fixed, held)) return false;
  fixed.start = x;
  for (std::size_t j = 0; j < n; ++j) fixed.start[j] = std::clamp(x[j], fixed.lower[j], fixed.upper[j]);
  Model convex;
  std::vector<double> units;
  proven = modelQuadratic(m) && convexWithHeldColumns(fixed, convex, units);
  if (!proven) units.clear();
  Model& solved = proven ? convex : fixed;
  int status = QORDA_STATUS_UNKNOWN2, rc = 0;
  {
    Relay relay(m, solved);
    rc = solveNlp(solved, proven, status, false);
  }
  const Solution& s = solved.sol;
  const bool ended = proven ? status == QORDA_STATUS_OPTIMAL : solvedStatus(status);
  if (rc != QORDA_OK || !ended || !s.haveLp || s.x.size() != n || !std::isfinite(s.lpObjective)) return false;
  x = s.x;
  for (std::size_t j = 0; j < units.size() && j < n; ++j) x[j] *= units[j];
  value = s.lpObjective;
  return true;
}

}  // namespace qorda
