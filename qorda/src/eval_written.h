// Plain evaluation of a list as it is written, without the shifted log-sum-exp that the
// tape and evaluateList fall back on.
#ifndef QORDA_EVAL_WRITTEN_H
#define QORDA_EVAL_WRITTEN_H

#include <vector>

#include "eval.h"

namespace qorda {

// Value of one list at x by a single pass over its words as written: an exponential
// past the double range is a numeric error (2019) here, even under a logarithm.
int evaluateListAsWritten(const int* code, int length, const std::vector<double>& numbers, const double* x,
                          const UserFn& user, double& value);

}  // namespace qorda

#endif
