// The EnvState's record of the generator: the compiled model's expression table,
// the generated rows with their order, the change-rule bookkeeping and the
// scalar model.
#pragma once

#include <cstdint>

#include "generator/scalar_model.h"

namespace zolma {

struct GeneratorState {
  std::int32_t reserved = 0;
  ScalarModel scalar;  // filled by the scalarizer
};

}  // namespace zolma
