// The generation driver: the change rule, the compile and generate steps run
// when the rule asks for them, and the row-syntax switch.
#include "generator/genmod.h"

#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "core/modeltext.h"
#include "services/param_table.h"
#include "core/params.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator/stoc_listings.h"

namespace zolma {

namespace {

// Level for the driver's progress lines; the stage listing at the end of genmod_ already appears
// at level 1.
constexpr int kTraceSteps = 2;

void trace(EnvState& st, int level, std::string_view line) {
  if (st.core.traceLevel >= level) lprint_(st, st.con.currentOutput, line);
}

// The six tests of the change rule against one copy of the text, in the order
// that saves work; none has a side effect.
int changed(Workspace& ws, EnvState& st, const ModelTextCopy& copy) {
  const ParameterValues& p = st.params;
  if (p.mregen >= 2) return kTrue;
  // Tested ahead of compare_, so the comparison runs only when a stored copy exists.
  if (copy.block < 1) return kTrue;
  if (criticalgenoptschanged_(st) != kFalse) return kTrue;
  if (p.lowmem >= 1) return kTrue;
  if (compare_(ws, st, copy) == kFalse) return kTrue;
  // With mregen 1 an unchanged text is still regenerated once externalDataRegen reaches 1; with
  // mregen 0 that counter is ignored.
  if (p.mregen == 1 && st.text.externalDataRegen >= 1) return kTrue;
  return kFalse;
}

void releaseCopy(EnvState& st, ModelTextCopy& copy) {
  rlsblk_(st, copy.block);
  copy.length = 0;
  copy.lines = 0;
}

}  // namespace

// Differs from needtocompile_ only in the stored copy it tests. genmod_ itself asks only this one
// and releases only generateCopy.
int needtogenerate_(Workspace& ws, EnvState& st) { return changed(ws, st, st.text.generateCopy); }

int needtocompile_(Workspace& ws, EnvState& st) { return changed(ws, st, st.text.compileCopy); }

int genmod_(Workspace& ws, EnvState& st, std::int32_t& submodelCount,
            const std::int32_t* submodels, int skipFlags, int& unchanged, const int& compileMode) {
  if (modelisempty_(ws, st, 1) != kFalse) return kTrue;
  if (needtogenerate_(ws, st) == kFalse) {
    trace(st, kTraceSteps, " MODELS COMPARE ... SKIPPING MODEL GENERATION...");
    unchanged = kTrue;
    return kTrue;
  }
  trace(st, kTraceSteps, " BEGIN MODEL GENERATION...");
  unchanged = kFalse;
  // Released before either step runs, so a failed compile or generate does not leave the earlier
  // text standing as the copy of a current model.
  releaseCopy(st, st.text.generateCopy);
  savecriticalgenopts_(ws, st);
  if ((skipFlags & 1) == 0 && compile_(ws, st, compileMode) == kFalse) return kFalse;
  // With modelGenerations at 1 or more, generate_ is passed over and the call still succeeds.
  if (st.exec.modelGenerations < 1 && generate_(ws, st, submodelCount, submodels) == kFalse) {
    return kFalse;
  }
  if (st.core.traceLevel >= 1) {
    blankl_(st, st.con.currentOutput, 1);
    lprint_(st, st.con.currentOutput, "    STAGE DETERMINATION AFTER COMPILATION:");
    compressvars_(ws, st);
    shostages_(ws, st);
  }
  return kTrue;
}

// rowSyntaxCompanion is a latch. Storing 1, 0 and 1 again sets TERSEO and DUALCO only the first
// time, so values given to them in between survive.
void setqordamod_(EnvState& st, int value) {
  st.solver.rowSyntaxFlag = value;
  if (value != 1 || st.solver.rowSyntaxCompanion != 0) return;
  st.solver.rowSyntaxCompanion = 1;
  storeIntParam(st, param::TERSEO, 0);
  storeIntParam(st, param::DUALCO, 2);
}

}  // namespace zolma
