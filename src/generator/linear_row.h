// The coefficients of a generated row whose code is linear in its variables, read
// from the code in one pass instead of differentiating the row by evaluation.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

class LinearRow {
 public:
  // Reads generated row `row`. false when its code holds anything but constants,
  // variables, sums, differences, negation, and products and quotients with a
  // constant factor (loops, conditions, functions, a product of two variable
  // parts): the caller then differentiates the row by evaluation.
  bool read(const Workspace& ws, const EnvState& st, std::int32_t row);
  // The row's coefficient of variable v after a successful read (0 when v does
  // not appear).
  double coefficient(std::int32_t v) const;

 private:
  struct Term {
    std::int32_t variable;
    double coefficient;
  };
  // An operand: a constant, or the terms terms[first ..] up to the next
  // operand's first (operands' terms lie in stack order, the top's last).
  struct Operand {
    bool constant;
    double value;
    std::size_t first;
  };
  bool run(const std::int32_t* code, std::int64_t words, std::int64_t ip,
           const std::vector<std::int32_t>& frame, double infinity);
  bool push(std::int32_t op, const std::int32_t* code, std::int64_t words, std::int64_t& ip,
            const std::vector<std::int32_t>& frame);
  bool operate(std::int32_t op, double infinity);
  void scale(std::size_t first, double factor, bool divide);
  void clear();

  std::vector<Term> terms_;
  std::vector<Operand> stack_;
  std::vector<double> coefficients_;  // by variable, after a read
  std::vector<std::int32_t> touched_;  // variables whose coefficient was set
  std::int32_t variables_ = 0;
};

}  // namespace zolma
