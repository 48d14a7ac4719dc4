// Whether two columns of coefficients are proportional in the decimals they were
// written as (qp_decimal_pair.cpp).
#ifndef QORDA_QP_DECIMAL_PAIR_H
#define QORDA_QP_DECIMAL_PAIR_H

#include <vector>

#include "eval.h"

namespace qorda {

// Whether b is a multiple of a exactly in the shortest decimals that read back to their
// entries (the decimals a user wrote, for entries of up to 15 significant digits, and
// the full ones of a copy written to 17): the same entries 0, and every cross product
// a_i b_k = b_i a_k exact in integers. A regressor copied in other units is proportional
// so only when its digits say so: one rounded to 12 decimal places is not, though its
// doubles stand within their rounding of a multiple of the first.
QORDA_INTERNAL bool proportionalAsWritten(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace qorda

#endif
