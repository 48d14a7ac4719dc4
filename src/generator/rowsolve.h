// Solving one generated row for one variable: the row's value and derivative,
// the reverse-communication root finder and clamped integer rounding.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Solves row for variable within its bounds. status 0 solved, -1 solved but the
// root is not unique, 1 not solved. failures counts evaluations that ended with
// evaluator status 5.
void secslv_(Workspace& ws, EnvState& st, const std::int32_t& row, const std::int32_t& variable,
             std::int32_t& failures, int& status);

// One step of the root finder over the state x, f, g, s (four entries each; s[3]
// is the phase, 0 before the first call and 0 again on convergence). The next
// point to evaluate is returned in x[0].
void rooter_(double* x, double* f, double* g, std::int32_t* s);

// The root finder's convergence test: the row's value f at x is zero to within its
// rounding.
bool rootConverged(double x, double f);

// The value of generated row `row` at the current variable values. status 0; 8
// frame longer than 60; 5 the evaluator's failure value; other evaluator errors.
void gcomp2_(Workspace& ws, EnvState& st, const std::int32_t& row, double& value, int& status,
             double& second);

// Forward-difference derivative of the row by the variable; needs the row's
// current value in RowValue. status 0, or 1 when the row cannot be evaluated.
void cmprtl_(Workspace& ws, EnvState& st, const std::int32_t& row, const std::int32_t& variable,
             double& derivative, int& status);

// Integer rounding clamped to +-2147483640: nearest (halves away from zero),
// down and up.
double nearestint_(const double& x);
double rounddown_(const double& x);
double roundup_(const double& x);

}  // namespace zolma
