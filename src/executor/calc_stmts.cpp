// The executor's CALC statements: the model operations (@SOLVE, @GEN, @PIC,
// @GENXDET, @GENDUAL, @STATS, @DEBUG, @SMPI, @SMPS, @GENSCENE), the settings
// (@SET, @APISET), script control (@STOP, @OKBOX, @PAUSE), @DIVERT and @RELEASE.
#include "executor/calc_stmts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "executor/gen_stmts.h"
#include "executor/heaptext.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/interrupt.h"
#include "services/param_table.h"
#include "core/params.h"
#include "core/streams.h"
#include "solverapi/apiset.h"
#include "solve/solve_entry.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpSolveStmt = 17, kOpSet = 100, kOpStop = 101, kOpOkBox = 102,
                       kOpPause = 103, kOpDivert = 104, kOpRelease = 105, kOpApiSet = 106,
                       kOpDebug = 150, kOpPicStmt = 151, kOpSmpiStmt = 152, kOpGenStmt = 153,
                       kOpGenXdet = 163, kOpGenDual = 164, kOpSmpsStmt = 165, kOpGenScene = 166,
                       kOpStatsStmt = 168;

constexpr std::int32_t kErrInterrupt = 10, kErrTextHandlesFull = 21, kErrNotText = 27,
                       kErrSetArgument = 29, kErrStop = 30, kErrRelease = 31, kErrTimeLimit = 32,
                       kErrIterationLimit = 33, kErrApiSetArgument = 34, kErrDivertDepth = 73,
                       kErrDivertOpen = 74, kErrInvalidOpcode = 58, kErrCalcUsage = 101,
                       kErrSubmodelExpected = 114;
constexpr std::int32_t kLargestInt = 2147483640;

std::int32_t top(const ExecutorFrame& f) { return f.stack.depth; }

std::string heapText(Workspace& ws, EnvState& st, BlockHandle h, std::size_t limit) {
  std::string t;
  if (h < 1) return t;
  const BlockRef b(ws, st, h, 1);
  for (std::int64_t i = 1; i <= b.size() && t.size() < limit; ++i) {
    const char c = b.getChar(i);
    if (c == '\0') break;
    t += c;
  }
  return t;
}

std::string upperCase(std::string s) {
  for (char& c : s) c = upper_(c);
  return s;
}

// The model operation's ending: interrupt causes end the script.
Step checkCause(EnvState& st, ExecutorFrame& f) {
  switch (interruptcheck_ui_(st)) {
    case 1: return stopWith(f, kErrInterrupt);
    case 2: return stopWith(f, kErrTimeLimit);
    case 3: return stopWith(f, kErrIterationLimit);
    default: return Step::kNext;
  }
}

int solveCode(std::int32_t op) {
  switch (op) {
    case kOpSolveStmt: return kOpCalcSolve;
    case kOpGenStmt: return kOpCalcGen;
    case kOpPicStmt: return kOpCalcPic;
    case kOpGenXdet: return kOpCalcDeteq;
    case kOpGenDual: return kOpCalcDual;
    case kOpStatsStmt: return kOpCalcStats;
    default: return -2;
  }
}

// @SOLVE: the solve runs with the tighter of the session time limit and the
// @SOLVE limit; a limit of the solve's own ends the script only when KILLSC
// says so.
Step solveStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::vector<std::int32_t>& list) {
  ParameterValues& p = st.params;
  const int timlim = p.timlim;
  std::int64_t deadline = 0;
  if (p.tatslv != 0) {
    deadline = static_cast<std::int64_t>(std::trunc(clockgetruntime_(st) + 0.5 + p.tatslv));
    if (p.timlim == 0 || deadline < p.timlim) p.timlim = static_cast<int>(std::min<std::int64_t>(deadline, kLargestInt));
  }
  solver_(ws, st, kOpCalcSolve, static_cast<int>(list.size()), list.data(), 0, 0, " ", 0);
  refreshCodeBase(st, f);
  p.timlim = timlim;
  switch (st.solver.interruptCause) {
    case 1:
      return stopWith(f, kErrInterrupt);
    case 2:
      if (p.tatslv == 0 || (p.timlim != 0 && deadline >= p.timlim) || p.killsc > 0) {
        return stopWith(f, kErrTimeLimit);
      }
      break;
    case 3:
      if (p.killsc > 0) return stopWith(f, kErrIterationLimit);
      break;
    default:
      break;
  }
  st.solver.interruptCause = 0;
  st.msg.onceOnlyCount = 0;
  return Step::kNext;
}

// Operations whose submodel numbers follow the opcode inline.
Step inlineListOperation(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t n = codeAt(ws, f, f.ip + 1);
  if (op != kOpGenStmt && op != kOpStatsStmt && top(f) + n >= kStackLimit) {
    return stopWith(f, kErrStackOverflow);
  }
  std::vector<std::int32_t> list;
  for (std::int32_t k = 1; k <= n; ++k) list.push_back(codeAt(ws, f, f.ip + 1 + k));
  f.ip += 1 + std::max(n, 0);
  if (op == kOpSolveStmt) return solveStatement(ws, st, f, list);
  if (op == kOpDebug) {
    dodebug_(ws, st, -1, static_cast<int>(list.size()), list.data());
  } else {
    solver_(ws, st, solveCode(op), static_cast<int>(list.size()), list.data(), 0, 0, " ", 0);
  }
  refreshCodeBase(st, f);
  return checkCause(st, f);
}

// @SMPI, @SMPS: a file name, then submodel references.
Step exportOperation(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t n = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  const std::int32_t first = top(f) - n + 1;
  if (n < 1 || first < 1 || f.stack.type[first] != kTypeText) return stopWith(f, kErrNotText);
  std::vector<std::int32_t> list;
  for (std::int32_t k = first + 1; k <= top(f); ++k) {
    if (f.stack.type[k] != kTypeSubmodel) return stopWith(f, kErrSubmodelExpected);
    list.push_back(f.stack.ref[k]);
  }
  const BlockHandle h = f.stack.ref[first];
  const std::string name = heapText(ws, st, h, kTextWidth - 1);
  dropNewestText(st, f, h);
  const int code = op == kOpSmpiStmt ? kOpCalcSmpi : kOpCalcSmps;
  solver_(ws, st, code, static_cast<int>(list.size()), list.data(), 0, 0, name, 0);
  refreshCodeBase(st, f);
  f.stack.depth = first - 1;
  return checkCause(st, f);
}

// @GENSCENE: the scenario number, then the submodel references; the count word
// counts every argument.
Step sceneOperation(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t n = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  const std::int32_t at = top(f) - n + 1;
  if (n < 1 || at < 1 || f.stack.type[at] != kTypeNumber) return stopWith(f, kErrCalcUsage);
  std::vector<std::int32_t> list;
  for (std::int32_t k = at + 1; k <= top(f); ++k) {
    if (f.stack.type[k] != kTypeSubmodel) return stopWith(f, kErrCalcUsage);
    list.push_back(f.stack.ref[k]);
  }
  double v = f.stack.value[at];
  if (std::fabs(v) > kLargestInt) v = kLargestInt;
  const int scenario = static_cast<int>(std::trunc(v + 0.5));
  solver_(ws, st, kOpCalcScene, static_cast<int>(list.size()), list.data(), 0, scenario, " ", 0);
  refreshCodeBase(st, f);
  f.stack.depth = at - 1;
  return checkCause(st, f);
}

// Resolves entry k; false with the run's error set on failure.
bool resolveEntry(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k, std::int32_t other) {
  std::int32_t status = 0;
  resolveimp_(ws, st, f, k, status);
  if (status == 0) return true;
  f.ierr = status == kErrTextHandlesFull || status == kErrStackOverflow ? status : other;
  return false;
}

// The parameter name of @SET: up to the first NUL or blank, upper case, 6 or 7
// characters.
bool setName(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k, std::string& key) {
  if (f.stack.type[k] != kTypeText) return false;
  const BlockHandle h = f.stack.ref[k];
  std::string name = upperCase(heapText(ws, st, h, 16));
  name = name.substr(0, name.find(' '));
  dropNewestText(st, f, h);
  key = name;
  return name.size() == 6 || name.size() == 7;
}

Step setStatement(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t c = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  if (c != 1 && c != 2) return stopWith(f, kErrSetArgument);
  const std::int32_t first = top(f) - c + 1;
  if (first < 1) return stopWith(f, kErrSetArgument);
  for (std::int32_t k = first; k <= top(f); ++k) {
    if (!resolveEntry(ws, st, f, k, kErrApiSetArgument)) return Step::kStop;
  }
  std::string key;
  if (!setName(ws, st, f, first, key)) return stopWith(f, kErrSetArgument);
  int number = 0;
  if (c == 1 && key == "DEFAULT") {
    defparam_(st);
  } else {
    getparamx_(nullptr, key.substr(0, 6).c_str(), number);
    if (number < 1) return stopWith(f, kErrSetArgument);
    if (c == 1) resetaparam_(st, number);
  }
  if (c == 2) {
    const double v = f.stack.value[top(f)];
    const int type = paramSpec(number).type;
    if (type == kParamInt && std::fabs(v) > kLargestInt) return stopWith(f, kErrSetArgument);
    const std::int32_t iv = type == kParamInt ? static_cast<std::int32_t>(std::trunc(v))
                            : type == kParamHurdle ? 1 : 0;
    int status = 0;
    setpam_(st, paramSpec(number).key, iv, v, status);
  }
  f.stack.depth = first - 1;
  return Step::kNext;
}

bool numericOperand(std::int32_t type) {
  return type == kTypeNumber || type == kTypeRowRef || type == kTypeVariable ||
         type == kTypeUnfixed || type == kTypeAttribute || type == kTypeRowFamily;
}

Step apisetStatement(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t c = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  if (c != 3 && c != 1) return Step::kNext;
  const std::int32_t first = top(f) - c + 1;
  if (first < 1) return stopWith(f, kErrApiSetArgument);
  if (c == 1) {
    if (!resolveEntry(ws, st, f, first, kErrApiSetArgument)) return Step::kStop;
    if (f.stack.type[first] != kTypeText) return stopWith(f, kErrApiSetArgument);
    const BlockHandle h = f.stack.ref[first];
    const bool isDefault = upperCase(heapText(ws, st, h, kTextWidth)) == "DEFAULT";
    dropNewestText(st, f, h);
    if (!isDefault) return stopWith(f, kErrApiSetArgument);
    clearapiparams_(st);
    f.stack.depth = first - 1;
    return Step::kNext;
  }
  const double id = f.stack.value[first];
  const std::int32_t tt = f.stack.type[first + 1];
  if (!numericOperand(f.stack.type[first]) || !numericOperand(f.stack.type[first + 2]) ||
      (tt != kTypeText && tt != kTypeSet) || id < 0 || id > kLargestInt ||
      std::fabs(id - std::trunc(id)) > 1e-5) {
    return stopWith(f, kErrApiSetArgument);
  }
  for (std::int32_t k = first; k <= top(f); ++k) {
    if (!resolveEntry(ws, st, f, k, kErrApiSetArgument)) return Step::kStop;
  }
  const BlockHandle h = f.stack.ref[first + 1];
  const std::string typeName = upperCase(heapText(ws, st, h, kTextWidth));
  if (typeName != "INT" && typeName != "DOUBLE") return stopWith(f, kErrApiSetArgument);
  dropNewestText(st, f, h);
  int status = 0;
  storeapiparam_(ws, st, static_cast<int>(std::trunc(f.stack.value[first])), typeName == "INT" ? 0 : 1,
                 f.stack.value[first + 2], status);
  if (status != 0) return stopWith(f, kErrNoMemory);
  f.stack.depth = first - 1;
  return Step::kNext;
}

std::string numberText(double v) {
  if (v == 0.0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.16g", v);
  return buf;
}

// @STOP, @OKBOX, @PAUSE: one message of every stack entry, deepest first.
Step messageStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  f.ip += 1;
  std::string message;
  for (std::int32_t k = 1; k <= top(f); ++k) {
    if (f.stack.type[k] == kTypePending) return stopWith(f, kErrSetArgument);
    message += f.stack.type[k] == kTypeText ? heapText(ws, st, f.stack.ref[k], kTextWidth)
                                            : numberText(f.stack.value[k]);
  }
  message.resize(std::min<std::size_t>(message.size(), kTextWidth - 1));
  if (op == kOpStop) {
    f.eerr->t1.fill(' ');
    std::copy(message.begin(), message.end(), f.eerr->t1.begin());
    return stopWith(f, kErrStop);
  }
  if (op == kOpOkBox) {
    sigboxf_(st, 0);
  } else {
    int length = static_cast<int>(message.size());
    paws_(st, message, length);
  }
  for (std::int32_t k = f.textCount; k >= 1; --k) dropNewestText(st, f, f.texts[static_cast<std::size_t>(k - 1)]);
  f.stack.depth = 0;
  return Step::kNext;
}

Step divertStatement(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t c = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  if (c < 1) {
    dorvrt_(st);
    return Step::kNext;
  }
  const std::int32_t first = top(f) - c + 1;
  if (first < 1) return stopWith(f, kErrNotText);
  for (std::int32_t k = first; k <= top(f); ++k) {
    if (f.stack.type[k] != kTypeText) return stopWith(f, kErrNotText);
  }
  const std::string name = heapText(ws, st, f.stack.ref[first], kTextWidth - 2);
  std::string mode;
  if (c == 2) mode = heapText(ws, st, f.stack.ref[first + 1], 16);
  for (std::int32_t k = top(f); k >= first; --k) dropNewestText(st, f, f.stack.ref[k]);
  const char* cmode = mode == "A" || mode == "a" ? "a+" : "w+";
  int status = 0;
  dodive_(st, static_cast<int>(name.size()), name.c_str(), cmode, status);
  f.stack.depth = first - 1;
  if (status == 1) return stopWith(f, kErrDivertDepth);
  if (status == 2) return stopWith(f, kErrDivertOpen);
  if (status != 0) return stopWith(f, kErrInvalidOpcode);
  return Step::kNext;
}

// @RELEASE: the variable no longer counts as fixed.
Step releaseStatement(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = top(f);
  if (k < 1 || f.stack.type[k] != kTypeVariable) return stopWith(f, kErrRelease);
  const std::int32_t var = f.stack.ref[k];
  if (st.model.vars.status > 0 && var >= 1) _IPUT(blockBase(ws, st, st.model.vars.status), var, 2);
  f.stack.depth = k - 1;
  return Step::kNext;
}

}  // namespace

Step xecuteCalcStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpSolveStmt: case kOpGenStmt: case kOpPicStmt: case kOpGenXdet: case kOpGenDual:
    case kOpStatsStmt: case kOpDebug:
      return inlineListOperation(ws, st, f, op);
    case kOpSmpiStmt: case kOpSmpsStmt:
      return exportOperation(ws, st, f, op);
    case kOpGenScene:
      return sceneOperation(ws, st, f);
    case kOpSet:
      return setStatement(ws, st, f);
    case kOpApiSet:
      return apisetStatement(ws, st, f);
    case kOpStop: case kOpOkBox: case kOpPause:
      return messageStatement(ws, st, f, op);
    case kOpDivert:
      return divertStatement(ws, st, f);
    case kOpRelease:
      return releaseStatement(ws, st, f);
    default:
      return stopWith(f, kErrInvalidOpcode);
  }
}

}  // namespace zolma
