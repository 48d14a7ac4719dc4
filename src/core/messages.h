// The message printer: every numbered message of the system, in its frame
// (error-code line, the message's lines, its tail, a closing blank line), on the
// terminal output and again on an active diversion.
#pragma once

#include "base/types.h"

namespace zolma {

// Prints message n with the values left in the EnvState's ErrorRecord (I1..I4 =
// st.err.i[0..3], D1..D5 = st.err.d[0..4], T1, T2). ws may be null when no
// Workspace exists; the entries that show names then leave them empty.
// Safe to call from a worker thread.
void errmsh_(Workspace* ws, EnvState& st, int n);
// The head of the frame: a blank line, " [Error Code:" n in 5 columns "]", a
// blank line.
void ptekod_(EnvState& st, StreamUnit stream, int n);
// The caret window of a compile error at 1-based position `position` of the
// compiler's character window.
void pt2err_(EnvState& st, StreamUnit stream, int position);

}  // namespace zolma
