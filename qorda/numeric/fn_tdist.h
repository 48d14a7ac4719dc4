// Student t, chi-square and F cumulative probabilities for real degrees of
// freedom (@PTD, @PCX, @PFD): integer-df series interpolated in the df, with
// normal and chi-square approximations for large df. Stateless; a negative
// result is a domain error.
#pragma once

#include <cstdint>

namespace zolma {

// P(T <= t) for nu degrees of freedom. result may alias nu.
void kxrptd_(const double& t, const double& nu, double& result);
// P(T <= t) for integer n; returns 1 (result 0) for n < 1.
int kxiptd_(const double& t, const std::int32_t& n, double& result);
// P(chi-square <= x) for nu degrees of freedom. result may alias nu.
void kxrpcx_(const double& nu, const double& x, double& result);
// P(chi-square <= x) for integer k; returns 1 (result 0) for k < 1.
int kxipcx_(const std::int32_t& k, const double& x, double& result);
// P(F <= x) for d1 and d2 degrees of freedom.
void kxrpfd_(const double& d1, const double& d2, const double& x, double& result);
// P(F <= x) for integer m and n.
void kxipfd_(const std::int32_t& m, const std::int32_t& n, const double& x, double& result);

}  // namespace zolma
