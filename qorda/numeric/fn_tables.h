// Constant tables of the function library: the inverse-normal rational
// approximation and the month tables of the calendar routines.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// Odeh-Evans rational approximation of the normal quantile: numerator p_k and
// denominator q_k, k = 0..4, used as z = y + P(y) / Q(y).
inline constexpr std::array<double, 5> kNormInvNum = {-0.322232431088, -1.0, -0.342242088547,
                                                      -0.0204231210245, -0.0000453642210148};
inline constexpr std::array<double, 5> kNormInvDen = {
    0.099348462606, 0.588581570495, 0.531103462366, 0.10353775285, 0.0038560700634};

// Days of each month, January first; February's leap day comes from the
// leap-year test.
inline constexpr std::array<std::int32_t, 12> kDaysMonth = {31, 28, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};

// Days before each month of a March-based year (March, April, ..., December,
// January, February) and the year's end: element i - 1 is NCUM(i).
inline constexpr std::array<std::int32_t, 13> kDaysBeforeMonth = {0,   31,  61,  92,  122, 153, 184,
                                                                  214, 245, 275, 306, 337, 365};

}  // namespace zolma
