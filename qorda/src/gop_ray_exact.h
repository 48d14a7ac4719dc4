// The exact pieces the ray proofs share: trees read as affine functions of the columns a
// ray moves (the others held at a base point) with rational coefficients, the LP that
// proposes a direction, its readings as exact rational directions, and the whole steps
// and bounds such a direction must keep. Internal to libqorda.
#ifndef QORDA_GOP_RAY_EXACT_H
#define QORDA_GOP_RAY_EXACT_H

#include <utility>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "gop.h"

namespace qorda::gop::rays {

namespace mp = boost::multiprecision;
using Rational = mp::cpp_rational;
using Terms = std::vector<std::pair<int, Rational>>;  // column, coefficient; sorted

// The subtree of e under node root, as a tree of its own (children before parents),
// each product of a tree with itself as that tree's square.
Expr subtree(const Expr& e, int root);

// One step down a sum read with factors: where node k of e is a sum, difference,
// negation, or product or quotient with a number, its operands go onto stack with their
// factors (f times the number) and the answer is Pushed; Stop for any other node; Bad
// for a number that is not finite (or a quotient by 0).
enum class LinearStep { Pushed, Stop, Bad };
LinearStep pushLinearOperands(const Expr& e, int k, const Rational& f,
                              std::vector<std::pair<int, Rational>>& stack);

// a + sign * b over sorted terms, dropping zeros.
Terms combine(const Terms& a, const Terms& b, int sign);
// a times f.
Terms scaled(const Terms& a, const Rational& f);
// The rate of the affine function t along d.
Rational rate(const Terms& t, const std::vector<Rational>& d);

// Reads e with the columns where moving[j] is 0 held at base. Columns read beneath an
// operation that is not affine in the moving ones go into hold; terms is the root's
// affine part (empty when it reads no moving column that way). False when the work
// would pass the budget.
bool readAffine(const Expr& e, const std::vector<char>& moving, const std::vector<double>& base,
                std::vector<char>& hold, Terms& terms, double& work);

// The value of e at the point at (every column held there) as an exact rational: false
// when e reads a function or a number is not known exactly, or the work passes the budget.
bool exactValue(const Expr& e, const std::vector<double>& at, Rational& value, double& work);

// A row of the direction's LP: the rate of an affine function, at most 0 ('L'), at
// least 0 ('G') or 0 ('E').
struct RateRow {
  Terms terms;
  char type = 'E';
};

// The LP over the columns a ray may move: the least rate of the objective (minimisation
// sense) with every row's rate kept, each step within [-1, 1], and of sign way[j] where
// that is not 0 (+1 up only, -1 down only).
struct DirectionLp {
  std::vector<char> moving;
  std::vector<int> way;
  std::vector<RateRow> rows;
  Terms objective;
};

// The LP's direction (per model column, as doubles); empty when it finds none along
// which the objective falls. solved: whether Clp settled the LP (an empty answer then
// shows that no direction falls by more than its tolerance).
std::vector<double> solveDirectionLp(const DirectionLp& lp, bool& solved);
inline std::vector<double> solveDirectionLp(const DirectionLp& lp) {
  bool solved = false;
  return solveDirectionLp(lp, solved);
}

// The LP's direction read exactly, in the order to try: as simple fractions (an equality
// row's rate is then exactly 0 where the LP's was 0 within its tolerance), as it is, the
// simple one moved exactly onto the rows it leaves at a rate of 0, and the one as it is
// moved so (a step of 4.9E-13 beside 1, which simple fractions drop).
std::vector<std::vector<Rational>> exactDirections(const DirectionLp& lp, const std::vector<double>& d);

// Whether d moves no column across a finite bound of box, moves only columns where
// moving is set, and moves integer columns (whole at base) by whole steps: step is then
// the least length of such a step (below 2^60).
bool keepsBoundsAndSteps(const Problem& p, const Box& box, const std::vector<double>& base,
                         const std::vector<char>& moving, const std::vector<Rational>& d,
                         mp::cpp_int& step);

// base + t d for a whole number of steps t of about length times base's size (at least
// 1), integer columns rounded.
std::vector<double> pointAlong(const Problem& p, const std::vector<double>& base,
                               const std::vector<Rational>& d, const mp::cpp_int& step, double length);

}  // namespace qorda::gop::rays

#endif
