// The stochastic programs of the library: the scenario tree and the deterministic
// equivalent (stoc_solve.cpp) behind the calls of stoc.cpp.
#ifndef QORDA_STOC_H
#define QORDA_STOC_H

#include <cstdint>
#include <functional>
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
  int column(int set, std::int64_t j) const {
    return firstColumn + static_cast<int>(set * scenarios + j);
  }
};

// The rows the equivalent repeats per scenario: chance-set members and rows with a
// random variable of stage 0.
std::vector<char> perScenarioRows(const Model& m);
// Adds the indicators, relaxed rows, probability rows and weights to de.
int addChanceSets(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                  ChanceLayout& out);
// Per set and scenario the rows violated and the largest violation, from the
// equivalent's values; the chance rows' own slacks go into the scenario slacks.
void chanceResults(Model& m, const ChanceLayout& c, const std::vector<double>& x,
                   const std::vector<double>& slack);

}  // namespace qorda

#endif
