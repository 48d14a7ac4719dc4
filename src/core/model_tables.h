// The compiled model's core tables in the EnvState: counts, sets, name stores,
// variable and row arrays.
#pragma once

#include <cstdint>

namespace zolma {

struct ModelTables {
  std::int32_t setCount = 0;
  std::int32_t variableCount = 0;
  std::int32_t scalarVariableCount = 0;
  std::int32_t rowCount = 0;
  std::int32_t generatedVariables = 0;
  std::int32_t generatedRows = 0;
  std::int32_t nameEncodingMode = 0;  // 11
};

}  // namespace zolma
