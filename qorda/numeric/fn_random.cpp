// Random numbers, stratified quasi-random samples and ranking.
//
// Both generators run the Lehmer map s -> a * s mod (2^31 - 1) twice per draw,
// with the multipliers 21309 and 34865, in 32-bit arithmetic by approximate
// factoring (Schrage's method), so the sequences are the same on every platform.
#include "numeric/fn_random.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace zolma {

namespace {

constexpr std::int32_t kModulus = 2147483647;         // 2^31 - 1
constexpr double kRandScale = 4.656612873077393e-10;  // 2^-31 exactly
constexpr double kKxRandScale = 4.656612875e-10;

// One step a * s mod M with q = M div a, r = M mod a.
std::int32_t lehmer(std::int32_t s, std::int32_t a, std::int32_t q, std::int32_t r) {
  std::int32_t t = a * (s % q) - r * (s / q);
  if (t < 0) t += kModulus;
  return t;
}

std::int32_t twoSteps(std::int32_t s) {
  return lehmer(lehmer(s, 21309, 100778, 5245), 34865, 61594, 8837);
}

}  // namespace

void randlf_(const double& x, double& u) {
  const double a = std::fabs(x);
  const double f = a - std::trunc(a);
  const double scaled = std::trunc(f * 2147483648.0);
  // Not-a-number and infinite seeds fall back to 1 like every other bad seed.
  const std::int32_t s =
      (scaled > 0.0 && scaled <= 2147483646.0) ? static_cast<std::int32_t>(scaled) : 1;
  u = twoSteps(s) * kRandScale;
}

double KXrand(std::int32_t& seed) {
  seed = twoSteps(seed);
  return seed * kKxRandScale;
}

namespace {

// Strata counts of one batch of at most `left` points: as equal as possible,
// the earlier dimensions taking the extra counts; returns their product P.
std::int64_t batchStrata(std::int32_t n, std::int32_t m, std::int64_t left, std::int32_t* strata) {
  std::int64_t p = 1;
  for (std::int32_t j = 0; j < m; ++j) strata[j] = 1;
  if (m == 1) {
    strata[0] = n;
    p = n;
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (std::int32_t j = 0; j < m; ++j) {
      const std::int64_t next = (p / strata[j]) * (strata[j] + 1);
      if (next <= left) {
        ++strata[j];
        p = next;
        grew = true;
      }
    }
  }
  if (m >= 2 && strata[1] > 2) {
    const std::int64_t p2 =
        (p / (std::int64_t{strata[0]} * strata[1])) * (strata[1] - 1) * (strata[0] + 2);
    if (p < p2 && p2 <= left) {
      strata[0] += 2;
      strata[1] -= 1;
      p = p2;
    }
  }
  return p;
}

// Dimension j of a batch of p points that starts at point `done`: the fine
// strata values go into work, cut into T segments (one per coarse stratum),
// and every point draws, without replacement, from its coarse stratum's segment.
void fillDimension(std::int32_t m, std::int32_t j, std::int64_t p, std::int64_t u,
                   std::int32_t coarse, std::int64_t done, double* x, std::int32_t& seed,
                   double* work) {
  for (std::int64_t k = 0; k < p; ++k) work[k] = (k + KXrand(seed)) / p;
  const std::int64_t segment = p / coarse;
  const std::int64_t visits = p / (u * coarse);
  std::int64_t point = 0;
  for (std::int64_t i = 0; i < visits; ++i) {
    for (std::int32_t t = 0; t < coarse; ++t) {
      double* seg = work + t * segment;
      std::int64_t left = segment - i * u;
      for (std::int64_t q = 0; q < u; ++q, ++point, --left) {
        const std::int64_t pick = static_cast<std::int64_t>(left * KXrand(seed));
        x[(done + point) * m + j] = seg[pick];
        seg[pick] = seg[left - 1];
      }
    }
  }
}

}  // namespace

void KXqrand(std::int32_t n, std::int32_t m, double* x, std::int32_t& seed, std::int32_t* strata,
             double* work) {
  std::int64_t left = n, done = 0;
  for (std::int32_t batch = 0; left > 0 && batch < n; ++batch) {
    const std::int64_t p = batchStrata(n, m, left, strata);
    std::int64_t u = 1;
    for (std::int32_t j = 0; j < m; ++j) {
      fillDimension(m, j, p, u, strata[j], done, x, seed, work);
      u *= strata[j];
    }
    left -= p;
    done += p;
  }
}

int _KXQRANDF(const std::int32_t& n, const std::int32_t& m, double* x, std::int32_t& seed,
              std::int32_t* strata, double* work) {
  KXqrand(n, m, x, seed, strata, work);
  return 0;
}

int cmp(std::int32_t a, std::int32_t b, std::int32_t k, const double* values, const double* keys) {
  // Not-a-number compares as equal to anything: neither < nor > holds.
  const double va = values[a - 1], vb = values[b - 1];
  if (va < vb) return -1;
  if (va > vb) return 1;
  for (std::int32_t c = 0; c < k; ++c) {
    const double ka = keys[std::int64_t{a - 1} * k + c], kb = keys[std::int64_t{b - 1} * k + c];
    if (ka < kb) return -1;
    if (ka > kb) return 1;
  }
  return 0;
}

namespace {

// The quicksort of qsort3 and qsort4: the first entry is the pivot; after the
// partition the pivot goes to position i - 1. The shorter side is sorted by
// recursion and the longer one by the loop, which bounds the depth by log2(n);
// the sides are disjoint, so the order the sides are sorted in does not change
// the result.
template <class Less>
void quicksort(std::int32_t* index, std::int32_t count, const Less& less) {
  while (count > 1) {
    const std::int32_t pivot = index[0];
    std::int32_t i = 0, j = count;
    do {
      do ++i;
      while (i < count && less(index[i], pivot));
      do --j;
      while (less(pivot, index[j]));
      if (i < j) std::swap(index[i], index[j]);
    } while (i < j);
    std::swap(index[i - 1], index[0]);
    const std::int32_t leftCount = i - 1, rightCount = count - i;
    if (leftCount <= rightCount) {
      quicksort(index, leftCount, less);
      index += i;
      count = rightCount;
    } else {
      quicksort(index + i, rightCount, less);
      count = leftCount;
    }
  }
}

}  // namespace

void qsort3(std::int32_t count, std::int32_t* index, const double* values) {
  quicksort(index, count,
            [values](std::int32_t a, std::int32_t b) { return values[a - 1] < values[b - 1]; });
}

void qsort4(std::int32_t count, std::int32_t* index, const double* values, std::int32_t k,
            const double* keys) {
  quicksort(index, count,
            [=](std::int32_t a, std::int32_t b) { return cmp(a, b, k, values, keys) < 0; });
}

int _RANKIT(const std::int32_t& n, const double* values, const std::int32_t& k, const double* keys,
            double* ranks) {
  std::vector<std::int32_t> index;
  try {
    index.resize(n > 0 ? n : 0);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (std::int32_t i = 0; i < n; ++i) index[i] = i + 1;
  if (k != 0)
    qsort4(n, index.data(), values, k, keys);
  else
    qsort3(n, index.data(), values);
  for (std::int32_t p = 0; p < n; ++p) ranks[index[p] - 1] = p + 1;
  return 1;
}

}  // namespace zolma
