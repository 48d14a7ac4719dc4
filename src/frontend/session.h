// The session driver: the whole life of one session on an EnvState.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Fills the defaults of a zero-filled session record, each subsystem's part in
// turn. Touches no Workspace.
void init_(EnvState& st);

// Runs one session: banner, configuration file, Workspace, AUTOZM.DAT, the
// command loop, shut-down. 1 when the session ran, 0 when no Workspace could be
// had, 2 when a broken internal invariant ended it.
int zolma_(EnvState& st, void*& handleSlot);

// The Workspace size in words for a request of mxmemb megabytes, found by
// probing with tryAlloc(words) -> bool. 0 when not even the probe succeeds.
std::int64_t sizeworkspace_(std::int64_t mxmemb, bool (*tryAlloc)(std::int64_t));

}  // namespace zolma
