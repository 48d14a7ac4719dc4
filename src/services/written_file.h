// Closing files the session has written, with the check that everything reached them.
#pragma once

#include <string_view>

#include "base/types.h"

namespace zolma {

struct EnvState;

// Flushes and closes a written stream (it becomes null); false when a write on the way
// or the close failed: a full disk or a file size limit shows only when buffered text
// is flushed.
bool closewritten_(StreamUnit& stream);

// Flushes a written stream that stays open; false when any write to it has failed.
bool flushwritten_(StreamUnit stream);

// Sets the name of a file whose writing failed where message 195 shows it.
void setwritefailure_(EnvState& st, std::string_view name);

}  // namespace zolma
