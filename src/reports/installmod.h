// Making a translated model text the session's current model: used after a
// model file is read and when a derived model (dual, deterministic equivalent,
// scenario) replaces the current one.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Installs lineCount lines (lineEnds: characters up to and including each line;
// text: the characters) as the ModelText. The character block is taken over (the
// caller's handle becomes 0); the line-end block stays the caller's. The model
// status becomes 12 (no solution known) and the model generated from the old text
// is released; its compiled code stays (a reader of a new model releases it). Status 0, or 1 when a block could not be had
// (the old model text is then left as it was). Prints no message.
void installmod_(Workspace& ws, EnvState& st, std::int32_t lineCount, BlockHandle lineEnds,
                 BlockHandle& text, int& status);
// The same text installed only to be listed, the old text to be put back after: the
// model generated from the old text, its solution and the model status stay.
void installlisting_(Workspace& ws, EnvState& st, std::int32_t lineCount, BlockHandle lineEnds,
                     BlockHandle& text, int& status);

}  // namespace zolma
