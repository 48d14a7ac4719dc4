// The scenario catalogue of a solved stochastic model: loading one scenario's
// solution from the library into the model (loadscenario_), cataloguing every
// scenario (spsolcatalog_), bringing a catalogued one back (sploadsolcat_), a
// row's slack from the current values (computerowslack_) and the statistics of
// a variable or row over the scenarios (getspstats_). Catalogued values find
// their variables by place (stoc_catalog_places.h).
#include "solve/stoc_catalog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "generator/compact.h"
#include "generator/rowsolve.h"
#include "solverapi/qapicov.h"
#include "solve/stoc_catalog_places.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {

// The failure codes are summed, not or-ed, so each may enter a scenario's status at most once.
// Failed random outcomes and failed primal values together give 1 + 2 = 3, the same number as
// kSceneNothing.
constexpr std::int32_t kSceneRandomFailed = 1, kScenePrimalFailed = 2, kSceneDualFailed = 4;
constexpr std::int32_t kSceneNothing = 3;

void* model(EnvState& st) { return st.solver.handles.model; }

bool sizeRowBlocks(Workspace& ws, EnvState& st) {
  // Both row blocks are indexed by row number, with spare entries for the posd rows. A block is
  // kept if it has at least two size units per entry: with 10 rows and no posd entries n is 11, so
  // a size of 22 is enough and 21 is not.
  const std::int64_t n = std::max<std::int64_t>(rowCount(st) + 1 + posdCount(st), 2);
  for (BlockHandle* h : {&st.model.rows.slack, &st.model.rows.dual}) {
    if (*h > 0 && st.mem.blockSize[static_cast<std::size_t>(*h)] / 2 >= n) continue;
    int status = 0;
    std::int64_t size = n;
    setblk_(ws, st, 6, size, *h, status);
    if (status != 0) return false;
  }
  return true;
}

// The rows handed to the library, in its order (the objective left out).
std::vector<std::int32_t> libraryRows(const Workspace& ws, const EnvState& st) {
  std::vector<std::int32_t> rows;
  // Positions up to solvedOut are passed over. The order of the result matters: entry k is matched
  // by position with the library's slack and dual arrays, after the dummy row if there is one.
  for (std::int32_t p = solvedOut(st) + 1; p <= rowCount(st); ++p) {
    const std::int32_t r = rowOrder(ws, st, p);
    if (r != objectiveRow(st)) rows.push_back(r);
  }
  return rows;
}

// The random variables take the last places of the column order, so this count is also the
// distance from the first column to the first random one.
std::int32_t decisionColumns(const EnvState& st) { return columnCount(st) - st.gen.randomVariableCount; }

// The variables as the solve numbered them (the catalogue's numbering), numbered
// now: members inserted into sets since may have moved the attribute variables.
// Entry k is 0 for a variable that is gone.
class Renumbering {
 public:
  Renumbering(const Workspace& ws, const EnvState& st) {
    const StochasticData& d = st.solver.stoc;
    const std::size_t v = static_cast<std::size_t>(std::max(d.catalogVariables, 0));
    // Places are kept as pairs (set, offset) with an unused pair for variable 0, so 3 variables
    // need 8 numbers and variable 2 has entries 4 and 5. Any other length leaves now_ empty, which
    // makes the numbering the identity.
    if (d.catalogPlaces.size() != 2 * (v + 1)) return;
    now_.assign(v + 1, 0);
    for (std::size_t k = 1; k <= v; ++k)
      now_[k] = variableAtPlace(ws, st, {d.catalogPlaces[2 * k], d.catalogPlaces[2 * k + 1]});
  }
  // Variable k of the solve's numbering; itself when no catalogue records places.
  std::int32_t operator()(std::int32_t k) const {
    if (now_.empty()) return k;
    // A number outside the catalogue gives 0, which putVariable ignores, so a variable that is
    // gone is skipped and not written to a wrong place.
    return k >= 1 && static_cast<std::size_t>(k) < now_.size() ? now_[static_cast<std::size_t>(k)] : 0;
  }

 private:
  std::vector<std::int32_t> now_;
};

// The catalogue's number of variable j, 0 when the catalogue does not hold it.
std::int32_t catalogued(const Workspace& ws, const EnvState& st, std::int32_t j) {
  // Renumbering maps from the catalogue to the model, so the opposite direction is a search. The
  // whole map is rebuilt on each call, which makes this costly inside a loop over variables.
  const Renumbering now(ws, st);
  for (std::int32_t k = 1; k <= st.solver.stoc.catalogVariables; ++k)
    if (now(k) == j) return k;
  return 0;
}

// A value or reduced cost of variable j (0: none).
void putVariable(Workspace& ws, EnvState& st, BlockHandle h, std::int32_t j, double x) {
  if (j > 0) putDouble(ws, st, h, j, x);
}

// The random variables' outcomes and the scenario's probability.
std::int32_t loadRandom(Workspace& ws, EnvState& st, int scene, const Renumbering& now) {
  const std::int32_t nr = st.gen.randomVariableCount;
  std::vector<double> values(static_cast<std::size_t>(nr) + 1, 0.0);
  double p = 0.0;
  if (_FKXGETSTOCPAROUTCOMES(model(st), scene, values.data(), p) != 0) {
    // A probability of -1 marks it as unknown; sploadsolcat_ uses the same mark.
    st.solver.stoc.scenarioProbability = -1.0;
    return kSceneRandomFailed;
  }
  st.solver.stoc.scenarioProbability = p;
  // With 2 columns solved out, 5 columns and 2 of them random, first is 2 + 3 = 5, and the random
  // variables stand at positions 6 and 7.
  const std::int32_t first = solvedOut(st) + decisionColumns(st);
  for (std::int32_t k = 1; k <= nr; ++k) {
    putVariable(ws, st, st.model.vars.value, now(variableOrder(ws, st, first + k)), values[static_cast<std::size_t>(k - 1)]);
  }
  return 0;
}

std::int32_t loadPrimal(Workspace& ws, EnvState& st, int scene, const std::vector<std::int32_t>& rows,
                        const Renumbering& now) {
  const std::int32_t n = decisionColumns(st);
  // The buffers have room for the dummy and posd entries that the library's arrays may hold
  // besides the model's own. Those entries are not copied into the model.
  std::vector<double> x(static_cast<std::size_t>(n + dummyRowFlag(st)) + 1, 0.0);
  std::vector<double> slack(rows.size() + static_cast<std::size_t>(dummyRowFlag(st) + posdCount(st)) + 1, 0.0);
  // The fetch comes before any write, so a failure leaves the model's values and slacks as they
  // were.
  if (_FKXGETSCENARIOPRIMALSOLUTION(model(st), scene, x.data(), slack.data()) != 0) return kScenePrimalFailed;
  for (std::int32_t k = 1; k <= n; ++k) {
    putVariable(ws, st, st.model.vars.value, now(variableOrder(ws, st, solvedOut(st) + k)), x[static_cast<std::size_t>(k - 1)]);
  }
  // The dummy row, when present, comes first in the library's rows, so row k of the list is found
  // one entry later. The columns need no such shift.
  const std::size_t skip = static_cast<std::size_t>(dummyRowFlag(st));
  for (std::size_t k = 0; k < rows.size(); ++k) putDouble(ws, st, st.model.rows.slack, rows[k], slack[k + skip]);
  return 0;
}

std::int32_t loadDuals(Workspace& ws, EnvState& st, int scene, const std::vector<std::int32_t>& rows,
                       const Renumbering& now) {
  const std::int32_t n = decisionColumns(st);
  const std::size_t skip = static_cast<std::size_t>(dummyRowFlag(st));
  std::vector<double> y(rows.size() + skip + static_cast<std::size_t>(posdCount(st)) + 1, 0.0);
  std::vector<double> d(static_cast<std::size_t>(n + dummyRowFlag(st)) + 1, 0.0);
  // Both arrays must arrive before either is stored; otherwise the model could hold the duals of
  // one scenario beside the reduced costs of another.
  if (_FKXGETSCENARIODUALSOLUTION(model(st), scene, y.data()) != 0 ||
      _FKXGETSCENARIOREDUCEDCOST(model(st), scene, d.data()) != 0)
    return kSceneDualFailed;
  // The two signs are opposite for a nonzero objective sign. With a positive one a dual of 2.5
  // stays 2.5 and a reduced cost of 2.5 becomes -2.5; with a negative one it is the dual that
  // changes sign.
  const double rowSign = objectiveSign(ws, st) < 0 ? -1.0 : 1.0;
  const double colSign = objectiveSign(ws, st) > 0 ? -1.0 : 1.0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double v = y[k + skip];
    // Zero is stored as it is, since multiplying it by -1 would give a negative zero.
    putDouble(ws, st, st.model.rows.dual, rows[k], v == 0.0 ? 0.0 : rowSign * v);
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    const double v = d[static_cast<std::size_t>(k - 1)];
    putVariable(ws, st, st.model.vars.reducedCost, now(variableOrder(ws, st, solvedOut(st) + k)), v == 0.0 ? 0.0 : colSign * v);
  }
  st.solver.dualsAvailable = kTrue;
  return 0;
}

void putRecord(Workspace& ws, EnvState& st, std::size_t at) {
  StochasticData& d = st.solver.stoc;
  auto& c = d.catalogData;
  // A record holds the probability, the objective, v values, v reduced costs, r slacks and r
  // duals, in that order. sploadsolcat_ and getspstats_ compute offsets from this layout, so a
  // change here must be made there and in recordStart too.
  c[at++] = d.scenarioProbability;
  c[at++] = st.solver.finalObjective;
  const std::int32_t v = d.catalogVariables, r = d.catalogRows;
  // The model's own numbers serve directly here, because spsolcatalog_ fixes the catalogue's
  // numbering just before it loads the scenarios.
  for (std::int32_t k = 1; k <= v; ++k) c[at++] = doubleAt(ws, st, st.model.vars.value, k);
  for (std::int32_t k = 1; k <= v; ++k) c[at++] = doubleAt(ws, st, st.model.vars.reducedCost, k);
  for (std::int32_t k = 1; k <= r; ++k) c[at++] = doubleAt(ws, st, st.model.rows.slack, k);
  for (std::int32_t k = 1; k <= r; ++k) c[at++] = doubleAt(ws, st, st.model.rows.dual, k);
}

std::size_t recordStart(const StochasticData& d, std::int32_t scene) {
  // With 3 variables and 2 rows a record has 2 * 5 + 2 = 12 words, so scenario 1 starts at 0 and
  // scenario 2 at 12. Asking for one scenario past the last gives the length of all records.
  return static_cast<std::size_t>(scene - 1) *
         static_cast<std::size_t>(2 * (d.catalogVariables + d.catalogRows) + 2);
}

}  // namespace

double computerowslack_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& status) {
  double x = 0.0, second = 0.0;
  int rc = 0;
  gcomp2_(ws, st, row, x, rc, second);
  status = rc == 0 ? 0 : 1;
  if (status != 0) return -1e307;
  // The computed x is turned into a slack by the row's kind. For x = 3 kinds 1 and -1 give -3,
  // kind 0 gives -3 as well, and other kinds give 3. For x = -3 kind 0 still gives -3, so a
  // nonzero difference there is negative either way.
  const std::int32_t kind = rowKind(ws, st, row);
  if (kind == 1 || kind == -1) return -x;
  if (kind == 0) return -std::fabs(x);
  return x;
}

void loadscenario_(Workspace& ws, EnvState& st, std::int32_t scene, std::int32_t& sceneStatus,
                   std::int32_t& status) {
  SolverState& sv = st.solver;
  sceneStatus = kSceneNothing;
  status = 0;
  // Cleared before the first return, so that a load that stops early does not leave the model
  // marked as holding a solution.
  sv.primalsAvailable = kFalse;
  if (sv.highestStage < 0 || sv.scenarioCount < 1) return;
  if (st.core.traceLevel > 1) {
    // Scenarios count from 1 here and in the file name but from 0 in the library, hence the scene
    // - 1 in the library calls.
    const std::string file = "SPSOL" + std::to_string(scene) + ".TXT";
    _FKXWRITESCENARIOSOLUTIONFILE(sv.handles.model, scene - 1, file.c_str());
  }
  // This must come before the renumbering is built, which reads where the variables are now.
  compressvars_(ws, st);
  if (!sizeRowBlocks(ws, st)) {
    status = 1;
    return;
  }
  const std::vector<std::int32_t> rows = libraryRows(ws, st);
  const Renumbering now(ws, st);
  sceneStatus = loadRandom(ws, st, scene - 1, now);
  sceneStatus += loadPrimal(ws, st, scene - 1, rows, now);
  // The objective row was left out of the library's rows, so its value is computed from the
  // variables. That works only after the random and primal values of this scenario are in the
  // model.
  const std::int32_t obj = objectiveRow(st);
  if (obj > 0) {
    std::int32_t rc = 0;
    const double value = computerowslack_(ws, st, obj, rc);
    if (rc != 0) {
      // Adds the primal failure unless it is already counted: 0 becomes 2 and 1 becomes 3, while 2
      // and 3 stay. This return comes before heldScenario is set, so the earlier scenario number
      // remains.
      if (sceneStatus < kScenePrimalFailed) sceneStatus += kScenePrimalFailed;
      st.err.i[0] = obj;
      status = 3;
      return;
    }
    putDouble(ws, st, st.model.rows.slack, obj, value);
    putDouble(ws, st, st.model.rows.dual, obj, objectiveSign(ws, st) < 0 ? -1.0 : 1.0);
    sv.finalObjective = value;
  } else {
    sv.finalObjective = 0.0;
  }
  sv.dualsAvailable = kFalse;
  // Decided before the duals are tried, so a later dual failure raises sceneStatus by 4 but leaves
  // the primal values marked available.
  sv.primalsAvailable = sceneStatus == 0 ? kTrue : kFalse;
  sv.stoc.heldScenario = scene;
  const bool integer = figures(st).integerVariableCount > 0;
  if (st.params.dualco >= 1 && sv.highestStage != 0 && !integer) {
    const std::int32_t dualStatus = loadDuals(ws, st, scene - 1, rows, now);
    if (dualStatus != 0) {
      sceneStatus += dualStatus;
      sv.dualsAvailable = kFalse;
    }
  }
}

void spsolcatalog_(Workspace& ws, EnvState& st, std::int32_t& status) {
  StochasticData& d = st.solver.stoc;
  status = 0;
  const std::int32_t s = std::max(st.solver.scenarioCount, 0);
  const std::int32_t nr = st.gen.randomVariableCount;
  // The counts and places recorded below define the catalogue's numbering, so the variables must
  // be settled first.
  compressvars_(ws, st);
  d.catalogScenarios = s;
  d.catalogVariables = st.model.variableCount;
  d.catalogLeading = st.model.scalarVariableCount;
  d.catalogRows = rowCount(st);
  try {
    d.catalogPlaces.clear();
    for (const VariablePlace& p : variablePlaces(ws, st)) d.catalogPlaces.insert(d.catalogPlaces.end(), {p.set, p.offset});
    // The exact length plus one spare word; with no scenarios the array still has that one
    // element.
    d.catalogData.assign(recordStart(d, s + 1) + 1, 0.0);
    d.catalogStatus.assign(static_cast<std::size_t>(s) + 1, 0);
    d.rvMean.assign(static_cast<std::size_t>(nr), 0.0);
    d.rvStdDev.assign(static_cast<std::size_t>(nr), 0.0);
    d.rvMin.assign(static_cast<std::size_t>(nr), 1e307);
    d.rvMax.assign(static_cast<std::size_t>(nr), -1e307);
  } catch (const std::bad_alloc&) {
    status = 1;
    return;
  }
  const std::int32_t first = solvedOut(st) + decisionColumns(st);
  // Built after catalogPlaces is filled, since it takes its map from there.
  const Renumbering now(ws, st);
  for (std::int32_t j = 1; j <= s; ++j) {
    std::int32_t sceneStatus = 0, rc = 0;
    loadscenario_(ws, st, j, sceneStatus, rc);
    if (rc != 0) {
      status = rc == 1 ? 1 : rc == 3 ? 3 : 2;
      // Cut back to the scenarios whose records are complete, so that sploadsolcat_ and
      // getspstats_ do not reach the empty ones.
      d.catalogScenarios = j - 1;
      return;
    }
    d.catalogStatus[static_cast<std::size_t>(j - 1)] = sceneStatus;
    putRecord(ws, st, recordStart(d, j));
    const double p = d.scenarioProbability;
    for (std::int32_t k = 0; k < nr; ++k) {
      const double x = doubleAt(ws, st, st.model.vars.value, now(variableOrder(ws, st, first + k + 1)));
      const auto u = static_cast<std::size_t>(k);
      d.rvMean[u] += p * x;
      // Until the loop below runs, rvStdDev holds the weighted sum of squares, not a deviation.
      d.rvStdDev[u] += p * x * x;
      d.rvMin[u] = std::min(d.rvMin[u], x);
      d.rvMax[u] = std::max(d.rvMax[u], x);
    }
  }
  for (std::size_t k = 0; k < d.rvMean.size(); ++k) {
    // Outcomes 10 and 20 with probability 0.5 each give mean 15 and sum of squares 250, so the
    // variance is 250 - 225 = 25 and the result 5. The bound at 0 keeps rounding from passing a
    // tiny negative number to sqrt.
    d.rvStdDev[k] = std::sqrt(std::max(0.0, d.rvStdDev[k] - d.rvMean[k] * d.rvMean[k]));
  }
}

void sploadsolcat_(Workspace& ws, EnvState& st, std::int32_t scene, std::int32_t& sceneStatus,
                   std::int32_t& status) {
  StochasticData& d = st.solver.stoc;
  status = 0;
  if (scene < 1 || scene > d.catalogScenarios) {
    status = 1;
    return;
  }
  if (!sizeRowBlocks(ws, st)) {
    status = 1;
    return;
  }
  compressvars_(ws, st);
  sceneStatus = d.catalogStatus[static_cast<std::size_t>(scene - 1)];
  d.heldScenario = scene;
  std::size_t at = recordStart(d, scene);
  const auto& c = d.catalogData;
  // The stored probability is replaced by the library's answer below, but this read is needed to
  // move past its word to the objective.
  d.scenarioProbability = c[at++];
  st.solver.finalObjective = c[at++];
  double p = 0.0;
  d.scenarioProbability = _FKXGETSCENARIOPROB(model(st), scene - 1, p) == 0 ? p : -1.0;
  // The model may have fewer rows now than when it was catalogued; the surplus slacks and duals
  // are ignored.
  const std::int32_t r = std::min(d.catalogRows, rowCount(st));
  const BlockRef statusOf(ws, st, st.model.vars.status, 2);
  const Renumbering now(ws, st);
  // A variable fixed by data keeps its value.
  for (std::int32_t k = 1; k <= d.catalogVariables; ++k) {
    const std::int32_t j = now(k);
    if (j < 1 || statusOf.getInt(j) >= 4) continue;
    putDouble(ws, st, st.model.vars.value, j, c[at + static_cast<std::size_t>(k - 1)]);
    putDouble(ws, st, st.model.vars.reducedCost, j, c[at + static_cast<std::size_t>(d.catalogVariables + k - 1)]);
  }
  at += 2 * static_cast<std::size_t>(d.catalogVariables);
  for (std::int32_t k = 1; k <= r; ++k) {
    putDouble(ws, st, st.model.rows.slack, k, c[at + static_cast<std::size_t>(k - 1)]);
    // The duals start after catalogRows slacks, not after r, because the record keeps the row
    // count it was written with.
    putDouble(ws, st, st.model.rows.dual, k, c[at + static_cast<std::size_t>(d.catalogRows + k - 1)]);
  }
}

void getspstats_(Workspace& ws, EnvState& st, std::int32_t kind, std::int32_t index, bool,
                 double& mean, double& stddev, double& low, double& high, std::int32_t& status) {
  const StochasticData& d = st.solver.stoc;
  mean = 0.0;
  stddev = 0.0;
  low = 1e307;
  high = -1e307;
  status = 0;
  if (st.solver.highestStage < 0 || d.catalogScenarios < 1) return;
  // The caller gives the variable's present number while the records use the solve's. A variable
  // the catalogue does not hold becomes 0 and fails the range test below.
  if (kind == 1) index = catalogued(ws, st, index);
  const std::int32_t limit = kind == 1 ? d.catalogVariables : d.catalogRows;
  if (index < 1 || index > limit) {
    status = 3;
    return;
  }
  // Variable values follow the two leading words; row slacks follow the v
  // values and the v reduced costs.
  const std::size_t offset = kind == 1 ? 2 + static_cast<std::size_t>(index - 1)
                                       : 2 + 2 * static_cast<std::size_t>(d.catalogVariables) +
                                             static_cast<std::size_t>(index - 1);
  double second = 0.0;
  for (std::int32_t j = 1; j <= d.catalogScenarios; ++j) {
    // The offset is the same in each record. With 3 variables, variable 2 is at word 3 and row 1
    // at word 2 + 6 = 8 from the record's start.
    const std::size_t at = recordStart(d, j);
    const double p = d.catalogData[at];
    const double x = d.catalogData[at + offset];
    mean += p * x;
    second += p * x * x;
    low = std::min(low, x);
    high = std::max(high, x);
  }
  stddev = std::sqrt(std::max(0.0, second - mean * mean));
}

}  // namespace zolma
