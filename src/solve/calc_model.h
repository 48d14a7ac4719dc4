// Whether the model that a CALC section generated last still stands when a command
// after the section acts on it: the section's variables as its last model
// operation left them, the variables the model's expressions refer to, and the
// note a command prints when the model does not stand.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

// Keeps the variables' values and statuses as a CALC model operation on the listed
// submodels (none: the whole model) left them.
void keepcalcdata_(Workspace& ws, EnvState& st, std::int32_t listCount, const std::int32_t* list);
// Forgets them: no CALC model operation stands (one is generating, or failed).
void dropcalcdata_(EnvState& st);
// True when a CALC model operation stands and no variable that the model's
// expressions or set conditions refer to changed since it ended, nor the layout
// of the variables, nor the number of the compiled model's expressions.
bool calcdataunchanged_(Workspace& ws, EnvState& st);
// True when a CALC model operation stands and the variables are laid out as it left
// them: no set gained members since (attribute variables would have been added).
bool calclayoutunchanged_(const EnvState& st);

// Forgets the snapshot of the model text that the last solve left: the SOLUTION
// report then warns (message 92) that the solution may not fit the model, as it
// does after the model text changed. For a CALC solve whose model no longer stands.
void dropcalcsolution_(EnvState& st);

// The scalar variables and attribute elements that the expressions of the model
// the last CALC model operation generated (its submodels, or the whole model
// without the submodels) and the set conditions refer to. complete is false when the code could
// not be read through: every variable then counts as referred to.
struct ModelReferences {
  bool complete = true;
  std::vector<bool> scalars;     // by scalar variable number
  std::vector<bool> attributes;  // by attribute number
};
ModelReferences modelreferences_(const Workspace& ws, const EnvState& st);
// The same for the model generated for the listed submodels (none: the whole model
// without its submodels).
ModelReferences submodelreferences_(const Workspace& ws, const EnvState& st,
                                    const std::vector<std::int32_t>& listed);
// Whether refs holds variable v: a scalar variable itself, an attribute element by
// its attribute (every variable when refs is not complete).
bool refersto_(const Workspace& ws, const EnvState& st, const ModelReferences& refs, std::int32_t v);

// The notes of a command that does not act on the model a CALC section generated:
// the model changed after that generation, or the section's last model operation
// failed to generate it. op and intArg as solver_ received them.
void reportStaleCalcModel(EnvState& st, int op, int intArg);
void reportFailedCalcModel(EnvState& st, int op, int intArg);

}  // namespace zolma
