// Small pieces the analysis reports share: blank runs, display names in
// right-justified fields, numbers in exponent-aligned fields, the variables in
// the order of the SOLUTION report, and the interrupt poll of long reports.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/types.h"

namespace zolma::reportutil {

std::string blanks(int n);
// The display name of variable (isVariable) or row `number`, blank-filled into
// a field of `width`, cut at width and right-justified.
std::string nameField(const Workspace& ws, const EnvState& st, bool isVariable, std::int32_t number,
                      int width);
// The display name with nothing cut and no blanks around it.
std::string fullName(const Workspace& ws, const EnvState& st, bool isVariable, std::int32_t number);
// `value` in a field of `width` written with PRECIS digits and the exponent
// alignment; asterisks when it does not fit.
std::string numberField(EnvState& st, double value, int width);
// Calls visit for every variable in the order of the SOLUTION report (scalar
// variables, then set by set each attribute member by member) until it returns
// false; false when the model has sets but no per-set attribute table.
bool forEachVariable(const Workspace& ws, const EnvState& st,
                     const std::function<bool(std::int32_t)>& visit);
// Every 100th item polls for a user interrupt; when one came, prints the
// truncation line and message 73 and returns true.
bool interrupted(Workspace& ws, EnvState& st, std::int64_t count);

}  // namespace zolma::reportutil
