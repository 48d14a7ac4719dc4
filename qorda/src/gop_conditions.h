// Conditional terms of the global solver: @IF and the comparisons and logical
// operations of its condition. Their intervals over a box (a condition is decided
// there when every point gives it the same truth), the narrowing of a comparison's
// operands once its truth is known, the value of a subtree at a point, and where along
// one column a condition flips (the search splits the box there). Internal to libqorda.
#ifndef QORDA_GOP_CONDITIONS_H
#define QORDA_GOP_CONDITIONS_H

#include <vector>

#include "gop_expr.h"
#include "opcodes.h"

namespace qorda::gop {

// A comparison (=, <>, <=, >=, <, >) or a logical operation (AND, OR, NOT).
bool isLogicOp(int op);

// A three-operand @IF.
inline bool isConditional(const Node& n) { return n.op == OP_IF && n.count == 3; }

// The interval of a logical operation's value (0 or 1) from its operands' intervals a:
// a point where every pair of values gives the same answer, else [0, 1].
QORDA_INTERNAL Interval logicInterval(int op, int count, const Interval* a);

// The branch an @IF takes over the whole box given its condition's interval: 1 the
// first, 2 the second, 0 either.
int decidedBranch(const Interval& condition);

// The argument a MIN or MAX node k takes over the whole box, given the nodes' intervals
// iv (its interval lies below every other's for MIN, above for MAX): its place among
// the children, -1 when none does (or k is no MIN or MAX).
QORDA_INTERNAL int decidedArgument(const Expr& e, int k, const std::vector<Interval>& iv);

// Narrows the operands of an @IF and of a logical operation from the node's interval
// iv[k] (the range its parents leave it): a branch an @IF cannot take fixes its
// condition, a truth known of a comparison narrows its sides. False when an interval
// becomes empty.
QORDA_INTERNAL bool backwardConditional(const Expr& e, int k, std::vector<Interval>& iv);

// The value of node k at the point x (x[j] the value of column j); false when the
// evaluator refuses some node of its subtree.
bool subtreeValue(const Expr& e, int k, const double* x, double& out);

// Per node, whether the relaxation reads it over the box whose node intervals are iv:
// as reachable, but an @IF reads only the branch it takes when its condition is
// decided, and nothing (it is a term of its own) when not; a MIN or MAX that the box
// decides reads only the argument it takes.
QORDA_INTERNAL std::vector<char> relaxedNodes(const Expr& e, const std::vector<Interval>& iv);

// Whether the root reads a MIN or MAX.
bool hasMinMax(const Expr& e);

// Whether the root reads an @IF, or a MIN or MAX.
bool hasConditional(const Expr& e);

// The columns beneath node k.
std::vector<int> columnsBeneath(const Expr& e, int k);

// Where the truth of condition node k (or the argument MIN or MAX node k takes) flips
// along column j within the box, the other
// columns held at x: a point within a rounding error of the flip, found from x[j]
// towards the ends; towards an infinite end, by doubling steps, or the first step past
// which the condition is decided. NaN when none is found.
QORDA_INTERNAL double flipAlong(const Expr& e, int k, const double* x, int j, const std::vector<Interval>& box);

}  // namespace qorda::gop

#endif
