// init_: the defaults of a new session state record.
#include <cmath>

#include "core/clocks.h"
#include "core/envstate.h"
#include "datalinks/odbc_session.h"
#include "frontend/params.h"
#include "solverlink/qapicov.h"
#include "solverlink/solver_objects.h"

namespace zolma {

namespace {

void setPrompt(std::array<char, 2>& p, const char (&text)[3]) { p = {text[0], text[1]}; }

void initConsole(ConsoleState& con) {
  con.interfaceMode = 10;
  con.lineMax = kTextWidth;
  con.takeMax = 10;
  con.divertMax = 10;
  con.nameWidthUnits = 8;
  setPrompt(con.promptQuestion, "? ");
  setPrompt(con.promptCommand, ": ");
  con.promptThird = con.promptCommand;
  con.commentChar = '!';
  con.cr = '\r';
  con.lf = '\n';
  con.nul = '\0';
  con.includeSeparator = '~';
}

}  // namespace

void init_(EnvState& st) {
  st.mem.handleCapacity = 100000;
  initConsole(st.con);
  defparam_(st);
  clockinit_(st);
  _FKXDATESETBASEDATE(st.params.baseYear, 1, 1);
  st.files.startSeconds = cumtim_();
  st.files.startDay = kxgtdt_();
  st.core.infinity = kInfinity;
  st.core.lnInfinity = std::log(kInfinity);
  st.core.intsPerDouble = 2;
  st.core.statsIndex = 1;
  st.core.stabilityOption = -1;
  st.text.modelStatus = 12;
  st.model.nameEncodingMode = 11;
  resetsolverstatus_(st);
  st.solver.scalarListMemoryFlags = -1;
  st.solver.highestStage = -1;
  st.solver.status = SolverStatus{};
  initfi_(st);
  initModelTextWindow(st);
  savesolverlogfile_(st, "");
  savesolverparfile_(st, "");
  DataLinkState& l = st.links;
  clrdbs_(l.dbUserId.data(), l.dbUserIdLength, kDbCredentialMax);
  l.dbUserId[0] = '\0';
  clrdbs_(l.dbPassword.data(), l.dbPasswordLength, kDbCredentialMax);
  l.dbPassword[0] = '\0';
}

int sizeofzlmtype_() { return static_cast<int>(sizeof(EnvState)); }

}  // namespace zolma
