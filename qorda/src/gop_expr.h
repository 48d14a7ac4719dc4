// Expression trees of the global solver: an instruction list read into nodes (children
// before parents, the root last) with constants folded, each node classed by how the
// solver bounds and relaxes it; interval evaluation up the tree and the narrowing of
// the operands down the tree. Internal to libqorda.
#ifndef QORDA_GOP_EXPR_H
#define QORDA_GOP_EXPR_H

#include <cstdint>
#include <vector>

#include "gop_interval.h"

namespace qorda::gop {

// How a node is bounded and relaxed.
enum Form : int {
  kConst,        // a number
  kVar,          // a column
  kLinear,       // +, -, negation, a product or quotient with a number
  kUni,          // a univariate function of its one variable child
  kProduct,      // product of two variable children
  kQuotient,     // quotient with a variable divisor
  kMinMax,       // MIN or MAX of its children
  kUnsupported,  // bounded by nothing: an operation the solver does not relax
};

struct Node {
  int op = 0;        // instruction code (0 for numbers and columns)
  Form form = kConst;
  int col = -1;      // kVar
  double value = 0;  // kConst
  int first = 0, count = 0;  // children: Expr::args[first .. first + count)
  Univariate uni;    // kUni
  int operand = -1;  // kUni: the variable child
  std::uint64_t shape = 0;  // hash of the subtree's operations, columns and numbers
};

struct Expr {
  std::vector<Node> nodes;
  std::vector<int> args;
  int unsupported = 0;           // the first code the solver cannot bound, 0 none
  // The first code the search can neither relax nor branch on, 0 none: as unsupported,
  // but an @IF and the comparisons and logical operations of its condition are branched on.
  int unsearchable = 0;
  std::vector<int> nonlinearCols;  // columns below a node that is not linear (sorted)
  // Those of them read nonlinearly outside every @IF (sorted).
  std::vector<int> nonlinearOutsideIf;
  int root() const { return static_cast<int>(nodes.size()) - 1; }
  const int* children(int k) const { return args.data() + nodes[k].first; }
};

// Reads one instruction list; 0, or 2008 for a list the evaluator would refuse.
QORDA_INTERNAL int buildExpr(const int* code, int length, const std::vector<double>& numbers, Expr& out);

// The tree again with every column whose box interval is one point read as that number,
// constants folded anew (products with a factor 0 among them, and a quotient T / T whose
// divisor's interval over the box does not hold 0, read as 1).
QORDA_INTERNAL Expr substituteColumns(const Expr& e, const std::vector<Interval>& box);

// Interval of every node over the box of the columns; false when some node has no value
// there (an operand outside a function's domain everywhere).
QORDA_INTERNAL bool forwardIntervals(const Expr& e, const std::vector<Interval>& box, std::vector<Interval>& iv);

// Whether the root's values over the box are bounded as real numbers, below (side -1),
// above (side 1) or both (side 0), given the nodes' intervals iv over it: a node is,
// on a side, when its interval's end there is finite, or when it reads children bounded
// as it needs (a sum's terms on the same side, a monotone function's operand, any other
// operation's operands on both sides) through an operation without a pole there (a
// continuous function of a compact set). An interval end that overflowed past the
// largest double (cosh 712 is 4.9e308) is then a value too large to hold, not a growth
// without end; a quotient whose divisor may be 0, a negative power of an operand that
// may be 0 and a column without a finite bound are growth without end.
QORDA_INTERNAL bool boundedOverBox(const Expr& e, const std::vector<Interval>& iv, int side);

// True when nodes a and b compute the same function of the columns: the same operations
// over the same columns and numbers (a random variable or a user function is like no
// other node).
QORDA_INTERNAL bool sameTree(const Expr& e, int a, int b);
// The same for node a of one tree and node b of another.
bool sameTrees(const Expr& ea, int a, const Expr& eb, int b);

// Per node, whether the root reads it: the operands of a folded node (a product with a
// factor 0) are read by nothing, and neither bound nor relax anything.
std::vector<char> reachable(const Expr& e);

// Narrows the operands of every node to the values that can give the node's interval
// (the root's interval already cut to the row's range), and the columns of the box with
// them; false when some interval becomes empty.
QORDA_INTERNAL bool backwardIntervals(const Expr& e, std::vector<Interval>& iv, std::vector<Interval>& box);

// Value of node k from its children's values (its instruction evaluated); false when
// the evaluator refuses.
bool nodeValue(const Expr& e, int k, const std::vector<double>& vals, double& out);

}  // namespace qorda::gop

#endif
