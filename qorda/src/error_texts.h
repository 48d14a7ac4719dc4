// The texts of the library's error codes.
#ifndef QORDA_ERROR_TEXTS_H
#define QORDA_ERROR_TEXTS_H

#include "qorda/qorda.h"

namespace qorda {

// One code with its message. The table fills these by position, so code must stay before text. The
// text points to a string literal, which lives as long as the program and is never freed;
// KXgetErrorMessage copies it into the caller's buffer through a "%s" format, so a percent sign in
// a message would be printed as it stands. That copy holds 999 characters at most, and a longer
// message would be cut.
struct ErrorText {
  int code;
  const char* text;
};

// Searched from the top until a code matches, so the order is free but a repeated code would show
// only its first text. A code without an entry is reported as unknown, so a new error code needs a
// line here. The step limit's text is the fallback for when no environment is given or none of its
// records supplies the details. The last entry writes its number out, and it must stay equal to
// the constant its comment names. Messages split over several literals are joined as they stand,
// so each piece needs its trailing space.
constexpr ErrorText kErrorTexts[] = {
    {QORDA_OK, "No error."},
    {QORDA_ERR_NO_MEMORY, "Out of memory."},
    {QORDA_ERR_BAD_HANDLE, "Invalid environment or model handle."},
    {QORDA_ERR_BAD_ARGUMENT, "Invalid argument."},
    {QORDA_ERR_NO_MODEL, "No model is loaded."},
    {QORDA_ERR_BAD_INDEX, "Index out of range."},
    {QORDA_ERR_UNKNOWN_PARAM, "Unknown parameter id for this scope."},
    {QORDA_ERR_UNKNOWN_INFO, "Unknown or unavailable information id."},
    {QORDA_ERR_BAD_INSTRUCTION, "Malformed instruction list."},
    {QORDA_ERR_NO_CORRELATION, "The model has no correlation matrix."},
    {QORDA_ERR_NOT_PSD, "The correlation matrix is not positive semidefinite."},
    {QORDA_ERR_NO_PROPERTY, "The model has no row property data."},
    {QORDA_ERR_NO_SOLUTION, "No solution is available."},
    {QORDA_ERR_NOT_SUPPORTED, "The model needs a solver this library does not provide."},
    {QORDA_ERR_FILE_FORMAT, "Error in the file read."},
    {QORDA_ERR_FILE_OPEN, "The file cannot be opened."},
    {QORDA_ERR_ITERATION_LIMIT, "Iteration limit reached."},
    {QORDA_ERR_TIME_LIMIT, "Time limit reached."},
    {QORDA_ERR_NOT_CONVEX, "The model is not convex."},
    {QORDA_ERR_NUMERIC, "Numerical error."},
    {QORDA_ERR_INTERRUPTED, "The solver was interrupted."},
    {QORDA_ERR_LP_FILE_WRITE, "LP files cannot be written."},
    {QORDA_ERR_DUPLICATE_SEMICONT, "Duplicate semicontinuous variable."},
    {QORDA_ERR_SEMICONT_BOUNDS, "Bounds out of range on a semicontinuous variable."},
    {QORDA_ERR_ROW_NOT_LINEAR, "The row is not linear."},
    {QORDA_ERR_SEQUENCE, "Row-wise loading calls out of order."},
    {QORDA_ERR_NUMBER_RANGE,
     "A coefficient, bound or right-hand side is too large in magnitude for the linear "
     "solvers."},
    {QORDA_ERR_STOC_DATA, "The stochastic data do not fit the model."},
    {QORDA_ERR_TOO_MANY_SCENARIOS, "The scenario tree has too many scenarios."},
    {QORDA_ERR_STOC_UNBOUND, "A random variable has no distribution."},
    {QORDA_ERR_SMPS_ENTRY, "SMPS cannot express an entry that depends on two independent distributions."},
    {QORDA_ERR_CHANCE_UNBOUNDED,
     "A chance-constrained row has no finite bound over its columns' bounds: it cannot be "
     "relaxed in a scenario."},
    {QORDA_ERR_SMPS_CHANCE,
     "SMPS and SMPI files cannot hold chance-constrained sets: the model is not written."},
    {QORDA_ERR_FILE_FORM, "MPS and LP files cannot hold this model: write it as an MPI file."},
    {QORDA_ERR_SDP_ROW,
     "A row of a model with a semidefinite matrix is neither linear nor quadratic: the "
     "semidefinite solver takes linear and convex quadratic rows only."},
    {QORDA_ERR_POSD_STOC,
     "SMPS and SMPI files and the deterministic equivalent of a stochastic program cannot "
     "hold a semidefinite matrix row: the model is not written or solved."},
    {QORDA_ERR_POSD_SETS,
     "Infeasible and unbounded sets are not searched in a model with a semidefinite matrix "
     "row."},
    {QORDA_ERR_STEP_LIMIT,
     "The search stopped at its step limit, parameter 5343. Its best point, if it "
     "found one, is kept as feasible."},
    {2080,  // kErrSetsAlone (iis_parts.h)
     "The special ordered, cardinality and semicontinuous sets leave no point by themselves, "
     "with the integrality of their members: no row or bound is needed."},
};

}  // namespace qorda

#endif
