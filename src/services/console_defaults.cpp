// The console's defaults in a new session record: line width, stream stack
// depths, prompts and the special characters of the line reader.
#include "services/console.h"

#include "base/envstate.h"

namespace zolma {

namespace {

void setPrompt(std::array<char, 2>& p, const char (&text)[3]) { p = {text[0], text[1]}; }

}  // namespace

void initConsoleState(EnvState& st) {
  ConsoleState& con = st.con;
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

}  // namespace zolma
