// The entry points of model hiding that the model text commands call.
#pragma once

#include "core/types.h"

namespace zolma {

// Writes the enciphered block of the whole model to the current output; status
// 0 written, 1 no memory, 2 model too short.
void blwfshsave_(Workspace& ws, EnvState& st, const char* password, int passwordLength,
                 int& status);
// Deciphers the block stored as lines first..count and replaces them by the model
// text; status 0, 1 no memory, 3 bad format.
void blwfshdecrypt_(Workspace& ws, EnvState& st, int firstLine, char* password,
                    int& passwordLength, int& status);

}  // namespace zolma
