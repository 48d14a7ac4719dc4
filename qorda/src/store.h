// The records behind the library's handles: environment, model store, analysed rows,
// parameters, callbacks and the last solution. Internal to libqorda.
#ifndef QORDA_STORE_H
#define QORDA_STORE_H

#include <array>
#include <cmath>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "eval.h"
#include "qorda/qorda.h"

class ClpSimplex;

namespace qorda {

constexpr double kInf = 1e30;  // bounds at or beyond it are infinite
// The largest magnitude (exclusive) of a coefficient, right-hand side or finite bound
// that is handed to Clp or Cbc: Clp stops the process on an objective coefficient of
// 1e25 or more, and answers "unbounded" for a row whose right-hand side is 1e15 or more
// (such a side of a row is relaxed instead where it allows it: relaxedRow).
constexpr double kNumberLimit = 1e15;

struct ParamValue {
  bool isInt = true;
  int i = 0;
  double d = 0.0;
};
using ParamMap = std::map<int, ParamValue>;

// One quadratic term coef * x[a] * x[b], a <= b.
struct QTerm {
  int a, b;
  double coef;
};

// A row (or the objective) split into its parts. nonlinear columns are those that occur
// inside a part that is neither linear nor quadratic.
struct RowParts {
  double constant = 0.0;
  std::vector<int> cols;        // linear part, merged, in first-seen order
  std::vector<double> coefs;
  std::vector<QTerm> quad;
  std::vector<int> nlCols;      // sorted, unique
  bool nonlinear = false;
  bool linear() const { return !nonlinear && quad.empty(); }
};

struct SosSet {
  int type;  // 1..3 SOS, 4 cardinality
  int card;
  std::vector<int> members;
};

struct Callbacks {
  LibraryCallback progress = nullptr;
  void* progressData = nullptr;
  LibraryMipCallback mip = nullptr;
  void* mipData = nullptr;
  LibraryLogCallback log = nullptr;
  void* logData = nullptr;
  LibraryUserCalc user = nullptr;
  void* userData = nullptr;
  LibraryMipCallback gop = nullptr;  // incumbents of KXsolveGOP
  void* gopData = nullptr;
};

// Values that callbacks read while a solve runs, and that stay after it.
struct Progress {
  double objective = 0.0, infeas = 0.0, best = kInf, bound = -kInf, loadFraction = 0.0;
  int iterations = 0, status = QORDA_STATUS_UNKNOWN, nodes = 0, active = 0;
  int loadRows = 0, loadCols = 0, loadNonzeros = 0, loadNlNonzeros = 0;
  // Local runs of this solve stopped by the local solver's own iteration cap.
  int ownCapRuns = 0;
  // When the solve began: a time limit holds for all of its starts and nodes.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

struct Solution {
  bool haveLp = false, haveMip = false, haveMipDuals = false;
  int lpStatus = QORDA_STATUS_UNKNOWN, mipStatus = QORDA_STATUS_UNKNOWN;
  double lpObjective = 0.0, lpInfeas = 0.0;
  double mipObjective = 0.0, mipBound = -kInf, mipPrimalInfeas = 0.0, mipIntInfeas = 0.0;
  int simplexIters = 0, barrierIters = 0, lastMethod = 0, mipNodes = 0, mipIters = 0;
  double mipSeconds = 0.0;  // wall time of the last MIP search
  std::vector<double> x, y, slack, d;          // LP
  std::vector<double> mx, mslack, my, md;      // MIP and its fixed LP
  std::vector<double> costUp, costDown, rhsUp, rhsDown;  // ranges of the last LP
  bool haveRanges = false;
  int bestStart = 0;  // the multistart start that found the point kept; 0 after a single start
  bool haveGopBound = false;  // a bound proven by the global search
  double gopBound = 0.0;
};

// One independent distribution of a stochastic program: a discrete one (outcomes, each
// setting some random variables) or a parametric one of a single random variable.
struct StocDist {
  int stage = 0;
  bool discrete = true;
  std::vector<double> prob;                // discrete: per outcome
  std::vector<std::vector<int>> params;    // discrete: per outcome, the variables set
  std::vector<std::vector<double>> values;
  int param = -1, code = 0;                // parametric
  std::array<double, 3> args{};
};

// A chance-constrained set (stoc_chance.cpp): its sense ('G' the scenarios that satisfy
// all its rows have at least the probability, 'L' at most), its constraints, target
// probability and objective weight; after a solve, per scenario the number of its rows
// the scenario violates and the largest violation.
struct ChanceSet {
  char sense = 'G';
  std::vector<int> rows;
  double probability = 0.0, weight = 0.0;
  std::vector<int> violated;
  std::vector<double> worst;
};

// The stochastic data of a model, its scenario tree and the results per scenario.
struct StocData {
  int stages = 0;
  std::vector<int> varStage, conStage;     // loaded (-1 unset) then settled by the solve
  std::vector<int> paramStage;             // per random variable
  std::vector<double> paramValue;
  std::vector<StocDist> dists;
  std::vector<int> sampleSizes;
  // Correlations of sampled random variables (stoc_correl.cpp): the kind (0 Pearson,
  // 1 Kendall, 2 Spearman, -1 none) and the pairs as loaded, diagonal left out.
  int corrType = -1;
  std::vector<int> corrFirst, corrSecond;
  std::vector<double> corrValue;
  std::vector<ChanceSet> chance;
  // Results of KXsolveSP.
  bool solved = false;
  int status = QORDA_STATUS_UNKNOWN;
  double objective = 0.0, infeas = 0.0;
  // The bound the search of an equivalent with integer columns proved; NaN when none.
  double bound = std::nan("");
  int deRows = 0, deCols = 0;
  std::map<int, double> deInfo;  // further information items on the equivalent, by id
  std::vector<double> scenProb;               // per scenario
  std::vector<std::vector<double>> scenParam;  // per scenario, the random variables
  std::vector<std::vector<double>> scenX, scenSlack, scenY, scenD;
  // Figures beside the optimum (stoc_figures.cpp), each kept only once proved: the
  // wait-and-see objective and the expected result of the mean-value policy.
  bool haveWaitAndSee = false, haveMeanPolicy = false;
  int failingScenario = -2;  // of an infeasible or unbounded equivalent (stoc.h)
  double waitAndSee = 0.0, meanPolicy = 0.0;
};

// The set found by the last KXfindIIS or KXfindIUS: rows (IIS only), then columns with
// their kind (-1 lower bound, 1 upper bound; 0 for the columns of an IUS). The
// sufficient members come first in each list.
struct IrreducibleSet {
  std::vector<int> rows;
  int sufficientRows = 0;
  std::vector<int> cols, kinds;
  int sufficientCols = 0;
};

struct Model;

struct Env {
  int productCode = 0;
  ParamMap params;
  // The step limit (parameter 5343) at which a search of one of its models last
  // stopped, for the text of code 2081, and the nodes a linear search took for it (ten
  // a step; 0 when the search's steps were its nodes).
  std::atomic<int> stepLimit{0};
  std::atomic<long> stepNodes{0};
  // The local solver's own iteration cap of a run (parameter 99003), when a run that
  // reached it left a solve unproven and ended it with code 2081; 0 otherwise.
  std::atomic<int> ownRunCap{0};
  // The global search's own stop (gop_stop.h) and the boxes it took, when it ended a
  // solve with code 2081; 0 otherwise.
  std::atomic<int> searchStop{0};
  std::atomic<long> searchBoxes{0};
  // The nodes of a search over whole numbers that ended with its gap open, no limit
  // reached (minlp_stop.h), when that ended a solve with code 2081; 0 otherwise.
  std::atomic<long> openSearchNodes{0};
  // Why a convex quadratic solve ended with a point it could not prove (flat_stop.h),
  // when that ended it with code 2081; 0 otherwise.
  std::atomic<int> flatStop{0};
  std::mutex mutex;          // guards models
  std::set<KXmodel> models;
};

// State of an open row-wise loading.
struct RowWise {
  bool open = false, haveObjective = false;
  int expectCons = 0;
};

struct Model {
  Env* env = nullptr;
  KXmodel self = nullptr;  // the handle, passed to callbacks
  // Dimensions and columns.
  int nVars = 0, nCons = 0;
  bool loaded = false;
  std::vector<char> varType;
  std::vector<double> lower, upper, start, mipStart;
  std::vector<char> startSet, mipStartSet;
  // Rows and instruction lists (objective list first in `code`).
  std::vector<char> rowType;
  std::vector<int> code;
  std::vector<double> numbers;
  std::vector<int> rowBegin, rowLength;
  int objBegin = 0, objLength = 0, objSense = 1;
  // Analysis of every row and of the objective.
  std::vector<RowParts> rows;
  RowParts objective;
  // Attached data.
  std::string title, objName, rhsName, rngName, bndName;
  std::vector<std::string> rowNames, varNames;
  std::vector<int> priorities;
  std::vector<int> semiIndex;
  std::vector<double> semiLower, semiUpper;
  std::vector<SosSet> sets;
  // Per column, the binary whose 0 holds it at 0, in a model whose sets the global search
  // wrote as switches (gop_sets.cpp); -1 none, empty in every other model.
  std::vector<int> switchOf;
  int nBlocks = 0, blockType = 0;
  std::vector<int> rowBlocks, colBlocks;
  std::vector<int> rowProperty;  // empty: none given
  int convexity = 0;             // 0 not checked, 1 proven convex, 2 not proven, 3 cone program,
                                 // 4 proven convex with general nonlinear parts
  // Binary solutions excluded by next-best solves: for each, the binary columns at 1.
  std::vector<std::vector<int>> excluded;
  ParamMap params, stocParams;
  Callbacks cb;
  RowWise lrw;
  // Results.
  Progress progress;
  Solution sol;
  std::shared_ptr<ClpSimplex> lp;  // the last LP solved, with its final basis
  int errorRow = -1;
  int fileErrorLine = 0;
  std::string fileErrorText;
  // The linear model solved in place of this one (linearize.cpp), and what it added:
  // rows, columns, integer columns.
  std::shared_ptr<Model> linearized;
  std::array<int, 3> linearCounts{};
  // Arguments whose range the big M cut (an open or larger end), as affine forms over
  // the linearized model's columns, and that M: a solve that reaches M there, or finds
  // no point, proves nothing of the model itself.
  std::vector<RowParts> linearClamps;
  double linearBigM = 0.0;
  // The largest magnitude those arguments reach over their columns' bounds (infinite
  // when one has an open end): an M at least this large cuts nothing.
  double linearClampReach = 0.0;
  // The linear model a nonlinear model's ranges are read from (nlp_ranges.cpp): the
  // linearized model last solved, or the linearization at the solution, made on demand.
  std::shared_ptr<Model> rangeSource;
  StocData stoc;
  IrreducibleSet iis, ius;
};

// Analysis (analyze.cpp).
int analyzeList(const int* code, int length, const std::vector<double>& numbers, int nVars,
                RowParts& out);
int analyzeModel(Model& m, const std::function<int(int)>& tick);
// The same over a code list held elsewhere (m.code not yet filled).
int analyzeModel(Model& m, const int* code, const std::function<int(int)>& tick);

// A model's instruction lists handed over whole (load.cpp): KXloadNLPCode without the
// copy, for the file readers, whose lists can be as large as the file.
struct CodeLists {
  std::vector<char> rowTypes;
  std::vector<int> code, rowBegin, rowLength;
  std::vector<double> numbers;
  int objSense = 1, objBegin = 0, objLength = 0;
  // In place of `code`: the caller's list, valid through the load. It is analysed where
  // it lies and copied once the analysis's scratch is freed, so that the copy reuses
  // that memory instead of adding to it (the caller's list, the copy and the scratch of
  // a large quadratic objective are each some megabytes).
  const int* callerCode = nullptr;
  size_t callerLength = 0;
};
int loadCodeLists(KXmodel h, int nVars, const char* varTypes, const double* start,
                  const double* lower, const double* upper, CodeLists&& lists);

// Parameters (params.cpp).
bool knownParam(int id, bool& isInt);
QORDA_INTERNAL int paramInt(const Model& m, int id, int fallback);
QORDA_INTERNAL double paramDouble(const Model& m, int id, double fallback);
int setParam(ParamMap& map, int id, bool isInt, int i, double d);

// The numbers of a linear model checked against kNumberLimit before Clp or Cbc sees
// them (load.cpp): QORDA_ERR_NUMBER_RANGE with errorRow naming the row (-1 the objective,
// -2 a column bound), else QORDA_OK.
QORDA_INTERNAL int checkSolverNumbers(Model& m);
// A row of type L with a right-hand side of kNumberLimit or more (G: -kNumberLimit or
// less) goes to the solvers without that side; the answer is then checked against it by
// checkRelaxedRows, which gives QORDA_ERR_NUMBER_RANGE (errorRow the row, the solution
// cleared) when the answer is unbounded or beyond the row, else rc.
QORDA_INTERNAL bool relaxedRow(char type, double rhs);
QORDA_INTERNAL int checkRelaxedRows(Model& m, int rc, int& status);

// Solving (lp_solve.cpp, mip_solve.cpp).
int solveLp(Model& m, int method, int& status);
int solveMip(Model& m, int& status);      // a fresh search: exclusions dropped
// A linear search, and each branching test of an irreducible set, takes this many nodes
// for each step of the step limit (parameter 5343).
inline constexpr long kLinearNodesPerStep = 10;
// The code of such a search stopped at its step limit (2081), its nodes noted in the
// environment for the code's text (env.cpp).
QORDA_INTERNAL int linearStepLimitReached(const Model& m);
int runMip(Model& m, int& status);        // the search with the model's exclusions
int solveNextBestMip(Model& m, int& status);
int computeRanges(Model& m);
int solveFixedLp(Model& m);
std::shared_ptr<ClpSimplex> cloneLp(const ClpSimplex& lp);

// Searches for irreducible infeasible (iis.cpp) and unbounded (ius.cpp) sets, stored
// in Model::iis and Model::ius; a search cut short returns 2016, 2017 or 2023 and keeps
// the set found so far.
int runIisSearch(Model& m, int level);
int runIusSearch(Model& m, int level);

// The dual of a linear program loaded into target (dual_model.cpp).
int buildDualModel(const Model& m, Model& target);

// Linearization (linearize.cpp): builds Model::linearized after a load when the
// linearization parameter allows and every row becomes linear; solves it in place of
// the model and maps the solution back.
void linearizeOnLoad(Model& m);
// A linear model exists and no set or semicontinuous column loaded since asks for more.
QORDA_INTERNAL bool linearizedUsable(const Model& m);
// False when the linear model settles nothing (no point within M, and no M that cuts
// nothing within reach): the model is then solved as it is.
bool solveLinearized(Model& m, int& status, int& rc);
// Ranges of a nonlinear model's solution (nlp_ranges.cpp); null outputs are skipped.
int nlpRanges(Model& m, double* rhsUp, double* rhsDown, double* objUp, double* objDown);

// Common helpers (model.cpp).
void clearModelData(Model& m);
QORDA_INTERNAL void clearSolution(Model& m);
bool isInf(double v);
QORDA_INTERNAL double rhsOf(const Model& m, int row);
QORDA_INTERNAL bool isIntegerType(char t);
QORDA_INTERNAL int integerCount(const Model& m);
// The whole numbers an integer column's bounds hold run from wholeLower(lower) to
// wholeUpper(upper): an end within wholeSlack of a whole number is taken for it (bounds
// computed in floating point land a hair off), any other end is rounded inwards.
// Infinite ends stay as they are.
QORDA_INTERNAL double wholeSlack(double v);
QORDA_INTERNAL double wholeLower(double lower);
QORDA_INTERNAL double wholeUpper(double upper);
// Per column, 1 for one that a row (or the objective, when objectiveToo) reads or a set
// holds.
QORDA_INTERNAL std::vector<char> readColumns(const Model& m, bool objectiveToo);
// Per column, 1 for a semicontinuous one.
QORDA_INTERNAL std::vector<char> semicontinuousMarks(const Model& m);
// The first integer column that is not semicontinuous whose bounds hold no whole number
// (0.2 to 0.7, or -1.5 fixed), or -1: a model with one has no point.
QORDA_INTERNAL int emptyIntegerColumn(const Model& m);

}  // namespace qorda

struct KXenvRec {
  qorda::Env env;
};
struct KXmodelRec {
  qorda::Model m;
};

#endif
