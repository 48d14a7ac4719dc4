// The solver log file, which receives the library's log lines for the current
// model, and the solver parameter file; the SOLVERLOG and SOLVERPAR commands.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/envstate.h"
#include "services/written_file.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/messages.h"
#include "reports/readmodel.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

// T2 := the text, blank padded.
void setT2(EnvState& st, std::string_view text) {
  st.err.t2.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), st.err.t2.size()), st.err.t2.begin());
}

// name (NUL-terminated, cut to fit) into a name field; empty = a single NUL.
void storeName(std::array<char, kTextWidth>& field, const char* name) {
  field.fill(' ');
  const std::size_t n = std::min(std::char_traits<char>::length(name), field.size() - 1);
  std::copy_n(name, n, field.begin());
  field[n] = '\0';
}

bool isEmpty(const char* name) { return !name || name[0] == '\0'; }

// Opens the file with the mode and closes it again; false when it cannot be opened.
bool touch(const char* name, const char* mode) {
  std::FILE* f = std::fopen(name, mode);
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

int savesolverlogfile_(EnvState& st, const char* name) {
  SolverState& sv = st.solver;
  if (isEmpty(name)) {
    sv.solverLogFlag = kFalse;
    storeName(sv.solverLogName, "");
    return 0;
  }
  sv.solverLogFlag = kTrue;
  storeName(sv.solverLogName, name);
  return setupsolverlog_(st);
}

int setupsolverlog_(EnvState& st) {
  SolverState& sv = st.solver;
  if (!sv.handles.model || (sv.solverLogFlag & 1) == 0) return 0;
  if (!touch(sv.solverLogName.data(), "a")) {
    setT2(st, sv.solverLogName.data());
    return 1;
  }
  const LibraryLogCallback fn = zolmcallbacksolverlog_;
  void* const user = &st;
  const int rc = _FKXSETMODELLOGFUNC(sv.handles.model, fn, user);
  if (rc == 0) return 0;
  st.err.i[0] = rc;
  setT2(st, "KXsetModelLogfunc");
  return 2;
}

void erasesolverlog_(EnvState& st) {
  if ((st.solver.solverLogFlag & 1) == 0) return;
  st.solver.solverLogLost = touch(st.solver.solverLogName.data(), "w") ? 0 : 1;
}

void reportsolverlog_(Workspace& ws, EnvState& st) {
  if (st.solver.solverLogLost == 0) return;
  st.solver.solverLogLost = 0;
  setwritefailure_(st, st.solver.solverLogName.data());
  errmsh_(&ws, st, 195);
}

// The library hands its lines without line ends; one is added so that the file
// keeps one log line per line.
void zolmcallbacksolverlog_(KXmodel, char* text, void* userData) {
  EnvState& st = *static_cast<EnvState*>(userData);
  windoz_(st);
  if (!text) return;
  std::string line(text);
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  if (!_FKXAPPENDTOSOLVERLOG(st.solver.solverLogName.data(), line.c_str())) {
    st.solver.solverLogLost = 1;
  }
}

int savesolverparfile_(EnvState& st, const char* name) {
  SolverState& sv = st.solver;
  if (isEmpty(name)) {
    sv.solverParFlag = kFalse;
    storeName(sv.solverParName, "");
  } else if (touch(name, "w")) {
    sv.solverParFlag = kTrue;
    storeName(sv.solverParName, name);
  }
  return kTrue;
}

void solverLogCommand(Workspace& ws, EnvState& st) {
  const std::string name = getcomfil_(st);
  const int rc = savesolverlogfile_(st, name.c_str());
  if (rc == 1) errmsh_(&ws, st, 7);
  if (rc == 2) errmsh_(&ws, st, 191);
}

void solverParCommand(Workspace&, EnvState& st) {
  const std::string name = getcomfil_(st);
  savesolverparfile_(st, name.c_str());
}

}  // namespace zolma
