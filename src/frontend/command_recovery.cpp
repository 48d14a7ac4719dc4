// Abandoning a command after a failure unwound out of it: the report, the
// session's count of such failures, and the state a new command needs.
#include "frontend/command_recovery.h"

#include <string>

#include "core/clocks.h"
#include "base/envstate.h"
#include "core/release.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"

namespace zolma {

namespace {

// The short text goes on a line of its own in front of the message, on the
// terminal and on an active diversion, as the message itself does.
void printShortText(EnvState& st, std::string_view text) {
  if (text.empty() || st.params.terseo >= 3) return;
  lprint_(st, st.con.terminalOutput, std::string(text));
  if (st.con.currentOutput != st.con.terminalOutput) {
    lprint_(st, st.con.currentOutput, std::string(text));
  }
}

}  // namespace

void abandoncommand_(Workspace& ws, EnvState& st, int message, std::string_view text) {
  ++st.core.abandonedCommands;
  st.msg.sourceLineFlag = 0;
  st.msg.compileCaretFlag = 0;
  printShortText(st, text);
  errmsh_(&ws, st, message);
  // A solve under way when the failure struck never reported its end: report it
  // now, so that the interrupt hooks no longer take the session for solving (the
  // program would keep a Ctrl-C at the prompt as a stop request for it).
  statupd_(st, 0, 1);
  st.solver.solveNesting = 0;
  st.solver.solveActiveFlag = 0;
  st.exec.procedureDepth = 0;
  st.comp.outputNesting = 0;
  clockstop_(st);
  rlscompandgen_(ws, st);
}

}  // namespace zolma
