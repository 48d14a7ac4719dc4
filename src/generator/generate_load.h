// The generate step's second half: the rows translated and loaded, the special
// structures, the model's dimensions, statistics and class.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Translates and loads the analysed model into the current solver model; true
// when loaded, false when a failure was reported.
bool loadgenerated_(Workspace& ws, EnvState& st);

// The library call named in a message 191 (ErrorRecord text 2).
void setLibraryCall(EnvState& st, std::string_view name);
// Reports message 191 for library call `call` that answered `code`; always false.
bool reportLibraryFailure(Workspace& ws, EnvState& st, std::string_view call, int code);

// The ModelClass of a model with i integer and c generated columns, from its
// nonlinear nonzeros other than quadratic terms and its quadratic count. A model
// with sets (SOS or cardinality) is mixed-integer even without integer columns.
int modelClassOf(std::int64_t nonlinearNonzeros, std::int32_t quadratic, std::int32_t i,
                 std::int32_t c, bool sets = false);

}  // namespace zolma
