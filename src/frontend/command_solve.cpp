// The command loop's commands that reach the solve driver and the reports: GO,
// GEN, SOLU, NONZ, RANGE, the model file writers and readers, STATS, PICTURE,
// DEBUG, APISET, the derived models, SOLVERLOG and SOLVERPAR.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "frontend/command_list.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "core/streams.h"
#include "reports/stubs.h"
#include "solve/solve_entry.h"
#include "solve/solver_commands.h"

namespace zolma {

namespace {

// One operation of the solve driver with the loop's usual arguments.
int solve(Workspace& ws, EnvState& st, int operation, int intArg = 0, std::string_view text = " ") {
  return solver_(ws, st, operation, 0, nullptr, 0, intArg, text, -1);
}

void solution(Workspace& ws, EnvState& st, int mode) {
  if (st.model.generatedRows == 0 && st.model.generatedVariables == 0) {
    errmsh_(&ws, st, 104);
    return;
  }
  std::array<char, kTextWidth> header{}, pattern{};
  int headerLength = 0, patternLength = 0;
  getcst_(st, header, headerLength);
  getcvn2_(st, pattern, patternLength);
  const int summary = headerLength == 0 ? -1 : 0;
  if (summary == -1) resultsummary_(ws, st);
  if (st.text.modelStatus == 12) return;
  outsol_(ws, st, mode, std::string_view(header.data(), static_cast<std::size_t>(headerLength)),
          std::string_view(pattern.data(), static_cast<std::size_t>(patternLength)), summary, 0);
}

// SMPS, SMPI, SLPF: the file name is asked for here; the solve driver checks that
// the file can be created and writes it (an existing file stays as it was until the
// new one is complete).
void writeModelFile(Workspace& ws, EnvState& st, int operation, int kind = 0) {
  const std::string name = lungetname_(st);
  if (name.empty()) return;
  // Without a model the solve driver does nothing: say why here.
  if (modelisempty_(ws, st, 1) != kFalse) return;
  solve(ws, st, operation, kind, name);
}

}  // namespace

void cmdGo(Workspace& ws, EnvState& st, LoopState&) {
  clrsts_(st, -1);
  solve(ws, st, 0);
}

void cmdGenerate(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 1); }

void cmdShowNl(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 22); }

void cmdStats(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 4); }

void cmdDual(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 12); }

void cmdDetEq(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 16); }

void cmdListFix(Workspace& ws, EnvState& st, LoopState&) { solve(ws, st, 26); }

void cmdVector(Workspace& ws, EnvState& st, LoopState&) {
  if (!solve(ws, st, 14)) errmsh_(&ws, st, 61);
}

void cmdSolution(Workspace& ws, EnvState& st, LoopState&) { solution(ws, st, 1); }

void cmdNonzeros(Workspace& ws, EnvState& st, LoopState&) { solution(ws, st, 0); }

void cmdRange(Workspace& ws, EnvState& st, LoopState&) { dorange_(ws, st); }

void cmdWriteMps(Workspace& ws, EnvState& st, LoopState&) { writeModelFile(ws, st, 3); }

void cmdWriteMpi(Workspace& ws, EnvState& st, LoopState&) { writeModelFile(ws, st, 7); }

void cmdWriteLp(Workspace& ws, EnvState& st, LoopState&) { writeModelFile(ws, st, 7, 3); }

void cmdPicture(Workspace& ws, EnvState& st, LoopState&) {
  int operation = 6;
  int arg = 4;
  nxblnk_(st, 1);
  if (moreOnLine(st)) {
    nxchar_(st);
    const char c = currentChar(st);
    if (c == 'L') operation = 23;
    if (c == 'B') {
      operation = 24;
      nxblnk_(st, 1);
      if (moreOnLine(st)) {
        nxchar_(st);
        int status = 0;
        double v = 0.0;
        getnum_(st, status, v);
        if (status == 0 && std::fabs(v) < 2147483640.0) arg = static_cast<int>(v);
      }
    }
  }
  solve(ws, st, operation, arg);
}

void cmdScene(Workspace& ws, EnvState& st, LoopState&) {
  getrsp_(st, "Scenario index? ", 8);
  int status = 0;
  double v = 0.0;
  readSignedNumber(st, status, v);
  if (status != 0) return;
  if (std::fabs(v) >= 2147483640.0) {
    errmsh_(&ws, st, 61);
    return;
  }
  const int k = static_cast<int>(v);
  if (std::fabs(v - k) > 1e-5) {
    errmsh_(&ws, st, 61);
    return;
  }
  solve(ws, st, 19, k);
}

void cmdReadMps(Workspace& ws, EnvState& st, LoopState&) { dormpfile_(ws, st, 1, 1); }

void cmdReadFreeMps(Workspace& ws, EnvState& st, LoopState&) { dormpfile_(ws, st, 1, 0); }

void cmdReadMpi(Workspace& ws, EnvState& st, LoopState&) { dormpfile_(ws, st, 2, 0); }

void cmdReadLp(Workspace& ws, EnvState& st, LoopState&) { dormpfile_(ws, st, 3, 0); }

void cmdDebug(Workspace& ws, EnvState& st, LoopState&) { dodebug_(ws, st, 0, 0, 0); }

void cmdApiSet(Workspace& ws, EnvState& st, LoopState&) { setapicom_(ws, st); }

void cmdSolverLog(Workspace& ws, EnvState& st, LoopState&) { dosolverlog_(ws, st); }

void cmdSolverPar(Workspace& ws, EnvState& st, LoopState&) { dosolverpar_(ws, st); }

}  // namespace zolma
