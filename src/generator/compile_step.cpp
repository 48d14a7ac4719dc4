// The compile step of the generate driver: runs the statement compiler over the
// model text, one statement per call, records each statement's code as one model
// expression and reports a compile error e as message e + 10 with its caret.
#include "generator/compile_step.h"

#include "compiler/codelist.h"
#include "compiler/reader.h"
#include "compiler/stmt.h"
#include "core/element.h"
#include "core/envstate.h"
#include "core/mem.h"
#include "frontend/messages.h"
#include "frontend/modeltext.h"

namespace zolma {
namespace {

constexpr int kMessageOffset = 10;
constexpr int kMessageOpenSubmodel = 251;
constexpr int kMessageClippedNumbers = 234;
constexpr int kErrNoMemory = 41;

// True when nothing but blanks and comments is left of the model text.
bool textEnded(Workspace& ws, EnvState& st) {
  int status = 0;
  if (windowNeedsRefill(ws, st)) filbuf_(ws, st, status);
  ModelTextWindow& w = st.comp.window;
  const std::int32_t line = w.currentLine;
  int p = w.position;
  char c = ' ';
  getkx2_(st, ' ', w.characters.data(), p, w.end, c);
  w.currentLine = line;
  return status == 0 && p > w.end && st.comp.window.textPosition >= modelTextEnd(ws, st);
}

// Records code start .. NUMINS as the next model expression.
bool recordExpression(Workspace& ws, EnvState& st, std::int32_t start) {
  CompilerState& c = st.comp;
  std::int64_t n = std::int64_t{c.numexp} + 2;
  int status = 0;
  setblk_(ws, st, 2, n, c.expressionStarts, status);
  if (status != 0) return false;
  BlockRef starts(ws, st, c.expressionStarts, 2);
  starts.putInt(c.numexp + 1, start + 1);
  starts.putInt(c.numexp + 2, c.numins + 1);
  ++c.numexp;
  return true;
}

void reportError(Workspace& ws, EnvState& st, int error, std::int32_t argument) {
  st.err.i[0] = st.comp.window.position;  // the caret's character
  st.err.i[1] = argument;
  errmsh_(&ws, st, error + kMessageOffset);
}

}  // namespace

void compile_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  st.msg.errorSourceLine = 0;
  st.msg.compileCaretFlag = 1;
  startModelText(st);
  std::int32_t state = kStartState, submodel = 0, outline = 0;
  while (state != kEndState && !textEnded(ws, st)) {
    const std::int32_t start = st.comp.numins;
    std::int32_t argument = 0, executable = 0, procedure = 0, safe = 1, error = 0;
    cmpexpzlm_(ws, st, state, argument, executable, procedure, submodel, outline, safe, error);
    if (error == 0 && st.comp.numins > start && !recordExpression(ws, st, start)) {
      error = kErrNoMemory;
    }
    if (error != 0) {
      reportError(ws, st, error, argument);
      int ignored = 0;
      cinit_(ws, st, ignored);
      status = error;
      break;
    }
  }
  if (status == 0 && submodel != 0) errmsh_(&ws, st, kMessageOpenSubmodel);
  if (status == 0 && st.comp.clippedNumbers > 0) errmsh_(&ws, st, kMessageClippedNumbers);
  st.msg.compileCaretFlag = 0;
  st.msg.errorSourceLine = 0;
  if (status == 0 && st.core.traceLevel >= 1) shoins_(ws, st);
}

}  // namespace zolma
