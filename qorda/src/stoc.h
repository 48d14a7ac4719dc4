// The stochastic programs of the library: the scenario tree and the deterministic
// equivalent (stoc_solve.cpp; with nonlinear rows stoc_nonlinear.cpp) behind the calls
// of stoc.cpp.
#ifndef QORDA_STOC_H
#define QORDA_STOC_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "store.h"

namespace qorda {

// The outcomes of one stage: probability and the random variables each sets.
struct StageOutcomes {
  std::vector<double> prob;
  std::vector<std::vector<std::pair<int, double>>> sets;
};

// The deterministic equivalent's row of constraint i in scenario j.
using RowOfScenario = std::function<std::int64_t(int, std::int64_t)>;

// Where the chance sets sit in a deterministic equivalent (stoc_chance.cpp): one
// indicator column per set and scenario from firstColumn on (then the breaking columns
// of at-most sets), the member rows' copies, and the rows added from firstExtraRow
// on, with the names of the added columns and rows.
struct ChanceLayout {
  struct Relaxed {
    int set, row;
    std::int64_t scenario;
    std::size_t deRow;
    double coef, delta;  // what the relaxation added: coef * indicator + delta
    int column;
    double tolerance;    // the violation below which the row holds
  };
  std::int64_t scenarios = 0;
  int firstColumn = 0, firstExtraRow = 0;
  std::vector<Relaxed> relaxed;
  std::vector<std::string> columnNames, rowNames;
  std::vector<int> rowOrigins;  // per added row, the model's row it copies (-1 none)
  int column(int set, std::int64_t j) const {
    return firstColumn + static_cast<int>(set * scenarios + j);
  }
};

// What the chance sets add to an equivalent (stoc_chance.cpp), gathered before any of
// it is applied, so that a linear equivalent takes it into its analysed rows and a
// nonlinear one into its instruction lists: linear terms added to rows (by the
// equivalent's row) and to the objective, new row types, and new rows, each a row of
// the equivalent as built (source; -1 none) plus linear terms.
struct ChanceEdits {
  struct Row {
    std::int64_t source = -1;
    RowParts terms;
    char type = 'N';
  };
  std::map<std::size_t, RowParts> terms;
  std::map<std::size_t, char> types;
  std::vector<Row> rows;
  RowParts objective;
};

// The largest value of sign * (row r of the equivalent as built) over the equivalent's
// column box; false when it has no finite one.
using ChanceExtreme = std::function<bool(std::int64_t r, int sign, double& out)>;

// The layout of the deterministic equivalent over the tree. Scenario j is outcome
// j / leaves of stage 0 (random variables of stage 0, which only one-stage chance
// models have) and leaf j % leaves of the tree of the later stages.
struct Layout {
  int stages = 1;
  std::int64_t leaves = 1, scenarios = 1;
  std::vector<std::int64_t> branches, nodes, after;  // per stage
  std::vector<std::vector<int>> stageCols;
  std::vector<int> localPos;
  std::vector<std::int64_t> colOffset, rowOffset;
  std::vector<char> perScenario;  // per row: one copy per scenario, not per node
  ChanceLayout chance;
  // Rows and columns after the tree's, one of each per scenario, that hold the
  // scenarios' objectives in the nonlinear equivalent that is solved.
  int objectiveRows = 0;
  std::int64_t node(int stage, std::int64_t scen) const {
    return (scen % leaves) / after[static_cast<std::size_t>(stage)];
  }
  int column(const std::vector<int>& vs, int c, std::int64_t scen) const {
    const int s = vs[static_cast<std::size_t>(c)];
    return static_cast<int>(colOffset[static_cast<std::size_t>(s)] +
                            node(s, scen) * static_cast<std::int64_t>(stageCols[static_cast<std::size_t>(s)].size()) +
                            localPos[static_cast<std::size_t>(c)]);
  }
  // Row i's copy for scenario scen, and the number of its copies.
  std::int64_t copy(const std::vector<int>& rs, int i, std::int64_t scen) const {
    return perScenario[static_cast<std::size_t>(i)] ? scen : node(rs[static_cast<std::size_t>(i)], scen);
  }
  std::int64_t copies(const std::vector<int>& rs, int i) const {
    return perScenario[static_cast<std::size_t>(i)] ? scenarios : nodes[static_cast<std::size_t>(rs[static_cast<std::size_t>(i)])];
  }
  // The first scenario through copy n of row i.
  std::int64_t scenarioOf(const std::vector<int>& rs, int i, std::int64_t n) const {
    return perScenario[static_cast<std::size_t>(i)] ? n : n * after[static_cast<std::size_t>(rs[static_cast<std::size_t>(i)])];
  }
  std::int64_t deRow(const std::vector<int>& rs, int i, std::int64_t scen) const {
    return rowOffset[static_cast<std::size_t>(i)] + copy(rs, i, scen);
  }
};

// The distributions the scenario tree is built from, in the loaded order: with
// stochastic parameter 6611 at 1 a discrete parametric distribution of a variable that is
// not correlated becomes the discrete distribution of its outcomes (stoc_outcomes.cpp).
std::vector<StocDist> treeDistributions(const Model& m);
// True (with the stage) when a stage whose parametric distributions are sampled has
// a sample size below 2 (stoc_solve.cpp).
bool sampledBelowTwo(const Model& m, int& stage);
// The one value of a distribution whose parameters leave no spread (a normal of
// deviation 0, a binomial of 0 trials, a sure first success, ...).
bool pointValue(const StocDist& x, double& v);

// The stage of every column and row: the loaded ones, the rest settled from the rows.
void settleStages(const Model& m, std::vector<int>& varStages, std::vector<int>& rowStages);
// The number of scenarios the loaded data make (sampled stages at their sample sizes).
std::int64_t scenarioCount(const Model& m);
// The scenarios a solve makes: the whole tree, or beyond the scenario limit the tree
// of every stage sampled.
std::int64_t plannedScenarioCount(const Model& m);
// The scenario tree of m: stages settled into vs and rs, the layout's shape, each
// scenario's probability and random values (kept in m.stoc).
int buildTree(Model& m, Layout& t, std::vector<int>& vs, std::vector<int>& rs);
// The equivalent's columns (each stage's columns once per node of the stage) into de,
// with the model's environment, parameters and callbacks.
int equivalentColumns(const Model& m, Layout& t, const std::vector<int>& vs, Model& de);
// The equivalent's sets and semicontinuous columns: each over the copies of its members
// that a scenario uses (stoc_solve.cpp).
void equivalentSets(const Model& m, const Layout& t, const std::vector<int>& vs, Model& de);
// The equivalent with every row's and the objective's instruction list copied per node
// (per scenario for the rows of t.perScenario), and the chance sets' indicators and
// relaxed rows, loaded into de as a nonlinear model (stoc_nonlinear.cpp). With
// objectiveRows a nonlinear objective becomes one row per scenario bounding a column of
// its own, and the objective their probability-weighted sum (t.objectiveRows counts
// them).
int buildNonlinearEquivalent(Model& m, Layout& t, const std::vector<int>& vs,
                             const std::vector<int>& rs, Model& de, bool objectiveRows);
// The nonlinear sizes of an equivalent (0 for a linear one) as stochastic information
// items: 13252 nonlinear rows, 13293 1 for a nonlinear objective, 13256 columns in
// nonlinear parts, 13292 columns in quadratic parts only, 13263 quadratic terms, 13264
// and 13265 nonlinear nonzeros of the rows and of the objective.
// The equivalent's last objectiveRows rows count as parts of its objective.
std::map<int, double> nonlinearSizes(const Model& de, int objectiveRows);
// The equivalent's integer columns and nonzeros as stochastic information items
// (stoc_sizes.cpp): 13260 integer columns that copy the program's, 13261 integer columns
// added beside them (indicators of chance-constrained sets), 13259 nonzeros of the rows
// (linear and quadratic terms, as the program's own rows are counted), 13329 those of
// the objective (its columns and quadratic terms, with the rows that hold the scenarios'
// objectives); under 13320, 13321, 13319 and 13328 the same again.
std::map<int, double> deteqSizes(const Model& de, const Layout& t);
// Solves that equivalent of m the way a deterministic nonlinear model is solved (m's
// stochastic method 7 asks for the global strategy); integer columns get the duals of
// the fixed model. Records the equivalent's size, and a failing row as m's row.
int solveNonlinearEquivalent(Model& m, const Layout& t, Model& de, int& status);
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
// Of a program whose equivalent is infeasible or unbounded: the first scenario
// (0-based) that is so on its own; kScenarioNonAnticipative when each scenario alone is
// proved optimal, so that only the stages' shared decisions fail; kScenarioUnknown when
// it cannot be told (chance-constrained sets, a nonlinear core, a solve without answer).
constexpr int kScenarioNonAnticipative = -1, kScenarioUnknown = -2;
int failingScenario(Model& m);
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


// The rows the equivalent repeats per scenario: chance-set members and rows with a
// random variable of stage 0.
std::vector<char> perScenarioRows(const Model& m);
// The indicators (added to de's columns at once) and the edits of the relaxed rows,
// probability rows and weights, each member row's big M taken from extreme. Fails with
// QORDA_ERR_CHANCE_UNBOUNDED (m.errorRow the row) when a member row has no finite
// extreme over the box.
int chanceEdits(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                const ChanceExtreme& extreme, ChanceLayout& out, ChanceEdits& edits);
// Adds the indicators, relaxed rows, probability rows and weights to the linear de.
int addChanceSets(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                  ChanceLayout& out);
// Per set and scenario the rows violated and the largest violation, from the
// equivalent's values; the chance rows' own slacks go into the scenario slacks.
void chanceResults(Model& m, const ChanceLayout& c, const std::vector<double>& x,
                   const std::vector<double>& slack);

}  // namespace qorda

#endif
