// Nonlinear and quadratic solving: the Ipopt run over one set of column bounds, the
// continuous solve with multistart, branch and bound for integer columns, and the
// convexity proof. Internal to libqorda.
#ifndef QORDA_NLP_H
#define QORDA_NLP_H

#include <functional>
#include <limits>
#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// Location code of the progress callback during a nonlinear solve.
constexpr int kLocNlp = 5;

// Internal parameter (no user sets it): while a local solve runs with it above 0, its
// nonlinear inequality rows are held inward by that much and the column bounds exactly,
// so that the point it ends at holds them with no tolerance spent (the global solver's
// polish; the linear rows a converged run holds but for rounding).
constexpr int kParRowMargin = 99001;
// Internal parameter: while above 0, the local solver multiplies the objective by it
// (its absolute tolerances then fall by as much in the model's units: a variance of
// 4e-6 met them 1e-3 of itself away from its optimum).
constexpr int kParObjectiveScale = 99002;
// Internal parameter: the local solver's own cap of the iterations of one run, which
// holds when the caller set no iteration limit (a run that reaches it is counted in the
// progress record, and an answer it leaves unproven is reported with the limit's code).
constexpr int kParRunIterationCap = 99003;
// Internal parameter: while above 0, a local solve's run is followed by one from its
// point with every row scaled to size 1 and the bounds exact, which replaces it when it
// ends solved (a row far smaller than the solver's absolute tolerances).
constexpr int kParRowsToOne = 99004;
// Internal parameter: while above 0, a local solve's columns far from size 1 at its start
// are scaled to the start's own sizes (a run from a point an earlier run reached).
constexpr int kParColumnsAtStart = 99005;
constexpr int kRunIterationCap = 3000;

// Result of one local solve.
struct NlpOutcome {
  int rc = 0;           // library code (0, 2016, 2017, 2019, 2023)
  int status = QORDA_STATUS_UNKNOWN2;
  bool feasible = false;
  double objective = 0.0, infeas = 0.0;
  int iterations = 0;
  std::vector<double> x, y, d, slack;  // model sense, signs as for the LP
  // A lower bound (minimising sense) that the answer's multipliers prove on the optimum;
  // NaN when none was proven apart from the point itself.
  double bound = std::numeric_limits<double>::quiet_NaN();
};

// Whether a local solve ended at an optimum, local or proven.
inline bool solvedStatus(int s) {
  return s == QORDA_STATUS_OPTIMAL || s == QORDA_STATUS_LOCAL_OPT || s == QORDA_STATUS_NEAR_OPT;
}

// The least-norm solution of the rows x cols system held column-major in a (LAPACK's
// dgelsy, columns within rcond of the largest pivot taken as dependent), left in
// b[0, cols); b holds the right-hand side on entry and has room for max(rows, cols)
// values. rank gets the rank found; false when LAPACK fails. a is overwritten.
bool leastNormSolve(int rows, int cols, std::vector<double>& a, std::vector<double>& b, double rcond,
                    int& rank);

// The eigenvalues (ascending, into w) and, column-major in a, the eigenvectors of the
// symmetric n x n matrix held in a's upper triangle (LAPACK's dsyev); false when LAPACK
// fails.
bool symmetricEigen(int n, std::vector<double>& a, std::vector<double>& w);

// One Ipopt run from x0 within [lo, up]. proven: the model is proven convex, so a local
// optimum is global and local infeasibility is infeasibility.
QORDA_INTERNAL void solveLocal(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<double>& x0, bool proven, NlpOutcome& out);

// Continuous model (integer restrictions ignored): stores the solution as the LP one.
// With incumbents set, each feasible start that improves the best goes to the model's
// incumbent callback (the global solver's callback in a global solve).
int solveNlp(Model& m, bool proven, int& status, bool incumbents = false);
// Kinks (MAX, MIN, ABS) that the objective's or a row's sense makes tight rewritten
// as new columns and smooth rows (nlp_epigraph.cpp); solve runs on the rewritten model
// (proven: whether that model is convex), whose new columns start at their terms' values
// at x0, and its solution becomes the model's. False, with nothing done, when the model
// has no such kink.
bool solveEpigraph(Model& m, const std::vector<double>& x0, bool proven, int& rc,
                   const std::function<int(Model&, bool)>& solve);
// Whether the model, its tight kinks rewritten so, is proven convex.
bool convexInEpigraphForm(const Model& m);
// A continuous model with linear rows decided by LPs before any local solve
// (nlp_precheck.cpp): infeasible rows and bounds, or, for an objective proven convex, a
// feasible direction along which it falls without end (nlp_flat.cpp). True, with the
// status and a point of the rows stored, when decided. proven is cleared when such an
// objective's flat directions could be neither ruled out nor shown to fall: a local
// optimum then proves nothing.
bool decidedByLinearPrograms(Model& m, bool& proven, int& status);
// Whether the linear rows and tangent cuts of the other rows of a convex model leave no
// point within its column bounds (Clp): a proof that the model has none.
bool emptyByTangentCuts(const Model& m);
// Column bounds of the box [lo, up] narrowed by what the linear rows imply (a column
// they force to one value gets lo == up); false when some linear row has no point in
// the box (nlp_bounds.cpp).
bool tightenByLinearRows(const Model& m, std::vector<double>& lo, std::vector<double>& up);
// Raises to 0 the lower bound of each column that a square root, a logarithm or a
// fractional power reads directly (outside any @IF), where every point of the model lies
// (nlp_domains.cpp); bounds that would then cross are left as they were.
void narrowToDomains(Model& m, std::vector<double>& lo, std::vector<double>& up);
// The free continuous columns of a quadratic model (objective and rows linear or
// quadratic) that can be held at any value without losing a point of it: each spans a
// direction that changes no row, no quadratic form and not the objective, checked by
// the model's own numbers (qp_lineality.cpp). Empty for other models, or one too large.
std::vector<int> flatColumns(const Model& m, const std::vector<double>& lo, const std::vector<double>& up);
// A lower bound (minimisation sense) on the optimum of a proven convex quadratic model
// from the point x and the rows' duals y (signs as for the LP), by Lagrangian duality in
// the model's own units (its sums kept to twice the precision); size is the sum of the magnitudes
// of the Lagrangian's constants (the objective's and the rows' by their multipliers). False when no finite bound follows from them.
bool lagrangianBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y, double& bound,
                     double& size);
// Whether every linear and quadratic row holds at x within tolerance (or a share of its
// own constant) by its own coefficients, each product and sum kept to twice the
// precision, never against the size the columns reached: at columns of 1e15 that a flat
// direction left (B = 4.9e15, C = -4.9e15, B + C = 2) the instruction list's sum
// A + B X + C X rounds A away, and a row off by 0.56 read as held (qp_bound.cpp).
// A quadratic row is held to quadShare of its largest coefficient when that is smaller
// (0: the share that makes a point no point, 1e-4).
bool rowsHoldByParts(const Model& m, const std::vector<double>& x, double tolerance, double quadShare = 0.0);
// Whether every linear and quadratic row whose size at x (the magnitudes of its
// right-hand side, 0 or not, and of its terms there) is below 1e-5 holds within share of
// that size (sums kept as rowsHoldByParts keeps them). A row of size 7.45e-11 is broken
// by a miss of 7.45e-11, however small that is beside its coefficients.
QORDA_INTERNAL bool rowsHoldInOwnSize(const Model& m, const std::vector<double>& x, double share);
// The first row rowsHoldInOwnSize finds missed at x, -1 when none is.
QORDA_INTERNAL int rowMissedInOwnSize(const Model& m, const std::vector<double>& x, double share);
// A convex quadratic model's point x and duals y (signs as for the LP) moved by Newton
// steps on the optimality conditions over the rows and column bounds active there (the
// set corrected as the steps show it), the model's own units, sums to twice the
// precision: the local solver's absolute tolerances leave a row of right-hand side
// 1e-9 short by all of it. d gets the reduced costs there. False (x, y and d kept)
// when the set does not settle.
bool polishActiveSet(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     std::vector<double>& x, std::vector<double>& y, std::vector<double>& d);
// Integer columns, special ordered, cardinality and semicontinuous sets by depth-first
// branch and bound over local solves.
int solveMinlp(Model& m, bool proven, int& status);
// A node's relaxation over its box, from x0: the local solve, or another solver's.
using NodeSolve = std::function<void(Model& m, const std::vector<double>& lo,
                                     const std::vector<double>& up,
                                     const std::vector<double>& x0, bool proven,
                                     NlpOutcome& out)>;
// The search itself, each node solved by relax (solveMinlp: the local solve).
// verdictsProven: relax's "infeasible" proves a node empty (a semidefinite solver's,
// checked against its certificate); a local solver's does not.
QORDA_INTERNAL int searchMinlp(Model& m, bool proven, int& status, const NodeSolve& relax,
                               bool verdictsProven = true);
// Stores an interior-point outcome (values, duals, slacks, status) as the model's solution.
void storeLp(Model& m, const NlpOutcome& o);
// Whether the model must be searched by branching: integer columns, sets or
// semicontinuous columns.
bool needsBranching(const Model& m);
bool hasSetsOrSemicontinuous(const Model& m);

// The box of a search node: column bounds and the members of cardinality sets that a
// branch counted (they may be nonzero); dead when a branch left it no point.
struct SearchBox {
  const Model* model = nullptr;
  std::vector<double> lo, up;
  std::vector<char> kept;  // empty: none counted
  bool dead = false;
  const Model& m() const { return *model; }
};

// Sets and semicontinuous columns in the search (minlp_sets.cpp). openSetBox widens or
// narrows the root box to what the sets allow (a semicontinuous column to 0 and its
// range, SOS3 members to [0, 1]); settleSets applies what the box already implies (the
// last open SOS3 member at 1, members beyond a full cardinality at 0) and is false when
// the box has no point; branchOnSets gives two children, the one to search first
// first, when x breaks a set (false when x keeps them all); snapSetMembers sets members
// within the zero tolerance to 0 (and SOS3 members near 1 to 1).
void openSetBox(const Model& m, SearchBox& b);
bool settleSets(const Model& m, SearchBox& b);
bool branchOnSets(const SearchBox& b, const std::vector<double>& x, SearchBox& first,
                  SearchBox& second);
void snapSetMembers(const Model& m, std::vector<double>& x);
// Whether x keeps every set and semicontinuous column: at most one member nonzero (above
// zero) in an SOS1, at most two adjacent ones in an SOS2, exactly one member 1 and the
// others 0 in an SOS3, at most `card` nonzero in a cardinality set, a semicontinuous
// column 0 or within its range; tolerance is the slack on a value that must be 0, 1 or
// in a range. setsKept takes the search's zero tolerance for both.
QORDA_INTERNAL bool setsHold(const Model& m, const double* x, double zero, double tolerance);
bool setsKept(const Model& m, const std::vector<double>& x);
// The bounds within which a ray from x (a point keeping its sets) keeps every set: the
// members of a set that are 0 at x held there, an SOS3's members held at x, a
// semicontinuous column held at 0 or kept within its range. Along such a ray no set
// gains a nonzero member. False when x breaks a set.
bool raySetBox(const Model& m, const std::vector<double>& x, std::vector<double>& lo,
               std::vector<double>& up);

// KXfindIIS for models with nonlinear rows, sets or semicontinuous columns: deletion
// filters whose tests solve the parts (minlp_iis.cpp).
int findIisBySolves(Model& m, int level);
// KXfindIUS for nonlinear models and models with sets (minlp_ius.cpp).
int findIusBySolves(Model& m, int level);
// Duals of the nonlinear model with the integer columns fixed at the incumbent.
QORDA_INTERNAL int solveFixedNlp(Model& m);

// The model's user function (KXsetUsercalc) as the evaluator calls it.
QORDA_INTERNAL UserFn userOf(const Model& m);
// Slacks (minus each row's value) at x and the largest row violation; rows the
// evaluator cannot compute keep slack 0.
void rowSlacks(const Model& m, const std::vector<double>& x, std::vector<double>& slack,
               double& violation);
// A point handed back from a rewritten copy measured in the model's own units: its
// slacks, the largest miss of a row or a bound, and the objective's value (left as it
// was where the evaluator cannot compute it). A point of another length is left alone.
void measurePoint(const Model& m, const std::vector<double>& x, std::vector<double>& slack,
                  double& infeas, double& objective);

// 0 when the objective and every row are proven convex in their sense, else 2018; a
// model found to be a cone program (coneProgram) is marked with convexity 3.
bool coneProgram(const Model& m);
int checkConvexity(Model& m);
QORDA_INTERNAL bool modelLinear(const Model& m);
// Whether every row is linear (the objective may not be).
QORDA_INTERNAL bool rowsLinear(const Model& m);
bool modelQuadratic(const Model& m);  // some quadratic term, nothing more general

}  // namespace qorda

#endif
