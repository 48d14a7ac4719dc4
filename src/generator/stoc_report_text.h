// Small text pieces shared by the stochastic reports: display names cut or
// right-aligned to a width, blanks, and numbers in the report fields.
#pragma once

#include <cstdint>
#include <string>

#include "base/types.h"

namespace zolma {
struct NameStore;
}

namespace zolma::stoctext {

std::string blanks(int n);
// The display name of a variable or a row, without trailing blanks.
std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t v);
std::string rowName(const Workspace& ws, const EnvState& st, std::int32_t r);
// text right-aligned in width characters, cut to its first width characters.
std::string rightIn(const std::string& text, int width);
// value by the number formatter in a field of width (stars when it cannot fit).
std::string number(EnvState& st, double value, int width, int flags);
// Name k of one of the model's name stores (empty when out of range).
std::string storedText(const Workspace& ws, const EnvState& st, const NameStore& store, std::int64_t k);
// Digits of |value|.
std::string digits(std::int64_t value);

}  // namespace zolma::stoctext
