// The dependence classifier: a generated row's code run symbolically to tell
// how the row depends on one candidate variable.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Classes of xecute_lincheck_.
inline constexpr int kClassAffine = 0;        // affine in the candidate, nonzero coefficient
inline constexpr int kClassLinearMixed = 1;   // linear, also depends on other open variables
inline constexpr int kClassUnknown = 2;       // could not be classified
inline constexpr int kClassNonlinear = 3;
inline constexpr int kClassIndependent = 4;
inline constexpr int kClassUndefined = 5;

// Statuses of the classifier (its result).
inline constexpr int kLincheckDone = 0;
inline constexpr int kLincheckInvalidCode = 1;    // an instruction it cannot read
inline constexpr int kLincheckCorruptStack = 2;   // an operand type outside 0..6

// Classifies generated row `row` for variable `candidate`; code is the CodeStream
// block's base (word 1 at code[0]). Returns a status; a nonzero status leaves
// class 2 (the invalid code is then in the EnvState's ErrorRecord int 2).
int xecute_lincheck_(Workspace& ws, EnvState& st, const std::int32_t& row,
                     const std::int32_t& candidate, const std::int32_t* code, int& cls);

// True when generated row `row`, all its other variables fixed, is proven strictly
// monotone in `candidate` over [lower, upper] (affine with a nonzero coefficient, or
// built of strictly monotone pieces: a square of an affine piece counts when that
// piece keeps one sign over the bounds), so that it has at most one root there.
bool rowStrictlyMonotone(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t candidate,
                         double lower, double upper);

// Combined type of the top n operand types (types[k - 1] is slot k). largest and
// smallest are the extremes; depends := -1 when the result lies in 3..5. A type
// outside 0..6 gives the result -1 (a corrupt stack).
int check_symbolic_stack_(const int& n, const std::int32_t* types, const int& top, int& largest,
                          int& smallest, int& depends);

}  // namespace zolma
