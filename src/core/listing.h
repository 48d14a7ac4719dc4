// Listing the model text with line labels, and the model's title.
#pragma once

#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Writes lines first..last (cut to the model) to the current output. mode and key
// are unused (mode 0); header: " MODEL:" before and " END" after; cut: shorten
// lines that do not fit LINLEN instead of stopping with message 113; label: the
// line number and "]" after `offset` blanks. Flags are true when bit 0 is set.
void look2_(Workspace& ws, EnvState& st, int first, int last, int mode, std::string_view key,
            int header, int cut, int label, int offset);
// The number right-aligned in width characters, then "]".
std::string prtlnm_(EnvState& st, int line, int width);
// Stores the title; status > 0 when its block cannot be had (title unchanged).
void savet_(Workspace& ws, EnvState& st, std::string_view text, int& status);
// Prints the title line in form 1 (" Model Title: ...") or 3 ("TITLE ...;").
void printt_(Workspace& ws, EnvState& st, StreamUnit unit, int form);

}  // namespace zolma
