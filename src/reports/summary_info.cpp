// The model information block: the model class, then the counts of variables,
// constraints and nonzeros with their nonlinear and integer shares; a model with
// stages shows its stochastic class, its scenario, random variable and stage
// counts, and each count for the core model beside the deterministic equivalent.
#include <algorithm>
#include <array>

#include "base/envstate.h"
#include "services/console.h"
#include "reports/summary.h"
#include "reports/summary_lines.h"
#include "reports/summary_table.h"

namespace zolma {

namespace {

void countLine(EnvState& st, StreamUnit unit, std::string_view label, std::int64_t count) {
  lprint_(st, unit, padded(label, 26) + intField(std::max<std::int64_t>(count, 0), 15));
}

std::string_view className(int modelClass) {
  const auto& names = summary::kModelClassNames;
  return modelClass >= 0 && modelClass < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(modelClass)]
                                                                      : names[0];
}

// The rows, columns and integers linearization added, unless it is switched off.
void printLinearization(EnvState& st, StreamUnit unit) {
  if (st.params.lnrise == 1) return;
  int rows = 0, columns = 0, integers = 0;
  getlinearizationcounts_(st, rows, columns, integers);
  if (rows + columns + integers <= 0) return;
  lprint_(st, unit, "  Linearization components added:");
  const std::pair<const char*, int> lines[] = {
      {"     Constraints:", rows}, {"     Variables:", columns}, {"     Integers:", integers}};
  for (const auto& [label, count] : lines) {
    if (count > 0) lprint_(st, unit, " " + padded(label, 28) + intField(count, 12));
  }
  blankl_(st, unit, 1);
}

// A count of the deterministic equivalent; "N/A" when the library gave none.
std::string deteqField(std::int32_t count) {
  return count < 0 ? std::string(12, ' ') + "N/A" : intField(count, 15);
}

struct CountRow {
  std::string_view label;
  std::int64_t core;
  std::int32_t deteq;
};

// The class of the deterministic equivalent. The core model holds the random
// variables as variables, so a random coefficient (YIELD * ACRES) makes the core
// nonlinear; in the equivalent each scenario's value is a number and such a row is
// linear. When the library counted no nonlinear variable, row or nonzero in the
// equivalent, it is of the linear family; its integrality follows its own counts
// (the sets of a core class without integer variables keep it mixed).
int deteqClass(int coreClass, const std::array<std::int32_t, 7>& d) {
  if (coreClass < 1 || coreClass > 9) return coreClass;
  const bool counted = d[1] >= 0 && d[3] >= 0 && d[6] >= 0;
  if (!counted || d[1] + d[3] + d[6] > 0) return coreClass;
  const int coreIntegrality = (coreClass - 1) % 3;
  int integrality = coreIntegrality;
  if (d[4] > 0 && d[2] > 0) integrality = d[4] >= d[2] ? 1 : 2;
  return 1 + integrality;
}

void stochasticClass(EnvState& st, StreamUnit unit) {
  const int h = st.solver.highestStage;
  const std::string_view text = h == 0   ? "             CHANCE-CONSTRAINED"
                                : h == 1 ? "        SINGLE-STAGE STOCHASTIC"
                                         : "         MULTI-STAGE STOCHASTIC";
  lprint_(st, unit, "  Stochastic Model Class:" + std::string(text));
  const int deteq = deteqClass(st.solver.modelClass, st.solver.stoc.deteqSizes);
  lprint_(st, unit, "  Deteq Model Class:" + std::string(28, ' ') + std::string(className(deteq)));
  blankl_(st, unit, 1);
}

void printStochasticInfo(EnvState& st, const SolutionFacts& facts, StreamUnit unit, std::int64_t variables,
                         std::int64_t rows) {
  const LoadedModelCounts& c = st.solver.loaded;
  const std::int32_t dummy = c.dummyRowFlag;
  const auto& d = st.solver.stoc.deteqSizes;
  stochasticClass(st, unit);
  auto wide = [&](std::string_view label, std::int64_t count) {
    lprint_(st, unit, padded(label, 42) + intField(std::max<std::int64_t>(count, 0), 14));
  };
  wide("  Total scenarios/leaf nodes:", st.solver.scenarioCount);
  wide("  Total random variables:", st.gen.randomVariableCount);
  if (st.solver.highestStage > 0) wide("  Total stages:", st.solver.highestStage + 1);
  blankl_(st, unit, 1);
  lprint_(st, unit, std::string(37, ' ') + "Core" + std::string(10, ' ') + "Deteq");
  const CountRow groups[3][3] = {
      {{"  Total variables:", variables, d[2]}, {"  Nonlinear variables:", c.nonlinearVariables, d[3]},
       {"  Integer variables:", c.integerVariables, d[4]}},
      {{"  Total constraints:", rows, d[0]}, {"  Nonlinear constraints:", c.nonlinearRows, d[1]}, {"", 0, 0}},
      {{"  Total nonzeros:", facts.nonzeros - dummy, d[5]}, {"  Nonlinear nonzeros:", facts.nonlinearNonzeros, d[6]},
       {"", 0, 0}}};
  for (const auto& group : groups) {
    for (const CountRow& row : group) {
      if (row.label.empty()) continue;
      lprint_(st, unit, padded(row.label, 26) + intField(std::max<std::int64_t>(row.core, 0), 15) + deteqField(row.deteq));
    }
    if (&group[0] == &groups[1][0] && facts.posdConstraints > 0) {
      lprint_(st, unit, padded("  POSD constraints:", 26) + intField(facts.posdConstraints, 15) +
                            intField(static_cast<std::int64_t>(facts.posdConstraints) * st.solver.scenarioCount, 15));
    }
    blankl_(st, unit, 1);
  }
}

}  // namespace

void printModelInfo(Workspace&, EnvState& st, const SolutionFacts& facts, StreamUnit unit) {
  if (st.params.terseo > 0) return;
  const LoadedModelCounts& c = st.solver.loaded;
  const std::int32_t dummy = c.dummyRowFlag;
  const std::int64_t rows = st.model.generatedRows - dummy - (c.objectiveRow > 0 ? 0 : 1);
  if (st.solver.highestStage >= 0) {
    printStochasticInfo(st, facts, unit, st.model.generatedVariables - dummy, rows);
    printLinearization(st, unit);
    blankl_(st, unit, 1);
    return;
  }
  lprint_(st, unit, "  Model Class:" + std::string(34, ' ') + std::string(className(st.solver.modelClass)));
  blankl_(st, unit, 1);
  countLine(st, unit, "  Total variables:", st.model.generatedVariables - dummy);
  countLine(st, unit, "  Nonlinear variables:", c.nonlinearVariables);
  countLine(st, unit, "  Integer variables:", c.integerVariables);
  blankl_(st, unit, 1);
  countLine(st, unit, "  Total constraints:", rows);
  countLine(st, unit, "  Nonlinear constraints:", c.nonlinearRows);
  if (facts.posdConstraints > 0) countLine(st, unit, "  POSD constraints:", facts.posdConstraints);
  blankl_(st, unit, 1);
  countLine(st, unit, "  Total nonzeros:", facts.nonzeros - dummy);
  countLine(st, unit, "  Nonlinear nonzeros:", facts.nonlinearNonzeros);
  blankl_(st, unit, 1);
  printLinearization(st, unit);
  blankl_(st, unit, 1);
}

void dispmodelinfo_(Workspace& ws, EnvState& st, StreamUnit unit) {
  printModelInfo(ws, st, solutionFacts(st), unit);
}

}  // namespace zolma
