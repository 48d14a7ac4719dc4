// The model information block of a model without stages: the model class, then
// the counts of variables, constraints and nonzeros with their nonlinear and
// integer shares.
#include <algorithm>

#include "core/envstate.h"
#include "frontend/console.h"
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

}  // namespace

void printModelInfo(Workspace&, EnvState& st, const SolutionFacts& facts, StreamUnit unit) {
  if (st.params.terseo > 0) return;
  const LoadedModelCounts& c = st.solver.loaded;
  const std::int32_t dummy = c.dummyRowFlag;
  const std::int64_t rows = st.model.generatedRows - dummy - (c.objectiveRow > 0 ? 0 : 1);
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
