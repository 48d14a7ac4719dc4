// Numeric evaluation of instruction lists: the value of each instruction code, the
// local first and second partial derivatives of each, and a recorded evaluation (tape)
// with reverse-mode gradients, forward-over-reverse Hessian columns and the sparse
// Hessian by edge pushing.
#ifndef QORDA_EVAL_H
#define QORDA_EVAL_H

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Entry points the unit tests and the nonlinear solver module call directly, exported
// beside the C interface.
#define QORDA_INTERNAL __attribute__((visibility("default")))

namespace qorda {

struct Model;

// The user function (code 1054): value for the arguments; nonzero status on failure.
using UserFn = std::function<int(int nargs, const double* args, double& result)>;

// Value of code on its n stack values a (deepest first). 0, or 2019 for a domain error
// or a result that is not finite. USER is evaluated through user (2012 when absent).
QORDA_INTERNAL int evalOp(int code, const double* a, int n, double& r, const UserFn& user = {});

// Value of a distribution code (dist_table.h); 0 or 2019.
int evalDist(int code, const double* a, int n, double& r);
// Density (1), cumulative (2) or inverse (3) of distribution dist (701..820) with its
// parameters in params[0..2] at x; 0, 2003 for a bad kind, 2019 for a domain error.
int evalDistribution(int dist, int kind, const double* params, double x, double& r);
bool knownDistribution(int dist);

// Local partials of code at a: g[k] = d f / d a_k and, when h is given, the symmetric
// n x n matrix h[k * n + l] of second partials. Smooth elementary functions are exact;
// the library's special and distribution functions, and the user function, are
// differentiated by central differences of their values.
QORDA_INTERNAL int opPartials(int code, const double* a, int n, double r, double* g, double* h,
               const UserFn& user);
// The same partials as computed, an infinite one (a square root or a fractional power
// at 0) included: 0, or the failure of a partial by differences.
int localPartials(int code, const double* a, int n, double r, double* g, double* h,
                  const UserFn& user);

// Which second partials of code can be nonzero: none (linear or piecewise in its
// values), only between a product's two factors, a quotient's pairs that hold its
// divisor, or any.
enum class Curvature { kNone, kProduct, kQuotient, kAny };
Curvature curvatureOf(int code);
// Whether code is piecewise constant: all its partials are zero.
bool piecewiseConstant(int code);

// A product in which a zero factor wins: an infinite partial reached by no adjoint or
// direction adds nothing.
inline double times(double a, double b) { return a == 0.0 || b == 0.0 ? 0.0 : a * b; }

// One entry of a Hessian's lower triangle: row >= col.
struct HessEntry {
  int row, col;
  double value;
};

// A recorded evaluation of one list at one point. A value whose derivative is infinite
// there (a square root or a fractional power at 0) is recorded: its partials count only
// where a nonzero adjoint or direction reaches them, so a column held fixed at such a
// point leaves the derivatives in the other columns finite. The callers check the
// entries they use.
class QORDA_INTERNAL Tape {
 public:
  // Records the list at x: compile, then evaluate with derivatives. 0, 2008 for a
  // malformed list, 2019 for a domain error or a value that is not finite.
  int record(const int* code, int length, const std::vector<double>& numbers,
             const double* x, const UserFn& user, bool second);
  // Reads the list's structure once (nodes, their operands, the numbers), keeping room
  // for second partials when second is set. 0 or 2008.
  int compile(const int* code, int length, const std::vector<double>& numbers, bool second);
  // Evaluates the compiled list at x; with derivatives, the local partials and the
  // adjoints too (gradient, hessianColumn and hessianEntries read them). Replaying the
  // structure skips the reading of the list at every point. 0 or 2019; nothing may be
  // read after a failure but another evaluation.
  int evaluate(const double* x, const UserFn& user, bool derivatives);
  double value() const { return chain_ ? chainValue_ : val_.empty() ? 0.0 : val_.back(); }
  // Adds weight * gradient into grad (indexed by column); an entry may be infinite.
  void gradient(double weight, double* grad);
  // Adds weight * (Hessian column j) into col (indexed by column); an entry may be
  // infinite.
  void hessianColumn(int j, double weight, double* col);
  // Appends weight * the Hessian's lower triangle to out in one reverse sweep of second
  // order (edge pushing): the pairs it reaches only, a pair possibly more than once (the
  // entries add); an entry may be infinite. The list must have been recorded with
  // second partials. Its cost follows the pairs that nonlinear nodes join, not the
  // columns.
  void hessianEntries(double weight, std::vector<HessEntry>& out);
  // Frees the room hessianEntries keeps between calls (a node's pending entries), for a
  // caller that wants no more Hessians of this list (its Hessian is constant).
  void releaseHessianRoom() {
    std::vector<PendingEdge>().swap(edges_);
    std::vector<int>().swap(edgeHead_);
    std::vector<std::pair<int, double>>().swap(edgeScratch_);
  }
  // Frees the second partials too, for a caller that has taken the list's constant
  // Hessian once: values and gradients are evaluated as before; hessianColumn and
  // hessianEntries then see no curvature.
  void releaseSecondPartials() {
    releaseHessianRoom();
    std::vector<double>().swap(h_);
    std::vector<int>().swap(hBegin_);
    std::vector<double>().swap(dot_);
    std::vector<double>().swap(adjDot_);
  }
  // Whether the list was compiled as a sum of products (eval_chain.cpp): no nodes are
  // kept, and there are no Hessians to take.
  bool isChain() const { return chain_; }
  // Compiles the list as such a chain only, as compile without second partials does
  // when it is one: true when it is (the tape is then ready), else nothing is compiled.
  bool compileAsChain(const int* code, int length, const std::vector<double>& numbers);
  // The most columns among the factors of one term of a chain: its degree as a
  // polynomial (at most 2: a quadratic, its Hessian constant).
  int chainDegree() const;

 private:
  std::vector<double> val_, g_, h_, adj_, dot_, adjDot_, a_;
  // Per node its operation (an instruction code), or for a leaf 0 (a number) or -1 -
  // its column: one word where an operation and a column took two (a sum of 20,000
  // squares has 200,000 nodes). argBegin_ and hBegin_ say where a node's operands and
  // second partials begin; copyOf_ is the node the last one repeats, or -1.
  std::vector<int> op_, argBegin_, args_, hBegin_;
  int copyOf_ = -1;
  // The column whose value node v is, or -1.
  int columnOf(size_t v) const { return op_[v] < 0 ? -1 - op_[v] : -1; }
  // The Hessian's pending entries with nodes or columns below a node, in one pool: per
  // node the first of its entries (-1 for none), each entry its partner's key, weight
  // and the next of its node's (no room taken per node: a sum of 20,000 squares has
  // 20,000 nodes with one entry each); a node's entries are gathered into the scratch
  // list when it is pushed.
  struct PendingEdge {
    int partner;
    int next;
    double w;
  };
  std::vector<PendingEdge> edges_;
  std::vector<int> edgeHead_;
  std::vector<std::pair<int, double>> edgeScratch_;
  // A list that is a chain of sums and differences of products of numbers and columns,
  // compiled without the first derivatives' second partials, is kept as its leaves
  // (column, or -1 and the number), each term's end and sign: a tenth of the nodes'
  // memory, replayed without dispatch (eval_chain.cpp).
  bool chain_ = false;
  double chainValue_ = 0.0;
  // leafCol_ holds a column's place in chainCols_ (the list's columns, sorted), or -1 - k
  // for the number leafNum_[k]; chainX_ the columns' values at the last evaluation.
  std::vector<int> leafCol_, termEnd_, chainCols_;
  std::vector<double> leafNum_, chainX_;
  std::vector<char> termMinus_;
  // A chain whose every term is a number times two columns (a written-out x'Vx) over
  // at most 65,536 columns is kept as each term's number, its sign folded in, and the
  // places of its two columns in one word (eval_pairs.cpp): 12 bytes a term where the
  // leaves take 25; a leading lone number (a sum's 0) is pairLead_. pairs_ is set with
  // chain_. Terms that are all added and whose numbers follow one another in the
  // numbers handed to the compile are read there (pairRun_, 4 bytes a term): such a
  // tape is evaluated only while those numbers stand as they were, as every tape is
  // (each is compiled from a model's numbers and used while that model is solved).
  bool pairs_ = false, pairLeads_ = false;
  double pairLead_ = 0.0;
  const double* pairRun_ = nullptr;
  std::vector<double> pairNum_;
  std::vector<std::uint32_t> pairCols_;
  const double* pairNumbers() const { return pairRun_ ? pairRun_ : pairNum_.data(); }
  bool compilePairs(const int* code, int length, const std::vector<double>& numbers);
  void releasePairs();
  int evaluatePairs();
  void gradientPairs(double weight, double* grad) const;
  bool compileChain(const int* code, int length, const std::vector<double>& numbers);
  void reserveChain(const int* code, int length);
  // Frees the chain's leaves and terms, room included: a list read as nodes keeps none.
  void releaseChain();
  void localColumns();
  double chainLeaf(size_t l) const {
    const int c = leafCol_[l];
    return c >= 0 ? chainX_[static_cast<size_t>(c)] : leafNum_[static_cast<size_t>(-1 - c)];
  }
  int evaluateChain(const double* x, bool derivatives);
  void gradientChain(double weight, double* grad) const;
  void gradientOfThree(size_t begin, double sign, double weight, double* grad) const;
  // Logarithms of sums of exponentials (eval_expsum.cpp): per such sum its nodes,
  // ascending, and whether one of them overflowed in the current evaluation; per node
  // (empty when the list has none) the sum it belongs to, -2 - that sum for its
  // logarithm, or -1.
  struct ExpSum {
    std::vector<int> nodes;
    bool spilled = false;
  };
  std::vector<ExpSum> expSums_;
  std::vector<int> expSumOf_;
  bool numberNode(int v) const;
  std::vector<int> expSumNodes(int v) const;
  void findExpSums();
  void startExpSums();
  bool spillIntoExpSum(int v);
  bool expSumNeedsShift(int v) const;
  int shiftedExpSum(int v, bool derivatives);
  // Whether node v keeps second partials (none are kept without the room for them).
  bool curvedAt(int v) const {
    return !hBegin_.empty() && hBegin_[static_cast<size_t>(v) + 1] > hBegin_[static_cast<size_t>(v)];
  }
  void reverse();
  int arithmetic(int v, int b, bool derivatives);
  bool squareAt(int b) const;
  int square(int v, int b, bool derivatives);
  void reserveFor(const int* code, int length, const std::vector<double>& numbers, bool second);
  int edgeKey(int node) const;
  void addEdge(int p, int q, double w, double weight, std::vector<HessEntry>& out);
  void pushNode(int v, double weight, std::vector<HessEntry>& out);
};

// Value of one list at x by a single pass over its words, nothing recorded: for a
// caller that wants the value only. 0, 2008 for a malformed list, 2019 for a domain
// error or a value that is not finite (as Tape::record).
QORDA_INTERNAL int evaluateList(const int* code, int length, const std::vector<double>& numbers,
                                const double* x, const UserFn& user, double& value);

// Value, gradient (dense, nVars) and Hessian (dense row-major nVars x nVars) of one list
// at x: a direct entry for the tests. grad and hess may be null; 2019 when an entry of
// either is not finite.
QORDA_INTERNAL int evalListAt(const std::vector<int>& code, const std::vector<double>& numbers,
                              int nVars, const double* x, double& value, double* grad,
                              double* hess, const UserFn& user = {});

}  // namespace qorda

#endif
