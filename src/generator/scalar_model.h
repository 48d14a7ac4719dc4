// The scalar model: the instruction lists, constants, row, objective and
// variable-type arrays that the scalarizer builds for the solver library.
#pragma once

#include <cstdint>

namespace zolma {

struct ScalarModel {
  std::int32_t reserved = 0;
};

}  // namespace zolma
