// The stochastic data of a generated model handed to the solver library: the
// stages of columns and rows, the random variables, their distributions (outcome
// tables, attribute tables, parametric distributions), their correlations and the
// sample sizes, and the stages the library settled, read back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "executor/gen_stoc.h"
#include "core/messages.h"
#include "generator/generate_load.h"
#include "generator/row_extras.h"
#include "generator/scalar_rows.h"
#include "generator/stoc_chance_load.h"
#include "solverapi/qapicov.h"
#include "generator/stoc_checks.h"
#include "generator/stoc_listings.h"
#include "core/stoc_stages.h"

namespace zolma {

namespace {

// The solver library's code of each parametric kind 2..27 (entry kind - 2).
constexpr int kDistributionCodes[] = {811, 816, 815, 701, 706, 803, 804, 805, 705,
                                      708, 814, 704, 707, 801, 802, 806, 807, 808,
                                      809, 810, 812, 813, 817, 818, 819, 820};
// Parallel to kDistributionCodes, one entry per kind under the same kind - 2 index, so a new kind
// needs an entry at the same place in both. Kind 4, for example, takes index 2: code 815 with 3
// parameters.
constexpr int kParameterCounts[] = {2, 2, 3, 2, 1, 1, 1, 2, 1, 3, 1, 2, 1,
                                    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1};
// Singled out by loadRandomVariables, which answers this code with message 334 instead of the
// general library failure.
constexpr int kNoRecourseCode = 2376;
constexpr int kSampleTooSmall = 2371;  // a sampled stage with fewer than 2 points

// Returns kFalse so that a caller can report and leave in one return statement.
int fail(Workspace& ws, EnvState& st, int message) {
  errmsh_(&ws, st, message);
  return kFalse;
}

// The code and the call's name are stored before message 191 is issued.
int libraryFailure(Workspace& ws, EnvState& st, std::string_view call, int code) {
  st.err.i[0] = code;
  setLibraryCall(st, call);
  return fail(ws, st, 191);
}

// The solver's view of the model: decision columns, random variables, rows.
struct Layout {
  // Variable positions run in this order: solved-out variables, decision columns, random
  // variables. columns counts the random variables too, so the decision columns number columns -
  // random.
  std::int32_t solvedOut = 0, columns = 0, random = 0, dummy = 0;
  std::vector<std::int32_t> rowOfConstraint;  // per solver constraint, 0 the dummy row
};

// Positions 1 to solvedOut are passed over and the objective row is left out. With solvedOut 2,
// six rows, the objective at position 4 and a dummy row, rowOfConstraint becomes 0 followed by the
// rows at positions 3, 5 and 6. The stage arrays follow this same order.
Layout layoutOf(Workspace& ws, EnvState& st) {
  Layout l;
  l.solvedOut = st.gen.solvedOutCount;
  l.columns = st.gen.scalar.columnCount;
  l.random = st.gen.randomVariableCount;
  l.dummy = st.gen.scalar.dummyRowFlag;
  if (l.dummy) l.rowOfConstraint.push_back(0);
  for (std::int32_t p = l.solvedOut + 1; p <= st.model.rowCount; ++p) {
    const std::int32_t row = rowAt(ws, st, p);
    if (row != st.gen.objectiveRow) l.rowOfConstraint.push_back(row);
  }
  return l;
}

// The 0-based random-variable index of variable v, -1 when it is none.
std::int32_t randomIndex(Workspace& ws, EnvState& st, const Layout& l, std::int32_t v) {
  // The random variables are the last l.random columns. With 3 solved out, 10 columns and 4
  // random, first is 9, so positions 10 to 13 give 0 to 3 and every other position gives -1.
  const std::int32_t p = variablePositionOf(ws, st, v);
  const std::int32_t first = l.solvedOut + l.columns - l.random;
  if (p <= first || p > l.solvedOut + l.columns) return -1;
  return p - first - 1;
}

// The inverse of randomIndex for i from 0 to l.random - 1.
std::int32_t randomVariableAt(Workspace& ws, EnvState& st, const Layout& l, std::int32_t i) {
  return variableAt(ws, st, l.solvedOut + l.columns - l.random + 1 + i);
}

int loadStages(Workspace& ws, EnvState& st, const Layout& l) {
  void* const& model = st.solver.handles.model;
  // Stages count from 0, so highestStage 2 means three stages.
  if (int rc = _FKXSETNUMSTAGES(model, st.solver.highestStage + 1); rc != 0)
    return libraryFailure(ws, st, "KXsetNumStages", rc);
  const BlockRef vs(ws, st, st.model.vars.stage, 2), rs(ws, st, st.model.rows.stage, 2);
  std::vector<int> stages;
  // Only decision columns go here; the random variables get their stages in loadRandomVariables.
  for (std::int32_t j = 1; j <= l.columns - l.random; ++j) {
    const std::int32_t s = vs.getInt(variableAt(ws, st, l.solvedOut + j));
    // -1 stands for a column without a given stage, whether it is unmarked or holds a negative
    // value.
    stages.push_back(s == kUnsetMark || s < 0 ? -1 : s);
  }
  // The dummy column comes after the decision columns, and readStages makes room for it in the
  // same place.
  for (std::int32_t k = 0; k < l.dummy; ++k) stages.push_back(-1);
  // The closing element cannot be -1, which already occurs among the stages.
  stages.push_back(-2147483640);
  if (int rc = _FKXLOADVARIABLESTAGES(model, stages.data()); rc != 0)
    return libraryFailure(ws, st, "KXloadVariableStages", rc);
  stages.clear();
  for (std::int32_t row : l.rowOfConstraint) {
    // The dummy row has number 0 and no stage entry of its own, so it must not be looked up in the
    // block.
    const std::int32_t s = row > 0 ? rs.getInt(row) : kUnsetMark;
    stages.push_back(s == kUnsetMark ? -1 : s);
  }
  // The posdCount constraints come after the rows and carry no stage; readStages sizes its buffer
  // to match.
  stages.resize(stages.size() + static_cast<std::size_t>(st.comp.posdCount), -1);
  stages.push_back(-2147483640);
  if (int rc = _FKXLOADCONSTRAINTSTAGES(model, stages.data()); rc != 0)
    return libraryFailure(ws, st, "KXloadConstraintStages", rc);
  return kTrue;
}

int loadRandomVariables(Workspace& ws, EnvState& st, const Layout& l) {
  const BlockRef vs(ws, st, st.model.vars.stage, 2), value(ws, st, st.model.vars.value, 6);
  std::vector<int> codes;
  std::vector<double> values;
  for (std::int32_t i = 0; i < l.random; ++i) {
    const std::int32_t v = randomVariableAt(ws, st, l, i);
    // The code goes over as stored, in the negative form that stageOf decodes.
    codes.push_back(vs.getInt(v));
    const double x = value.getDouble(v);
    // Values of magnitude 1e300 or more are replaced by 0, and so is a NaN, because the comparison
    // is then false.
    values.push_back(std::fabs(x) < 1e300 ? x : 0.0);
  }
  codes.push_back(-1);
  values.push_back(0.0);
  const int rc = _FKXLOADSTOCPARDATAN(st.solver.handles.model, l.random, codes.data(), values.data());
  if (rc == kNoRecourseCode) {
    st.err.i[0] = -1;
    return fail(ws, st, 334);
  }
  return rc == 0 ? kTrue : libraryFailure(ws, st, "KXloadStocParData", rc);
}

// The stages the library settled, back into the stage blocks.
int readStages(Workspace& ws, EnvState& st, const Layout& l) {
  void* const& model = st.solver.handles.model;
  // One element more than the columns, as in the array that loadStages sends.
  std::vector<int> vstages(static_cast<std::size_t>(l.columns - l.random + l.dummy) + 1, -1);
  if (int rc = _FKXGETVARIABLESTAGES(model, vstages.data()); rc != 0)
    return libraryFailure(ws, st, "KXgetVariableStages", rc);
  std::vector<int> rstages(l.rowOfConstraint.size() + static_cast<std::size_t>(st.comp.posdCount) + 1, -1);
  if (int rc = _FKXGETCONSTRAINTSTAGES(model, rstages.data()); rc != 0)
    return libraryFailure(ws, st, "KXgetConstraintStages", rc);
  const BlockRef vs(ws, st, st.model.vars.stage, 2), rs(ws, st, st.model.rows.stage, 2);
  const BlockRef vdecl(ws, st, st.model.vars.stage3, 2);
  // The random variables are left alone here, so their negative codes are still in the block when
  // stageOf reads them for the distributions.
  for (std::int32_t j = 1; j <= l.columns - l.random; ++j) {
    const std::int32_t v = variableAt(ws, st, l.solvedOut + j);
    // The flag records whether the user's model had a stage for v. It must be taken before the
    // next line overwrites that stage with the settled one.
    vdecl.putInt(v, vs.getInt(v) != kUnsetMark ? 1 : 0);
    vs.putInt(v, vstages[static_cast<std::size_t>(j - 1)]);
  }
  const BlockRef rdecl(ws, st, st.model.rows.stage2, 2);
  for (std::size_t k = 0; k < l.rowOfConstraint.size(); ++k) {
    const std::int32_t row = l.rowOfConstraint[k];
    // The dummy row has no place in the stage blocks.
    if (row < 1) continue;
    rdecl.putInt(row, rs.getInt(row) != kUnsetMark ? 1 : 0);
    rs.putInt(row, rstages[k]);
  }
  // The objective row is not in rowOfConstraint, so the library returns no stage for it; it is put
  // in the highest stage.
  if (st.gen.objectiveRow > 0) {
    rdecl.putInt(st.gen.objectiveRow, rs.getInt(st.gen.objectiveRow) != kUnsetMark ? 1 : 0);
    rs.putInt(st.gen.objectiveRow, st.solver.highestStage);
  }
  // Every stage after the first holds a constraint.
  std::vector<char> used(static_cast<std::size_t>(st.solver.highestStage) + 1, 0);
  // The dummy row, the posdCount constraints and the objective row do not count as filling a
  // stage.
  for (std::size_t k = 0; k < l.rowOfConstraint.size(); ++k) {
    if (l.rowOfConstraint[k] > 0 && rstages[k] >= 0 && rstages[k] <= st.solver.highestStage)
      used[static_cast<std::size_t>(rstages[k])] = 1;
  }
  // Stage 0 may be empty. The lowest empty stage after it goes into message 322.
  for (std::int32_t s = 1; s <= st.solver.highestStage; ++s) {
    if (!used[static_cast<std::size_t>(s)]) {
      st.err.i[0] = s;
      return fail(ws, st, 322);
    }
  }
  return kTrue;
}

// One discrete distribution: outcome blocks of (probability, indices, values).
struct Blocks {
  std::vector<double> prob, values;
  // starts always has one element more than prob, and its last element is the end of the open
  // block. Block 1 with indices 0 and 1, then block 2 with index 0, gives starts 0, 2, 3 and index
  // 0, 1, 0.
  std::vector<int> starts{0}, index;
  // Opens a block; the set calls that follow belong to it until the next add.
  void add(double p) {
    prob.push_back(p);
    starts.push_back(static_cast<int>(index.size()));
  }
  void set(int i, double v) {
    // randomIndex gives -1 for a variable that is not random, and such a value is dropped from the
    // block.
    if (i < 0) return;
    index.push_back(i);
    values.push_back(v);
    // Moves the end of the open block, keeping starts valid after each value.
    starts.back() = static_cast<int>(index.size());
  }
};

int addBlocks(Workspace& ws, EnvState& st, const Blocks& b, int stage) {
  // A table without outcomes, or with no value for a random variable, counts as success and sends
  // nothing.
  if (b.prob.empty() || b.index.empty()) return kTrue;
  const int rc = _FKXADDDISCRETEBLOCKS(st.solver.handles.model, stage, static_cast<int>(b.prob.size()),
                                       b.prob.data(), b.starts.data(), b.index.data(), b.values.data());
  return rc == 0 ? kTrue : libraryFailure(ws, st, "KXaddDiscreteBlocks", rc);
}

// Random variables hold stage s as -(s + 1): -1 decodes to stage 0 and -3 to stage 2. Valid only
// for random variables.
int stageOf(Workspace& ws, EnvState& st, std::int32_t v) {
  return -BlockRef(ws, st, st.model.vars.stage, 2).getInt(v) - 1;
}

int outcomeTable(Workspace& ws, EnvState& st, const Layout& l, const double* rec,
                 const std::int32_t* entry) {
  // rec[1] is the number of values per outcome and rec[2] the number of outcomes; entry[1] is the
  // number of bound variables, which start at entry[2].
  const auto r = static_cast<std::int32_t>(rec[1]), m = static_cast<std::int32_t>(rec[2]);
  if (entry[1] < 1) return kTrue;
  Blocks b;
  for (std::int32_t k = 0; k < m; ++k) {
    // Outcomes start at rec[4], each with its probability and then r values. With r = 2 the second
    // outcome has its probability in rec[7] and its values in rec[8] and rec[9].
    const double* o = rec + 4 + static_cast<std::ptrdiff_t>(k) * (r + 1);
    b.add(o[0]);
    for (std::int32_t j = 0; j < r && j < entry[1]; ++j) b.set(randomIndex(ws, st, l, entry[2 + j]), o[1 + j]);
  }
  // The whole table goes to the stage of its first bound variable.
  return addBlocks(ws, st, b, stageOf(ws, st, entry[2]));
}

// An attribute table: one outcome per member of the outcome set (one random
// variable), or per first member of a two-dimensional outcome set (a random
// variable per second member). Without probabilities the outcomes are equally likely.
int attributeTable(Workspace& ws, EnvState& st, const Layout& l, const double* rec,
                   std::int32_t bound) {
  const auto outcomes = static_cast<std::int32_t>(rec[1]), prob = static_cast<std::int32_t>(rec[2]);
  const BlockRef value(ws, st, st.model.vars.value, 6);
  const std::int32_t cells = attributeMembers(ws, st, outcomes);
  // A positive bound is a set of random variables; otherwise -bound is the one variable itself.
  const std::int32_t width = bound > 0 ? attributeMembers(ws, st, bound) : 1;
  // The cells must fill whole outcomes: 6 cells of width 2 make 3 outcomes, 7 cells end in message
  // 183. The width test comes first and also prevents a division by zero.
  if (width < 1 || cells % width != 0) return fail(ws, st, 183);
  const std::int32_t m = cells / width;
  Blocks b;
  for (std::int32_t k = 1; k <= m; ++k) {
    b.add(prob > 0 ? value.getDouble(attributeElement(ws, st, prob, k)) : 1.0 / m);
    for (std::int32_t j = 1; j <= width; ++j) {
      const std::int32_t v = bound > 0 ? attributeElement(ws, st, bound, j) : -bound;
      // Cells lie outcome by outcome: with width 2, outcome 2 takes cells 3 and 4.
      b.set(randomIndex(ws, st, l, v), value.getDouble(attributeElement(ws, st, outcomes, (k - 1) * width + j)));
    }
  }
  const std::int32_t first = bound > 0 ? attributeElement(ws, st, bound, 1) : -bound;
  return addBlocks(ws, st, b, stageOf(ws, st, first));
}

int loadDistributions(Workspace& ws, EnvState& st, const Layout& l) {
  const StochasticData& d = st.solver.stoc;
  for (std::size_t k = 0; k < d.bindStart.size(); ++k) {
    // Both start tables hold 1-based offsets. entry[0] is the 1-based number of the distribution,
    // so several bindings can share one parameter record.
    const std::int32_t* entry = &d.bindData[static_cast<std::size_t>(d.bindStart[k] - 1)];
    const double* rec = &d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(entry[0] - 1)] - 1)];
    const auto kind = static_cast<int>(rec[0]);
    int ok = kTrue;
    if (kind == 1) {
      ok = outcomeTable(ws, st, l, rec, entry);
    } else if (kind == 0) {
      ok = attributeTable(ws, st, l, rec, entry[1]);
    } else if (kind >= 2 && kind <= 27) {
      // A parametric distribution binds the single variable in entry[1], and its parameters follow
      // the kind in rec[1] onwards.
      const std::int32_t i = randomIndex(ws, st, l, entry[1]);
      if (i < 0) continue;
      const int rc = _FKXADDCONTINUOUSINDEP(st.solver.handles.model, i, kDistributionCodes[kind - 2],
                                            kParameterCounts[kind - 2], rec + 1);
      if (rc != 0) ok = libraryFailure(ws, st, "KXaddContinuousIndep", rc);
    }
    if (!ok) return kFalse;
  }
  return kTrue;
}

// The correlation pairs as pairs of random-variable indexes; any refusal is the one
// message about the matrix.
int loadCorrelations(Workspace& ws, EnvState& st, const Layout& l) {
  const StochasticData& d = st.solver.stoc;
  if (d.correlations.size() < 3) return kTrue;
  std::vector<int> first, second, named;
  std::vector<double> values;
  // The data are triples: two variables and their correlation.
  for (std::size_t k = 0; k + 2 < d.correlations.size(); k += 3) {
    const std::int32_t a = randomIndex(ws, st, l, static_cast<std::int32_t>(d.correlations[k]));
    const std::int32_t b = randomIndex(ws, st, l, static_cast<std::int32_t>(d.correlations[k + 1]));
    if (a < 0 || b < 0) return fail(ws, st, 310);
    first.push_back(a);
    second.push_back(b);
    values.push_back(d.correlations[k + 2]);
    named.insert(named.end(), {a, b});
  }
  std::sort(named.begin(), named.end());
  // The dimension is the number of distinct variables named. Pairs (0,1) and (0,2) sort to 0, 0,
  // 1, 2 and give 3. The sort is needed because unique only drops adjacent duplicates.
  const auto dimension = static_cast<int>(std::unique(named.begin(), named.end()) - named.begin());
  const int rc = _FKXLOADCORRELATIONMATRIX(st.solver.handles.model, dimension, d.correlationType,
                                           static_cast<int>(values.size()), first.data(),
                                           second.data(), values.data());
  return rc == 0 ? kTrue : fail(ws, st, 310);
}

int loadSampleSizes(Workspace& ws, EnvState& st) {
  std::vector<int> sizes;
  for (std::int32_t s = 0; s <= st.solver.highestStage; ++s) {
    // sampleSize must reach up to highestStage. A stage with no size of at least 1 takes the
    // SPSMSZ parameter.
    const std::int32_t given = st.solver.stoc.sampleSize[static_cast<std::size_t>(s)];
    sizes.push_back(given >= 1 ? given : st.params.spsmsz);
  }
  sizes.push_back(-1);
  const int rc = _FKXLOADSAMPLESIZES(st.solver.handles.model, sizes.data());
  // A sampled stage with a sample of one point: no meaningful sample.
  if (rc == kSampleTooSmall) return fail(ws, st, 326);
  return rc == 0 ? kTrue : libraryFailure(ws, st, "KXloadSampleSizes", rc);
}

}  // namespace

// Each step returns kFalse at the first failure, leaving what was already loaded in the solver
// model. The stages must be loaded before readStages asks for them back.
int loadstochasticdata_(Workspace& ws, EnvState& st) {
  // A model with chance sets but no stage is a one-stage model.
  const bool chance = st.model.chanceSetNames.nameCount > 0;
  if (chance) {
    std::int32_t status = 0;
    // Done only when no stage was given, so stages already set by the user are kept.
    if (st.solver.highestStage < 0) setthestage_(ws, st, 0, status);
    if (status != 0 || !sortchancerows_(ws, st)) return fail(ws, st, 0);
  }
  if (st.model.vars.stage < 1) return fail(ws, st, 0);
  if (st.core.traceLevel >= 1) shospdata_(ws, st);
  if (chance) chanceonestage_(ws, st);
  if (st.params.sperrc >= 1) {
    std::int32_t status = 0;
    sperrcheck_(ws, st, status);
    if (status != 0) return kFalse;
  }
  // The layout is taken after the chance rows are sorted, and all later steps share it, so the row
  // order must not change from here on.
  const Layout l = layoutOf(ws, st);
  if (!loadStages(ws, st, l) || !loadRandomVariables(ws, st, l)) return kFalse;
  if (!readStages(ws, st, l)) return kFalse;
  // Listed a second time because readStages has replaced the stages by the settled ones.
  if (st.core.traceLevel >= 1) shospdata_(ws, st);
  if (!loadDistributions(ws, st, l)) return kFalse;
  if (!loadCorrelations(ws, st, l)) return kFalse;
  // Uses the layout's row order to relate rows to solver constraints.
  if (chance && !loadchancesets_(ws, st, l.rowOfConstraint)) return kFalse;
  return loadSampleSizes(ws, st);
}

}  // namespace zolma
