// The operands of a chart statement as the gatherers read them: operand k
// (1-based, first pushed first) of the n entries, and its text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/types.h"
#include "datasources/literals.h"
#include "executor/gen_stmts.h"
#include "executor/xecutes_frame.h"

namespace zolma {

struct ChartOperands {
  std::int32_t n = 0;
  const double* values = nullptr;
  const std::int32_t* refs = nullptr;
  const std::int32_t* types = nullptr;

  double value(std::int32_t k) const { return values[k - 1]; }
  std::int32_t ref(std::int32_t k) const { return refs[k - 1]; }
  std::int32_t type(std::int32_t k) const { return types[k - 1]; }

  // A text operand, at most 799 characters.
  std::string text(const Workspace& ws, const EnvState& st, std::int32_t k) const {
    std::array<char, 800> buffer{};
    std::int32_t length = 0;
    strfrmhp_(ws, st, ref(k), 1, buffer, length);
    return std::string(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
  }
  // A title: empty when it reads NONE in any letter case.
  std::string title(const Workspace& ws, const EnvState& st, std::int32_t k) const {
    std::string t = text(ws, st, k);
    return isnone_(t, static_cast<std::int32_t>(t.size())) != 0 ? std::string() : t;
  }
};

inline ChartOperands operandsOf(const ExecutorFrame& f, std::int32_t n) {
  const std::int32_t first = f.stack.depth - n + 1;
  return {n, &f.stack.value[first], &f.stack.ref[first], &f.stack.type[first]};
}

// A number of histogram bins from a value: at most 2,147,483,640 (also for a
// value that is not a number), truncated, negative values made 0.
std::int32_t limitBins(double v);

}  // namespace zolma
