// The figures beside a stochastic program's recourse optimum: the wait-and-see objective
// (every scenario solved alone, weighted by its probability), the expected value of
// perfect information, and for two-stage programs the expected result of the mean-value
// policy (stage 0 fixed at the optimum of the model with every random variable at its
// mean, each scenario then solved alone) with the value of the stochastic solution.
// A figure is kept only when every solve behind it ended proved optimal.
#include <cmath>
#include <cstdint>

#include "coin_glue.h"
#include "stoc.h"

namespace qorda {

namespace {

constexpr int kParFigures = 6609;  // compute the figures (1) or not (0)
constexpr int kInfoWaitAndSee = 13202, kInfoPerfectInfo = 13288;
constexpr int kInfoMeanPolicy = 13289, kInfoStochasticSolution = 13287;

// Every stage-0 column of `out` fixed at its value in x (integer columns rounded).
void fixStageZero(const Model& m, const std::vector<double>& x, Model& out) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(m.nVars); ++k) {
    if (m.stoc.varStage[k] != 0) continue;
    out.lower[k] = out.upper[k] = isIntegerType(m.varType[k]) ? std::round(x[k]) : x[k];
  }
}

// The core's columns and rows with the random variables at `values`, as a model of its
// own; stage-0 columns are fixed at `fixed` when it is given.
int valuedModel(const Model& m, const std::vector<double>& values, const std::vector<double>* fixed,
                Model& out) {
  out.env = m.env;
  out.params = m.params;
  out.nVars = m.nVars;
  out.varType = m.varType;
  out.lower = m.lower;
  out.upper = m.upper;
  out.start.assign(static_cast<std::size_t>(m.nVars), 0.0);
  out.startSet.assign(static_cast<std::size_t>(m.nVars), 0);
  if (fixed) fixStageZero(m, *fixed, out);
  std::vector<double> numbers = m.numbers;
  numbers.insert(numbers.end(), values.begin(), values.end());
  for (int i = -1; i < m.nCons; ++i) {
    RowParts p;
    if (int rc = rowWithValues(m, i, numbers, p); rc != QORDA_OK) return rc;
    if (!p.linear()) return QORDA_ERR_NOT_SUPPORTED;
    if (i < 0) {
      out.objective = std::move(p);
    } else {
      out.rows.push_back(std::move(p));
      out.rowType.push_back(m.rowType[static_cast<std::size_t>(i)]);
    }
  }
  out.nCons = m.nCons;
  out.objSense = m.objSense;
  out.loaded = true;
  return QORDA_OK;
}

// Solves a valued model; true with its optimum (and columns) only when proved optimal.
bool provedOptimum(Model& one, double& objective, std::vector<double>* x) {
  if (checkSolverNumbers(one) != QORDA_OK) return false;
  const bool integer = integerCount(one) > 0;
  int status = QORDA_STATUS_UNKNOWN2;
  const int rc = integer ? solveMip(one, status) : solveLp(one, QORDA_METHOD_AUTO, status);
  if (rc != QORDA_OK || (status != QORDA_STATUS_OPTIMAL && status != QORDA_STATUS_BASIC_OPT))
    return false;
  objective = integer ? one.sol.mipObjective : one.sol.lpObjective;
  if (x) *x = integer ? one.sol.mx : one.sol.x;
  return true;
}

// The probability-weighted sum of every scenario's optimum (stage 0 fixed at `fixed`
// when given); false when a solve is not proved or the callback asks to stop.
bool expectedOptimum(Model& m, const std::vector<double>* fixed, double& sum) {
  const StocData& d = m.stoc;
  SolveRun run{&m, QORDA_LOC_DUAL};
  sum = 0.0;
  for (std::size_t j = 0; j < d.scenProb.size(); ++j) {
    Model one;
    double value = 0.0;
    if (valuedModel(m, d.scenParam[j], fixed, one) != QORDA_OK || !provedOptimum(one, value, nullptr))
      return false;
    sum += d.scenProb[j] * value;
    if (run.tick()) return false;
  }
  return true;
}

// Every random variable at its probability-weighted mean over the scenarios.
std::vector<double> meanValues(const StocData& d) {
  std::vector<double> mean(d.paramValue.size(), 0.0);
  double total = 0.0;
  for (std::size_t j = 0; j < d.scenProb.size(); ++j) {
    total += d.scenProb[j];
    for (std::size_t k = 0; k < mean.size() && k < d.scenParam[j].size(); ++k)
      mean[k] += d.scenProb[j] * d.scenParam[j][k];
  }
  if (total > 0.0)
    for (double& v : mean) v /= total;
  return mean;
}

// The mean-value policy: stage 0 from the model at the means, then every scenario.
bool meanPolicy(Model& m, double& value) {
  Model mean;
  double objective = 0.0;
  std::vector<double> x;
  if (valuedModel(m, meanValues(m.stoc), nullptr, mean) != QORDA_OK ||
      !provedOptimum(mean, objective, &x) || x.size() != static_cast<std::size_t>(m.nVars))
    return false;
  return expectedOptimum(m, &x, value);
}

// The status of one valued scenario model solved alone; false when it was not solved.
bool aloneStatus(Model& one, int& status) {
  if (checkSolverNumbers(one) != QORDA_OK) return false;
  status = QORDA_STATUS_UNKNOWN2;
  const int rc = integerCount(one) > 0 ? solveMip(one, status) : solveLp(one, QORDA_METHOD_AUTO, status);
  return rc == QORDA_OK;
}

}  // namespace

int failingScenario(Model& m) {
  const StocData& d = m.stoc;
  // Rows of a chance-constrained set may fail in some scenarios by design.
  if (!d.chance.empty()) return kScenarioUnknown;
  SolveRun run{&m, QORDA_LOC_DUAL};
  for (std::size_t j = 0; j < d.scenProb.size(); ++j) {
    Model one;
    int status = QORDA_STATUS_UNKNOWN2;
    if (valuedModel(m, d.scenParam[j], nullptr, one) != QORDA_OK || !aloneStatus(one, status))
      return kScenarioUnknown;
    if (status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_UNBOUNDED ||
        status == QORDA_STATUS_INFORUNB)
      return static_cast<int>(j);
    if (status != QORDA_STATUS_OPTIMAL && status != QORDA_STATUS_BASIC_OPT) return kScenarioUnknown;
    if (run.tick()) return kScenarioUnknown;
  }
  return kScenarioNonAnticipative;
}

void computeStocFigures(Model& m) {
  StocData& d = m.stoc;
  d.haveWaitAndSee = d.haveMeanPolicy = false;
  if (paramInt(m, kParFigures, 0) < 1 || m.objLength <= 0 ||
      d.varStage.size() != static_cast<std::size_t>(m.nVars))
    return;
  d.haveWaitAndSee = expectedOptimum(m, nullptr, d.waitAndSee);
  // With more than two stages a policy fixed at stage 0 alone says little: later
  // stages would see their outcomes in advance.
  if (d.stages == 2) d.haveMeanPolicy = meanPolicy(m, d.meanPolicy);
}

int stocFigureInfo(const Model& m, int id, double& value) {
  const StocData& d = m.stoc;
  switch (id) {
    case kInfoWaitAndSee:
    case kInfoPerfectInfo:
      if (!d.haveWaitAndSee) return QORDA_ERR_NO_SOLUTION;
      value = id == kInfoWaitAndSee ? d.waitAndSee : std::fabs(d.objective - d.waitAndSee);
      return QORDA_OK;
    case kInfoMeanPolicy:
    case kInfoStochasticSolution:
      if (!d.haveMeanPolicy) return QORDA_ERR_NO_SOLUTION;
      value = id == kInfoMeanPolicy ? d.meanPolicy : std::fabs(d.meanPolicy - d.objective);
      return QORDA_OK;
    default:
      return QORDA_ERR_UNKNOWN_INFO;
  }
}

}  // namespace qorda
