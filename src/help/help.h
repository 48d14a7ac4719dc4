// The HELP command: prints the general help or the help topic of one command.
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

// Prints on `stream` the help of command `topic` (1..70 in the command table),
// the general help for a topic of 0 or less, and the no-help line for a
// command without a text or a topic above 70. LINLEN is 132 while it prints
// and holds its previous value again on return.
void help_(Workspace& ws, EnvState& st, int topic, StreamUnit stream);

// Generalised real field of width w with d significant digits: fixed notation
// followed by four blanks for a value that is 0 or whose rounded magnitude lies
// in [0.1, 10^d), else "0.dddddE+xx" right-justified in w characters.
std::string helpRealField(double value, int w, int d);

}  // namespace zolma
