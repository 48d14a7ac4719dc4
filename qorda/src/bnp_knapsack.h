// Exact pricing of a block that is one inequality row over binary columns with integral
// coefficients (a knapsack, or a bin whose use switches its capacity): dynamic programming
// over the capacity, in place of a search by Cbc. Internal to libqorda.
#ifndef QORDA_BNP_KNAPSACK_H
#define QORDA_BNP_KNAPSACK_H

#include <cstddef>
#include <vector>

namespace qorda {

class KnapsackRow {
 public:
  // The row sum(a[k] x[k]) <= b (sense 'L') or >= b ('G'); usable() is false unless
  // every coefficient is integral and the bound finite.
  KnapsackRow(const std::vector<double>& a, double b, char sense);
  bool usable() const { return usable_; }
  // Minimises cost . x over binaries within lower and upper (0 or 1 each). 1 solved, 0
  // no point, -1 too large for the table (the caller searches instead).
  int solve(const std::vector<double>& cost, const std::vector<double>& lower,
            const std::vector<double>& upper, std::vector<double>& x, double& value) const;

 private:
  // A column worth packing: its weight (complemented columns' negated) and what it saves.
  struct Item {
    std::size_t column;
    long long weight;
    double gain;
    bool flipped;
    bool taken = false;
  };
  static bool pack(std::vector<Item>& items, long long cap);

  std::vector<long long> weight_;  // the row as <=
  long long capacity_ = 0;
  bool usable_ = false;
};

}  // namespace qorda

#endif
