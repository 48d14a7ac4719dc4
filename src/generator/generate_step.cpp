// Generate step: the previous generated model released, a fresh solver model
// created, the generation-time sets built, the variable arrays reset, the
// structural analyzer run (again after non-unique roots), the solved-out and
// DATA-fixed variables (and those of the submodels not generated) ordered out
// of the columns, and the translation and
// loading of generate_load.cpp called.
#include "generator/generate_step.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "compiler/codelist.h"
#include "core/shoset.h"
#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "core/setalloc.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/interrupt.h"
#include "core/mem_zero_pages.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "generator/analyzer.h"
#include "generator/compact.h"
#include "generator/generate_load.h"
#include "generator/generate_tables.h"
#include "generator/linload.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_trace.h"
#include "solve/calc_model.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

enum class Pass { kFailed, kDone, kRestart };

Pass fail(Workspace& ws, EnvState& st, int message) {
  errmsh_(&ws, st, message);
  return Pass::kFailed;
}

void trace(EnvState& st, int level, std::string_view line) {
  if (st.core.traceLevel >= level) traceOut(st, line);
}

// 0 when no interrupt is recorded, else the message of its cause.
int interruptMessage(EnvState& st) {
  switch (interruptcheck_ui_(st)) {
    case 1: return 73;
    case 2: return 90;
    case 3: return 109;
    default: return 0;
  }
}

// A fresh solver model (and environment when CLRAPI asks for one).
bool freshModel(Workspace& ws, EnvState& st) {
  const bool missing = st.solver.handles.env == nullptr;
  if (st.params.clrapi >= 1 || missing) {
    const int r = createqorda_(st);
    if (r != 1) {
      st.err.i[0] = r;
      setLibraryCall(st, "KXcreateEnvProdCode");
      errmsh_(&ws, st, 191);
      return false;
    }
    if (!missing && st.params.terseo < 1) traceOut(st, " API environment cleared.");
  }
  const int r = createmodel_(st);
  if (r > 0) {
    st.err.i[0] = r;
    setLibraryCall(st, "KXcreateModel");
    errmsh_(&ws, st, 191);
    return false;
  }
  return true;
}

// Builds every set not built yet.
bool buildSets(Workspace& ws, EnvState& st) {
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    if (intAt(ws, st, st.model.sets.setAllocated, s) > 0) continue;
    if (st.core.traceLevel >= 2) {
      traceOut(st, "FOR SUBM: " + formatListInt(-1) + " ALLOCATING SET IN GENERATOR: " +
                       formatListInt(-1) +
                       std::string(storedName(ws, st, st.model.sets.ksname, s)));
    }
    int status = 0;
    allocset_(ws, st, s, status);
    // allocset_ has reported its failure itself (messages 0 and 177, or the set
    // condition's error): a second report would repeat it.
    if (status != 0) return false;
  }
  windoz_(st);
  return true;
}

// A model without variables gets variable arrays of one entry, so that the
// later steps may view them and loop over none.
bool keepVariableArrays(Workspace& ws, EnvState& st) {
  VariableArrays& v = st.model.vars;
  if (v.capacity >= 1 && v.value >= 1) return true;
  int status = 0;
  setvarblocks_(ws, st, 1, status);
  if (status != 0) return false;
  v.capacity = 1;
  return true;
}

// Every variable at its own position, not fixed by the analyzer, continuous,
// with the default bounds of a new variable: 0 and infinity under NONNEG 1,
// the free pair under NONNEG 0. The generation passes set them anew.
bool resetVariables(Workspace& ws, EnvState& st) {
  compressvars_(ws, st);
  if (!keepVariableArrays(ws, st)) return false;
  GeneratorState& g = st.gen;
  std::int32_t n = std::max(st.model.variableCount, 1), m = n;
  int s1 = 0, s2 = 0;
  setblk_(ws, st, 2, n, g.variableOrder, s1);
  setblk_(ws, st, 2, m, g.variablePosition, s2);
  if (s1 != 0 || s2 != 0) return false;
  g.orderCapacity = std::min(n, m);
  const VariableArrays& v = st.model.vars;
  const BlockRef order(ws, st, g.variableOrder, 2), position(ws, st, g.variablePosition, 2);
  const BlockRef status(ws, st, v.status, 2), flag(ws, st, v.integerFlag, 2);
  const BlockRef lower(ws, st, v.lower, 6), upper(ws, st, v.upper, 6);
  const double defaultUpper = defaultUpperBound(st);
  for (std::int32_t k = 1; k <= st.model.variableCount; ++k) {
    order.putInt(k, k);
    position.putInt(k, k);
    if (status.getInt(k) == 4) status.putInt(k, 0);
    flag.putInt(k, 0);
    lower.putDouble(k, 0.0);
    upper.putDouble(k, defaultUpper);
  }
  windoz_(st);
  return true;
}

bool askRunTimeData(Workspace& ws, EnvState& st) {
  VariableArrays& v = st.model.vars;
  if (v.dataInputCount < 1) return true;
  int status = 0;
  getrti_(ws, st, 1, status);
  rlsblk_(st, v.dataInputList);
  v.dataInputCount = 0;
  if (status > 0) errmsh_(&ws, st, 73);
  return status <= 0;
}

void traceDumps(Workspace& ws, EnvState& st) {
  if (st.core.traceLevel >= 1) {
    shoset_(ws, st);
    shoins_(ws, st);
    blankl_(st, st.con.currentOutput, 1);
  }
  if (st.core.traceLevel >= 2) {
    const SetTables& t = st.model.sets;
    blankl_(st, st.con.currentOutput, 1);
    traceOut(st, withInt(withInt(withInt("  SET HASH COLLISIONS=", t.setCollisions) +
                                     "   TOTAL LOOKUPS=",
                                 t.setLookups) +
                             "   SET REHASHES=",
                         t.setRehashes));
    blankl_(st, st.con.currentOutput, 1);
  }
  if (st.params.chkdup == 1) {
    trace(st, 2, " CHECK FOR DUPE NAMES...");
    chkdup_(ws, st);
  }
}

// Adds the analysis's non-unique roots to the record the solution report and
// message 66 show: the count over every pass and the first three pairs.
void recordNonUniqueRoots(Workspace& ws, EnvState& st) {
  MessageState& m = st.msg;
  for (std::int32_t k = 1; k <= st.gen.nonUniqueRootCount; ++k) {
    if (m.nonUniqueCount < 3) {
      const auto slot = static_cast<std::size_t>(m.nonUniqueCount);
      m.nonUniqueRows[slot] = intAt(ws, st, st.gen.nonUniqueRoots, 2 * k - 1);
      m.nonUniqueVariables[slot] = intAt(ws, st, st.gen.nonUniqueRoots, 2 * k);
    }
    if (m.nonUniqueCount < std::numeric_limits<std::int32_t>::max()) ++m.nonUniqueCount;
  }
}

// Bars the variables of the non-unique roots from being solved out.
bool barNonUniqueRoots(Workspace& ws, EnvState& st) {
  GeneratorState& g = st.gen;
  trace(st, 1, " NON-UNIQUE ROOTS FOUND...RESTARTING REDUCTION...");
  if (g.noSubstituteCount == 0) {
    std::int32_t n = std::max(st.model.variableCount, 1);
    int status = 0;
    setblk_(ws, st, 2, n, g.noSubstituteFlags, status);
    if (status != 0) return false;
    const BlockRef flags(ws, st, g.noSubstituteFlags, 2);
    for (std::int32_t k = 1; k <= n; ++k) flags.putInt(k, 0);
  }
  for (std::int32_t k = 1; k <= g.nonUniqueRootCount; ++k) {
    const std::int32_t v = intAt(ws, st, g.nonUniqueRoots, 2 * k);
    putIntAt(ws, st, g.noSubstituteFlags, v, 1);
    if (st.core.traceLevel >= 1) {
      std::array<char, kTextWidth> name{};
      std::int32_t length = kTextWidth;
      vdx2nh_(ws, st, v, name, length);
      traceOut(st, "UNABLE TO SUB OUT " + std::string(name.data(), std::max(length, 0)) +
                       " DUE TO NON-UNIQUE ROOTS...");
    }
  }
  g.noSubstituteCount += g.nonUniqueRootCount;
  g.nonUniqueRootCount = 0;
  return true;
}

// Keeps in each row's column list only its solved-out variables.
void separateColumnLists(Workspace& ws, EnvState& st) {
  trace(st, 2, " SEPARATING EXP & FIXED COL LISTS...");
  GeneratorState& g = st.gen;
  const std::int32_t rows = st.model.rowCount;
  const BlockHandle startBlock = st.model.rows.rowInt6;
  if (rows < 1 || startBlock < 1 || g.columnList < 1) return;
  const BlockRef start(ws, st, startBlock, 2), list(ws, st, g.columnList, 2);
  const BlockRef position(ws, st, g.variablePosition, 2);
  std::int32_t kept = 0;
  std::int32_t from = start.getInt(1);
  for (std::int32_t r = 1; r <= rows; ++r) {
    const std::int32_t to = start.getInt(r + 1);
    start.putInt(r, kept + 1);
    for (std::int32_t k = from; k < to; ++k) {
      const std::int32_t v = list.getInt(k);
      if (position.getInt(v) <= g.solvedOutCount) list.putInt(++kept, v);
    }
    from = to;
  }
  start.putInt(rows + 1, kept + 1);
  g.columnListCount = kept;
  std::int32_t n = kept + 1;
  int status = 0;
  setblk_(ws, st, 2, n, g.columnList, status);
  if (status == 0) g.columnListCapacity = n;
  const BlockRef order(ws, st, g.variableOrder, 2), cost(ws, st, st.model.vars.reducedCost, 6);
  for (std::int32_t k = 1; k <= g.solvedOutCount; ++k) cost.putDouble(order.getInt(k), 0.0);
}

// A random variable fixed by DATA is a parameter, not a column: the random variables
// counted by the analyzer must stay the last columns, or every stochastic step that
// takes the last columns as the random ones reads a decision variable instead.
bool randomParameter(Workspace& ws, EnvState& st, std::int32_t v) {
  if (st.solver.highestStage < 0 || st.model.vars.stage <= 0) return false;
  return BlockRef(ws, st, st.model.vars.stage, 2).getInt(v) < 0;
}

// What selects the columns of a model generated for listed submodels: a variable
// that no expression of theirs (nor a set condition or an "@POSD(" matrix) names is
// no column, so a submodel's solve, files and reports leave out the variables of the
// others, whose values stay as the solves of those others left them.
struct OtherSubmodels {
  bool select = false;  // refs select the columns
  ModelReferences refs;
};

bool dataFixed(std::int32_t code) { return code == 5 || code == 6; }

// A submodel that names no variable left unfixed (an empty one, or one whose rows fix
// all they name) keeps every variable a column, as the whole model does: a model
// without columns and rows is never loaded, and the commands after the section
// would find no model to write.
OtherSubmodels otherSubmodels(Workspace& ws, EnvState& st, std::int32_t count,
                              const std::int32_t* list) {
  OtherSubmodels o;
  const bool listed = count >= 1 && list != nullptr;
  if (!listed && st.comp.submodelCount < 1) return o;
  o.refs = submodelreferences_(ws, st, listed ? std::vector<std::int32_t>(list, list + count)
                                              : std::vector<std::int32_t>());
  if (!o.refs.complete) return o;
  const BlockRef order(ws, st, st.gen.variableOrder, 2), status(ws, st, st.model.vars.status, 2);
  for (std::int32_t p = st.gen.solvedOutCount + 1; p <= st.model.variableCount && !o.select; ++p) {
    const std::int32_t v = order.getInt(p);
    o.select = !dataFixed(status.getInt(v)) && refersto_(ws, st, o.refs, v);
  }
  return o;
}

// The variables fixed by DATA go behind the columns, in reverse order, and so do
// the variables of the submodels not generated.
void permuteParameters(Workspace& ws, EnvState& st, const OtherSubmodels& others) {
  trace(st, 2, " PERMUTING PARAMS TO END OF VAR LISTS...");
  GeneratorState& g = st.gen;
  ScalarModel& m = g.scalar;
  const std::int32_t s = g.solvedOutCount;
  const std::int32_t n = st.model.variableCount;
  m.columnCount = 0;
  m.figures.parameterCount = 0;
  std::vector<std::int32_t> scratch(static_cast<std::size_t>(std::max(n - s, 0)));
  const BlockRef order(ws, st, g.variableOrder, 2), position(ws, st, g.variablePosition, 2);
  const BlockRef status(ws, st, st.model.vars.status, 2);
  for (std::int32_t p = s + 1; p <= n; ++p) {
    const std::int32_t v = order.getInt(p);
    const std::int32_t code = status.getInt(v);
    if (dataFixed(code) || (others.select && !refersto_(ws, st, others.refs, v))) {
      ++m.figures.parameterCount;
      if (randomParameter(ws, st, v)) --g.randomVariableCount;
      scratch[static_cast<std::size_t>(n - s - m.figures.parameterCount)] = v;
      statupd_(st, 1, n - s - m.figures.parameterCount);
    } else {
      scratch[static_cast<std::size_t>(m.columnCount++)] = v;
    }
  }
  for (std::int32_t k = 0; k < n - s; ++k) {
    const std::int32_t v = scratch[static_cast<std::size_t>(k)];
    order.putInt(s + 1 + k, v);
    position.putInt(v, s + 1 + k);
  }
  statupd_(st, -1, m.columnCount);
  statupd_(st, -2, st.model.rowCount - s);
}

// Steps up to the analysis; kRestart after non-unique roots.
Pass analyze(Workspace& ws, EnvState& st, std::int32_t& count, const std::int32_t* list) {
  st.solver.statusWord = 12;
  if (const int m = interruptMessage(st); m != 0) return fail(ws, st, m);
  rlsgenerated_(ws, st);
  freescalarlists_(st);
  freeconvexrows_(st);
  if (!freshModel(ws, st)) return Pass::kFailed;
  if (!buildSets(ws, st)) return Pass::kFailed;
  if (!resetVariables(ws, st)) return fail(ws, st, 0);
  if (!askRunTimeData(ws, st)) return Pass::kFailed;
  traceDumps(ws, st);
  trace(st, 2, " CALL STRUCTURAL ANALYZER...");
  ErrorRecord err{};
  int status = 0;
  struck_p_(ws, st, count, list, err, status);
  if (status == kAnalyzerNonUniqueRoots) recordNonUniqueRoots(ws, st);
  if (status == kAnalyzerNonUniqueRoots && st.gen.nonUniqueRootCount >= 1 &&
      st.params.subout >= 1) {
    return barNonUniqueRoots(ws, st) ? Pass::kRestart : fail(ws, st, 0);
  }
  if (st.core.traceLevel >= 2) {
    traceOut(st, withInt(" BACK FROM STRUCTURAL ANALYZER, NERR:", status));
    traceOut(st, withInt(" FIXED VARIABLE COUNT:", st.gen.solvedOutCount));
  }
  if (const int m = interruptMessage(st); m != 0) return fail(ws, st, m);
  if (status >= 1) {
    st.msg.sourceLineFlag = 1;
    return fail(ws, st, analyzerMessage(status));
  }
  return Pass::kDone;
}

Pass arrange(Workspace& ws, EnvState& st, std::int32_t count, const std::int32_t* list) {
  st.msg.errorSourceLine = 0;
  trace(st, 2, " FREEING UP UNUSED CONSTRAINT SPACE...");
  int status = 0;
  setrowmemblocks_(ws, st, st.model.rowCount + 1, status);
  if (status != 0) return fail(ws, st, 0);
  st.model.rows.capacity = st.model.rowCount + 1;
  separateColumnLists(ws, st);
  permuteParameters(ws, st, otherSubmodels(ws, st, count, list));
  if (const int m = interruptMessage(st); m != 0) return fail(ws, st, m);
  if (st.core.traceLevel >= 2) {
    traceOut(st, withInt(" FINAL EXPLICIT VAR COUNT:", st.gen.scalar.columnCount));
    traceOut(st, withInt(" FINAL EXPLICIT ROW COUNT:", st.model.rowCount - st.gen.solvedOutCount));
    traceOut(st, " CALL MATRIX GENERATOR...");
  }
  if (const int m = interruptMessage(st); m != 0) return fail(ws, st, m);
  return Pass::kDone;
}

Pass onePass(Workspace& ws, EnvState& st, std::int32_t& count, const std::int32_t* list) {
  const Pass a = analyze(ws, st, count, list);
  if (a != Pass::kDone) return a;
  if (arrange(ws, st, count, list) != Pass::kDone) return Pass::kFailed;
  // The model's tables are complete: pages that hold only zeros (the reduced costs,
  // lower bounds and integer flags of DATA members) need not stay through the load
  // and the solve.
  releasezeropages_(ws, st);
  return loadgenerated_(ws, st) ? Pass::kDone : Pass::kFailed;
}

}  // namespace

void setLibraryCall(EnvState& st, std::string_view name) {
  st.err.t2.fill(' ');
  const std::size_t n = std::min(name.size(), st.err.t2.size() - 1);
  std::copy_n(name.begin(), n, st.err.t2.begin());
  st.err.t2[n] = '\0';
}

bool reportLibraryFailure(Workspace& ws, EnvState& st, std::string_view call, int code) {
  st.err.i[0] = code;
  setLibraryCall(st, call);
  errmsh_(&ws, st, 191);
  return false;
}

int translationMessage(int status) {
  if (status < 0 || status >= static_cast<int>(kTranslationMessages.size())) {
    return kAnalyzerOtherMessage;
  }
  const int m = kTranslationMessages[static_cast<std::size_t>(status)];
  return m < 0 ? kAnalyzerOtherMessage : m;
}

int analyzerMessage(int status) {
  for (const auto& [s, m] : kAnalyzerMessages) {
    if (s == status) return m;
  }
  return kAnalyzerOtherMessage;
}

int generate_(Workspace& ws, EnvState& st, std::int32_t& submodelCount,
              const std::int32_t* submodels) {
  st.gen.noSubstituteCount = 0;
  st.msg.nonUniqueCount = 0;
  Pass p = Pass::kRestart;
  while (p == Pass::kRestart) p = onePass(ws, st, submodelCount, submodels);
  st.gen.noSubstituteCount = 0;
  rlsblk_(st, st.gen.noSubstituteFlags);
  kxbremv_(st);
  st.msg.errorSourceLine = 0;
  st.msg.sourceLineFlag = 0;
  // The per-variable arrays grew during the compile to more than the model kept;
  // the solve that follows is the run's largest user of memory.
  releasefreepages_(ws, st);
  if (p != Pass::kDone) return kFalse;
  if (st.solver.highestStage >= 0 && st.params.lnrise > 1) errmsh_(&ws, st, 308);
  return kTrue;
}

}  // namespace zolma
