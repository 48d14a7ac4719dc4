// Knapsack pricing for branch-and-price: a block of one inequality row over binaries is
// priced exactly by dynamic programming over its capacity. Columns fixed by a node count
// at their values; a column of negative weight is complemented, so that every weight is
// nonnegative; only columns that lower the cost are worth packing.
#include "bnp_knapsack.h"

#include <cmath>
#include <numeric>

namespace qorda {
namespace {

constexpr double kLargestWeight = 1e9;
constexpr long long kTableLimit = 50'000'000;  // bytes of a table

}  // namespace

KnapsackRow::KnapsackRow(const std::vector<double>& a, double b, char sense) {
  const double sign = sense == 'G' ? -1.0 : 1.0;
  if ((sense != 'L' && sense != 'G') || !std::isfinite(b) || std::fabs(b) > kLargestWeight) return;
  for (double v : a) {
    if (v != std::round(v) || std::fabs(v) > kLargestWeight) return;
    weight_.push_back(static_cast<long long>(sign * v));
  }
  if (sign * b != std::round(sign * b)) {
    // A fractional bound of integral weights: the integral part binds.
    capacity_ = static_cast<long long>(std::floor(sign * b));
  } else {
    capacity_ = static_cast<long long>(sign * b);
  }
  usable_ = true;
}

int KnapsackRow::solve(const std::vector<double>& cost, const std::vector<double>& lower,
                       const std::vector<double>& upper, std::vector<double>& x,
                       double& value) const {
  const size_t n = weight_.size();
  x.assign(n, 0.0);
  long long cap = capacity_;
  std::vector<Item> items;  // free columns worth packing
  for (size_t k = 0; k < n; ++k) {
    if (upper[k] < 0.5) continue;
    if (lower[k] > 0.5) {
      x[k] = 1.0;
      cap -= weight_[k];
      continue;
    }
    // x = 1 - x' for a negative weight: x at 1 takes it, x' packs -weight at -cost.
    const bool flip = weight_[k] < 0;
    if (flip) {
      x[k] = 1.0;
      cap -= weight_[k];
    }
    const double gain = flip ? cost[k] : -cost[k];  // what packing the item saves
    if (gain > 0.0) items.push_back({k, flip ? -weight_[k] : weight_[k], gain, flip});
  }
  if (cap < 0) return 0;
  if (!pack(items, cap)) return -1;
  value = 0.0;
  for (const Item& it : items)
    if (it.taken) x[it.column] = it.flipped ? 0.0 : 1.0;
  for (size_t k = 0; k < n; ++k) value += cost[k] * x[k];
  return 1;
}

// The best subset of items within cap, marked taken; false when the table would pass its
// limit. Items that cannot fit are left out, weightless ones taken, and when everything
// fits there is no table; weights with a common divisor run over capacity / divisor, so
// that the table's size follows the items, not the magnitudes of the row.
bool KnapsackRow::pack(std::vector<Item>& items, long long cap) {
  std::vector<Item*> open;
  long long total = 0, divisor = 0;
  for (Item& it : items) {
    if (it.weight == 0) it.taken = true;
    if (it.weight == 0 || it.weight > cap) continue;
    open.push_back(&it);
    total += it.weight;
    divisor = std::gcd(divisor, it.weight);
  }
  if (total <= cap) {
    for (Item* it : open) it->taken = true;
    return true;
  }
  cap /= divisor;
  const size_t width = static_cast<size_t>(cap) + 1;
  // One byte per item and capacity, and eight per capacity for the values.
  if ((static_cast<long long>(open.size()) + 8) * (cap + 1) > kTableLimit) return false;
  std::vector<double> best(width, 0.0);
  std::vector<char> take(open.size() * width, 0);
  for (size_t t = 0; t < open.size(); ++t) {
    const long long w = open[t]->weight / divisor;
    for (long long c = cap; c >= w; --c) {
      const double with = best[static_cast<size_t>(c - w)] + open[t]->gain;
      if (with > best[static_cast<size_t>(c)]) {
        best[static_cast<size_t>(c)] = with;
        take[t * width + static_cast<size_t>(c)] = 1;
      }
    }
  }
  long long c = cap;
  for (size_t t = open.size(); t-- > 0;) {
    if (!take[t * width + static_cast<size_t>(c)]) continue;
    open[t]->taken = true;
    c -= open[t]->weight / divisor;
  }
  return true;
}

}  // namespace qorda
