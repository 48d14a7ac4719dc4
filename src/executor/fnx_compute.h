// Values of the numeric functions of fixed argument count, with their domain
// rules: which arguments are outside the domain and whether the violation
// depends on known numbers only.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct FunctionOutcome {
  double value = 0.0;
  bool domain = false;    // error 5 is deferred
  std::int32_t stop = 0;  // its stop flag
  bool refused = false;   // a routine refused: the entry holds value before the deferral
  bool typed = false;     // with a refusal: the result type is combined first
};

// Function `op` on n arguments a[0..n-1]; known[k] tells whether argument k is
// a known number.
FunctionOutcome computeFunction(EnvState& st, std::int32_t op, const double* a,
                                const bool* known);

}  // namespace zolma
