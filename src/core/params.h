// The parameters: current values, the one setter every change goes through, the
// SET command, defaults, and the snapshot of the options that force a new generation.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Every parameter gets its default.
void defparam_(EnvState& st);
// Sets parameter `key` (six characters; "DEFAUL" restores every default).
// Status 0 done, 1 unknown key (message 130), 2 value out of range (message 129).
void setpam_(EnvState& st, const char* key, std::int32_t intValue, double realValue,
             int& status);
// Parameter k back to its default when 1 <= k <= 133.
void resetaparam_(EnvState& st, int k);
// The number 1..133 of a six-character key, 0 when unknown.
void getparamx_(const void* ignored, const char* key, int& number);
// "*" when parameter k differs from its default, else a blank.
char checkdef_(EnvState& st, int k);
// Vectors -> named copies, and named copies -> vectors.
void loadpscalar_(EnvState& st);
void loadpvector_(EnvState& st);
// The SET command.
void setpcom_(Workspace& ws, EnvState& st);
// Snapshot of the critical generator options, and the test against it
// (-1 changed, 0 unchanged).
void savecriticalgenopts_(Workspace& ws, EnvState& st);
int criticalgenoptschanged_(EnvState& st);

// Stores a value that a command has already checked into the vectors and the
// named copies together (WIDTH, PAGE, TERS, VERB, IPTOL, BIP).
void storeIntParam(EnvState& st, int k, std::int32_t value);
void storeRealParam(EnvState& st, int k, double value);
void storeHurdle(EnvState& st, double value, std::int32_t setFlag);

}  // namespace zolma
