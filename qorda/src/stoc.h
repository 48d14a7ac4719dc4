// The stochastic programs of the library: the scenario tree and the deterministic
// equivalent (stoc_solve.cpp) behind the calls of stoc.cpp.
#ifndef QORDA_STOC_H
#define QORDA_STOC_H

#include <cstdint>
#include <utility>
#include <vector>

#include "store.h"

namespace qorda {

// The outcomes of one stage: probability and the random variables each sets.
struct StageOutcomes {
  std::vector<double> prob;
  std::vector<std::vector<std::pair<int, double>>> sets;
};

// The stage of every column and row: the loaded ones, the rest settled from the rows.
void settleStages(const Model& m, std::vector<int>& varStages, std::vector<int>& rowStages);
// The number of scenarios the loaded data make (sampled stages at their sample sizes).
std::int64_t scenarioCount(const Model& m);
// Builds the tree, solves the deterministic equivalent and keeps the scenario results.
int solveStochastic(Model& m, int& status);
// The deterministic equivalent as a linear model of its own, loaded into target (names:
// the original's, "_SC" and the first scenario through the copy's node).
int deterministicEquivalentModel(const Model& m, Model& target);
// Scenario `scenario` (0-based) as a one-stage model with its random values put in.
int scenarioModel(const Model& m, std::int64_t scenario, Model& target);
// Row i (-1 the objective) analyzed over `numbers`: the model's numbers followed by
// the random variables' values.
int rowWithValues(const Model& m, int i, const std::vector<double>& numbers, RowParts& p);

// The wait-and-see and mean-value figures of a program whose equivalent was solved to
// optimality (stoc_figures.cpp); they are skipped when the progress callback asks to stop.
void computeStocFigures(Model& m);
// Information items of those figures: QORDA_ERR_UNKNOWN_INFO for any other id,
// QORDA_ERR_NO_SOLUTION for a figure that was not proved.
int stocFigureInfo(const Model& m, int id, double& value);

// The loaded correlations against the distributions (stoc_correl.cpp): 0, 2060 for a
// variable not sampled alone or a pair across stages, 2064 for a matrix that is not
// positive semidefinite once mapped to the normal space.
int checkCorrelations(const StocData& d);
// The uniforms u[i][k] of stage's sampled distributions dists[i] (indexes into d.dists),
// made dependent by the stage's correlations through a Gaussian copula.
int correlateUniforms(const StocData& d, int stage, const std::vector<std::size_t>& dists,
                      std::vector<std::vector<double>>& u);
// The independent factors of every stage (none for stage 0), in the order and with the
// sample the solve uses: each discrete distribution, then the stage's joint sample of
// its parametric ones. Fails as the solve would on uncovered random variables.
int stageFactors(const Model& m, std::vector<std::vector<StageOutcomes>>& factors);
// The random variables row `row` (-1 the objective) names, sorted, each once.
std::vector<int> rowRandomVariables(const Model& m, int row);
// The model's constants followed by the random variables' values params: the numbers
// that rowPartsWith reads.
std::vector<double> numbersWith(const Model& m, const std::vector<double>& params);
// Row `row` (-1 the objective) analysed with the random variables at the values that
// numbers (numbersWith) holds; 2012 when it is not linear then.
int rowPartsWith(const Model& m, int row, const std::vector<double>& numbers, RowParts& out);

}  // namespace qorda

#endif
