// ALTER: replacing one string by another within a range of model lines.
#pragma once

#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The whole ALT command: range, reply, the loop over the lines, the listing.
void altbos_(Workspace& ws, EnvState& st);
// Changes line L. Status 0 done, 1 the changed line exceeds 800 characters,
// 2 it would be empty, 3 it cannot be stored, 4 no such line.
void alter_(Workspace& ws, EnvState& st, int line, std::string_view oldText,
            std::string_view newText, int& count, int& status);
// Builds the changed line: every occurrence of oldText (a..z matching A..Z)
// replaced by newText, left to right without overlap. Status 1 when the result
// would exceed `max` characters or oldText is empty.
void txtswp_(std::string_view oldText, std::string_view newText, std::string_view line,
             int max, std::string& out, int& count, int& status);
// Inserts text as line L (1..count+1); status 0 done, 1 bad arguments, 2 no
// line entry, 3 the characters cannot be stored.
void insrtl_(Workspace& ws, EnvState& st, std::string_view text, int line, int& status);
// The string between the delimiter under the scan position and its next
// occurrence, as typed; length -1 when there is none.
void getstr_(EnvState& st, std::string& text, char delimiter, int& length);

}  // namespace zolma
