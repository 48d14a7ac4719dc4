// Read access to the loaded model's MatrixBlocks for the statistics, the scaling
// check and the matrix picture: m matrix rows (1 the objective, r + 1 library
// row r), n columns, entries column by column with their rows (negative for a
// nonlinear occurrence), right-hand sides, senses and nonlinear-row flags. Every
// read outside a block gives 0.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

struct MatrixView {
  const Workspace& ws;
  const EnvState& st;
  std::int32_t m = 0;  // matrix rows, the objective included
  std::int32_t n = 0;  // columns

  MatrixView(const Workspace& w, const EnvState& s);
  bool present() const;
  // Column j's entries are k = start(j) .. start(j + 1) - 1.
  std::int32_t start(std::int32_t j) const;
  double value(std::int64_t k) const;
  std::int32_t row(std::int64_t k) const;
  double rhs(std::int32_t r) const;
  std::int32_t sense(std::int32_t r) const;
  std::int32_t nonlinearRow(std::int32_t r) const;

  // Model row of matrix row r (1 the objective; 0 none) and model variable of
  // column c, through the solver order.
  std::int32_t modelRow(std::int32_t r) const;
  std::int32_t modelVariable(std::int32_t c) const;
  // modelRow for every matrix row at once (element 0 unused).
  std::vector<std::int32_t> modelRows() const;
};

}  // namespace zolma
