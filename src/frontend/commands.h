// The command loop and the matching of a command word.
#pragma once

#include <string_view>

#include "base/types.h"

namespace zolma {

// Reads and runs commands until QUIT, the end of the input, or the sixth
// consecutive invalid command word in batch mode.
void commnd_(Workspace& ws, EnvState& st, void*& handleSlot);

// The command that an upper-case word names: a name of which every letter
// matches (the word may go on), else the one name the word begins; 0 when none
// (ambiguous set when two names begin with the word).
int matchCommand(std::string_view word, bool& ambiguous);

}  // namespace zolma
