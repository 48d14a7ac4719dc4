// The maps from the solver library's 0-based row and column indexes to the model's
// row and variable numbers: DEBUG's listings and the reports of a numerical error
// name the rows and variables the library points at.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Model row of library row r (0-based), or -1 when there is no row map (nothing was
// generated) or r lies outside it.
std::int32_t apirndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t r);
// Model variable of library column c (0-based), or 0 outside the variable order.
std::int32_t apivndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t c);

}  // namespace zolma
