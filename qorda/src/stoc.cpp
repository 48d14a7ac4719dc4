// The stochastic-program calls: stages, random variables, distributions and sample
// sizes in; the solve; scenario counts, probabilities, outcomes and solutions out.
#include "stoc.h"

#include <algorithm>
#include <new>

#include "eval.h"
#include "guarded.h"
#include "sdp.h"

using qorda::Model;
using qorda::StocData;
using qorda::StocDist;
using qorda::guarded;

namespace {

// The integer query answers the status and failing-scenario ids and refuses any other. The double
// query answers the remaining ids named here and passes unlisted ones on, first to the table the
// solve left in deInfo, then to stocFigureInfo.
constexpr int kInfoStatus = 13218, kInfoInfeasScenario = 13286;
constexpr int kInfoScenarios = 13221, kInfoObjective = 13201, kInfoInfeas = 13203;
constexpr int kInfoDeRows = 13236, kInfoDeCols = 13234;

// The model behind a handle once loaded, else null with rc set.
Model* loadedModel(KXmodel h, int& rc) {
  // The order of the tests matters: the null test comes first because the loaded flag is read
  // through the handle.
  rc = !h ? QORDA_ERR_BAD_HANDLE : !h->m.loaded ? QORDA_ERR_NO_MODEL : QORDA_OK;
  return rc == QORDA_OK ? &h->m : nullptr;
}

// Scenario j's results, or null with rc set.
const StocData* solvedScenario(KXmodel h, int j, int& rc) {
  // Builds on loadedModel, which leaves rc at QORDA_OK on success, so rc changes here just for an
  // unsolved program or a bad index. The scenario count is the length of scenProb: with 8
  // scenarios, j runs from 0 to 7. Callers index the per-scenario arrays with j unchecked after
  // this.
  Model* m = loadedModel(h, rc);
  if (!m) return nullptr;
  const StocData& d = m->stoc;
  if (!d.solved) rc = QORDA_ERR_NO_SOLUTION;
  else if (j < 0 || j >= static_cast<int>(d.scenProb.size())) rc = QORDA_ERR_BAD_INDEX;
  return rc == QORDA_OK ? &d : nullptr;
}

// A null out means the caller does not want this array and counts as success, even when v is
// empty. With a buffer given, an empty v means that the scenario has no such values, and the
// buffer is left untouched. The caller must provide room for v.size() entries.
int copyOut(const std::vector<double>& v, double* out) {
  if (!out) return QORDA_OK;
  if (v.empty()) return QORDA_ERR_NO_SOLUTION;
  std::copy(v.begin(), v.end(), out);
  return QORDA_OK;
}

}  // namespace

extern "C" {

int KXsetNumStages(KXmodel h, int stages) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (stages < 1) return QORDA_ERR_BAD_ARGUMENT;
  // Replaces the whole stochastic record, so stages, parameters, distributions, sample sizes and
  // results set earlier are dropped. This call therefore has to come before the other loading
  // calls, whose range checks read the stage count set here.
  m->stoc = StocData{};
  m->stoc.stages = stages;
  return QORDA_OK;
}

int KXloadVariableStages(KXmodel h, const int* stages) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (!stages) return QORDA_ERR_BAD_ARGUMENT;
  // The whole array is checked before anything is stored, so a refused call leaves the earlier
  // stages in place. With 3 stages, the values -1, 0, 1 and 2 pass.
  for (int c = 0; c < m->nVars; ++c)
    if (stages[c] >= m->stoc.stages || stages[c] < -1) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] {
    m->stoc.varStage.assign(stages, stages + m->nVars);
    return QORDA_OK;
  });
}

int KXloadConstraintStages(KXmodel h, const int* stages) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (!stages) return QORDA_ERR_BAD_ARGUMENT;
  // Same range as for the variables, one entry per constraint, and again checked in full before
  // the assignment.
  for (int i = 0; i < m->nCons; ++i)
    if (stages[i] >= m->stoc.stages || stages[i] < -1) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] {
    m->stoc.conStage.assign(stages, stages + m->nCons);
    return QORDA_OK;
  });
}

// Counts the codes up to the terminator -1 and hands them to the counted form. Since -1 ends the
// list, it cannot be used here as the code of stage 0; the counted call accepts it.
int KXloadStocParData(KXmodel h, const int* codes, const double* values) {
  if (!codes) return QORDA_ERR_BAD_ARGUMENT;
  int n = 0;
  while (codes[n] != -1) ++n;
  return KXloadStocParDataN(h, n, codes, values);
}

int KXloadStocParDataN(KXmodel h, int n, const int* codes, const double* values) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (n < 0 || (n > 0 && !codes)) return QORDA_ERR_BAD_ARGUMENT;
  StocData& d = m->stoc;
  return guarded([&] {
    d.paramStage.clear();
    d.paramValue.clear();
    for (int k = 0; k < n; ++k) {
      // Stage s is written as code -(s + 1): -1 gives stage 0, -3 gives stage 2. A code of 0 or
      // above gives a negative s and is refused.
      const int s = -codes[k] - 1;
      if (s < 0 || s >= d.stages) return QORDA_ERR_BAD_ARGUMENT;
      d.paramStage.push_back(s);
      // Without a values array, every parameter starts at 0.
      d.paramValue.push_back(values ? values[k] : 0.0);
    }
    return QORDA_OK;
  });
}

int KXaddContinuousIndep(KXmodel h, int param, int distribution, int nParams,
                         const double* params) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  StocData& d = m->stoc;
  // The parameter must already be loaded by KXloadStocParData or its counted form, because the
  // distribution takes its stage from that parameter.
  if (param < 0 || param >= static_cast<int>(d.paramStage.size())) return QORDA_ERR_BAD_INDEX;
  if (!qorda::knownDistribution(distribution) || nParams < 0 || nParams > 3 ||
      (nParams > 0 && !params))
    return QORDA_ERR_BAD_ARGUMENT;
  StocDist x;
  x.discrete = false;
  x.stage = d.paramStage[static_cast<std::size_t>(param)];
  x.param = param;
  x.code = distribution;
  std::copy(params, params + nParams, x.args.begin());
  return guarded([&] {
    d.dists.push_back(x);
    return QORDA_OK;
  });
}

// Adds one discrete distribution whose outcomes are blocks of parameter values. Block k covers
// entries starts[k] up to but not including starts[k + 1] of params and values, so starts needs
// blocks + 1 entries: starts {0, 2, 5} gives block 0 entries 0 and 1, block 1 entries 2 to 4. The
// distribution is built in a local and appended after the last block passes, so a refused block
// adds nothing to the model.
int KXaddDiscreteBlocks(KXmodel h, int stage, int blocks, const double* probs, const int* starts,
                        const int* params, const double* values) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  StocData& d = m->stoc;
  if (stage < 0 || stage >= d.stages || blocks < 1 || !probs || !starts || !params || !values)
    return QORDA_ERR_BAD_ARGUMENT;
  StocDist x;
  x.stage = stage;
  return guarded([&] {
    for (int k = 0; k < blocks; ++k) {
      if (starts[k] < 0 || starts[k + 1] < starts[k] || probs[k] < 0) return QORDA_ERR_BAD_ARGUMENT;
      x.prob.push_back(probs[k]);
      x.params.emplace_back(params + starts[k], params + starts[k + 1]);
      x.values.emplace_back(values + starts[k], values + starts[k + 1]);
      for (int p : x.params.back())
        if (p < 0 || p >= static_cast<int>(d.paramStage.size())) return QORDA_ERR_BAD_INDEX;
    }
    d.dists.push_back(std::move(x));
    return QORDA_OK;
  });
}

int KXloadSampleSizes(KXmodel h, const int* sizes) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (!sizes) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] {
    // Reads one size per stage, so the array must hold as many entries as the stage count.
    std::vector<int> given(sizes, sizes + m->stoc.stages);
    // The test reads the sizes from the model, so the new ones are swapped in first; given then
    // holds the old ones, and the second swap puts them back on refusal.
    std::swap(m->stoc.sampleSizes, given);
    // A sample of one point stands for a whole distribution: no meaningful sample.
    if (int stage = 0; qorda::sampledBelowTwo(*m, stage)) {
      std::swap(m->stoc.sampleSizes, given);
      return static_cast<int>(QORDA_ERR_SAMPLE_TOO_SMALL);
    }
    return static_cast<int>(QORDA_OK);
  });
}

int KXsolveSP(KXmodel h, int* status) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  int s = QORDA_STATUS_UNKNOWN2;
  // This refusal returns before the status is written, so the caller's status keeps its old value;
  // past this point it is written even when the solve returns an error.
  if (qorda::mentionsPosd(*m)) return QORDA_ERR_POSD_STOC;
  rc = guarded([&] { return qorda::solveStochastic(*m, s); });
  if (status) *status = s;
  return rc;
}

int KXgetStocIInfo(KXmodel h, int id, int, int* value) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (!value) return QORDA_ERR_BAD_ARGUMENT;
  // Before a solve the status query still succeeds and reports the model as loaded.
  if (id == kInfoStatus) *value = m->stoc.solved ? m->stoc.status : QORDA_STATUS_LOADED;
  else if (id == kInfoInfeasScenario) {
    if (!m->stoc.solved || m->stoc.failingScenario == qorda::kScenarioUnknown) return QORDA_ERR_NO_SOLUTION;
    *value = m->stoc.failingScenario;
  }
  else return QORDA_ERR_UNKNOWN_INFO;
  return QORDA_OK;
}

int KXgetStocDInfo(KXmodel h, int id, int, double* value) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (!value) return QORDA_ERR_BAD_ARGUMENT;
  const StocData& d = m->stoc;
  if (id == kInfoScenarios) {
    // The scenario count is answered before the solved test below: until a solve it is the planned
    // count, afterwards the number of scenarios the solve kept.
    if (d.stages < 1) return QORDA_ERR_UNKNOWN_INFO;
    *value = static_cast<double>(d.solved ? static_cast<std::int64_t>(d.scenProb.size())
                                          : qorda::plannedScenarioCount(*m));
    return QORDA_OK;
  }
  if (!d.solved) return QORDA_ERR_NO_SOLUTION;
  switch (id) {
    case kInfoObjective: *value = d.objective; break;
    case kInfoInfeas: *value = d.infeas; break;
    case kInfoDeRows: *value = d.deRows; break;
    case kInfoDeCols: *value = d.deCols; break;
    default: {
      const auto it = d.deInfo.find(id);
      if (it == d.deInfo.end()) return qorda::stocFigureInfo(*m, id, *value);
      *value = it->second;
    }
  }
  return QORDA_OK;
}

int KXgetVariableStages(KXmodel h, int* stages) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (m->stoc.stages < 1) return QORDA_ERR_NO_MODEL;
  return guarded([&] {
    std::vector<int> vs, rs;
    // One call settles both lists together; this getter hands out the variables' list and discards
    // the constraints'.
    qorda::settleStages(*m, vs, rs);
    if (stages) std::copy(vs.begin(), vs.end(), stages);
    return QORDA_OK;
  });
}

int KXgetConstraintStages(KXmodel h, int* stages) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  if (!m) return rc;
  if (m->stoc.stages < 1) return QORDA_ERR_NO_MODEL;
  return guarded([&] {
    std::vector<int> vs, rs;
    qorda::settleStages(*m, vs, rs);
    if (stages) std::copy(rs.begin(), rs.end(), stages);
    return QORDA_OK;
  });
}

int KXgetStocParOutcomes(KXmodel h, int j, double* values, double* probability) {
  int rc = QORDA_OK;
  const StocData* d = solvedScenario(h, j, rc);
  if (!d) return rc;
  if (values) std::copy(d->scenParam[j].begin(), d->scenParam[j].end(), values);
  if (probability) *probability = d->scenProb[j];
  return QORDA_OK;
}

int KXgetScenarioProb(KXmodel h, int j, double* probability) {
  return KXgetStocParOutcomes(h, j, nullptr, probability);
}

int KXgetScenarioPrimalSolution(KXmodel h, int j, double* x, double* slacks) {
  int rc = QORDA_OK;
  const StocData* d = solvedScenario(h, j, rc);
  if (!d) return rc;
  // The two arrays are copied in turn, so x may already be filled when the slacks return an error.
  if ((rc = copyOut(d->scenX[j], x)) != QORDA_OK) return rc;
  return copyOut(d->scenSlack[j], slacks);
}

int KXgetScenarioDualSolution(KXmodel h, int j, double* y) {
  int rc = QORDA_OK;
  const StocData* d = solvedScenario(h, j, rc);
  return d ? copyOut(d->scenY[j], y) : rc;
}

int KXgetScenarioReducedCost(KXmodel h, int j, double* dj) {
  int rc = QORDA_OK;
  const StocData* d = solvedScenario(h, j, rc);
  return d ? copyOut(d->scenD[j], dj) : rc;
}

}  // extern "C"

namespace {

// A new model beside h's, filled by build, or null with *errorCode set.
template <class F>
KXmodel derivedModel(KXmodel h, int* errorCode, F&& build) {
  int rc = QORDA_OK;
  Model* m = loadedModel(h, rc);
  KXmodel out = nullptr;
  // Stages are required before a model is created, so this refusal has nothing to clean up.
  if (m && m->stoc.stages < 1) rc = QORDA_ERR_STOC_DATA;
  if (rc == QORDA_OK) out = KXcreateModel(reinterpret_cast<KXenv>(m->env), &rc);
  if (out) {
    try {
      rc = build(*m, out->m);
    } catch (const std::bad_alloc&) {
      rc = QORDA_ERR_NO_MEMORY;
    }
    // A build that fails or runs out of memory leaves a partly filled model, which is deleted here
    // so that the caller gets null and the error code. On success the caller owns the new model.
    if (rc != QORDA_OK) KXdeleteModel(&out);
  }
  if (errorCode) *errorCode = rc;
  return rc == QORDA_OK ? out : nullptr;
}

}  // namespace

extern "C" {

KXmodel KXgetDeteqModel(KXmodel h, int variant, int* errorCode) {
  if (variant != 1 && variant != 2) {
    if (errorCode) *errorCode = QORDA_ERR_BAD_ARGUMENT;
    return nullptr;
  }
  return derivedModel(h, errorCode, [](const Model& m, Model& target) {
    if (qorda::mentionsPosd(m)) return static_cast<int>(QORDA_ERR_POSD_STOC);
    return qorda::deterministicEquivalentModel(m, target);
  });
}

KXmodel KXgetDeteqModelPtr(KXmodel h, int variant, int* errorCode) {
  KXmodel out = KXgetDeteqModel(h, variant, errorCode);
  // The equivalent of the solve: it answers for the solve's status and proven bound.
  if (out && h->m.stoc.solved) {
    out->m.sol.mipStatus = h->m.stoc.status;
    out->m.sol.mipBound = h->m.stoc.bound;
  }
  return out;
}

KXmodel KXgetScenarioModel(KXmodel h, int scenario, int* errorCode) {
  return derivedModel(h, errorCode, [scenario](const Model& m, Model& target) {
    return qorda::scenarioModel(m, scenario, target);
  });
}

}  // extern "C"
