// The message printer.
#include "frontend/messages.h"

#include <string>

#include "core/envstate.h"
#include "frontend/console.h"

namespace zolma {

// Records n as the last message, then prints its number to the terminal output between blank
// lines; ws is not read, so it may be null.
void errmsh_(Workspace* ws, EnvState& st, int n) {
  st.msg.lastMessage = n;
  blankl_(st, st.con.terminalOutput, 1);
  lprint_(st, st.con.terminalOutput, "[Error Code:  " + std::to_string(n) + "]");
  blankl_(st, st.con.terminalOutput, 1);
  // Text storage passes 0 when a block cannot be sized; any other number prints its code line
  // alone.
  if (n == 0) lprint_(st, st.con.terminalOutput, " The model generator ran out of memory.");
  blankl_(st, st.con.terminalOutput, 1);
}

}  // namespace zolma
