// Random numbers, stratified quasi-random samples and ranking: @RAND, @QRAND
// and @RANK. No state is kept: seeds and arrays belong to the caller.
#pragma once

#include <cstdint>

namespace zolma {

// @RAND(x): a number in (0, 1) that depends only on x; feeding it back as the
// next x continues the same integer sequence.
void randlf_(const double& x, double& u);
// Next number in (0, 1) of the seed's sequence; the seed takes the new state.
double KXrand(std::int32_t& seed);
// n points of m dimensions in (0, 1), stratified, into x (point after point);
// strata: m integers, work: n doubles.
void KXqrand(std::int32_t n, std::int32_t m, double* x, std::int32_t& seed, std::int32_t* strata,
             double* work);
// @QRAND's filler: KXqrand on the caller's arrays; returns 0.
int _KXQRANDF(const std::int32_t& n, const std::int32_t& m, double* x, std::int32_t& seed,
              std::int32_t* strata, double* work);
// Ranks 1..n of the values, ties broken by k key columns (keys of item i, from 1,
// at keys[(i - 1) * k + c]); returns 1, or 0 when the index memory is lacking.
int _RANKIT(const std::int32_t& n, const double* values, const std::int32_t& k, const double* keys,
            double* ranks);
// Quicksorts count item numbers (from 1) by value, or by value then keys.
void qsort3(std::int32_t count, std::int32_t* index, const double* values);
void qsort4(std::int32_t count, std::int32_t* index, const double* values, std::int32_t k,
            const double* keys);
// -1, 0 or 1: the order of items a and b by value, then by the keys in turn.
int cmp(std::int32_t a, std::int32_t b, std::int32_t k, const double* values, const double* keys);

}  // namespace zolma
