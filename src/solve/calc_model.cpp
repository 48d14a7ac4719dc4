// Whether the model that a CALC section generated last still stands: the values and
// statuses of the variables as the section's last model operation left them, and
// the comparison a command after the section makes with them.
#include <algorithm>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "solve/calc_model.h"

namespace zolma {

namespace {

constexpr int kInts = 2, kDoubles = 6;
// Statuses 5 and 6: a value given by DATA or by a CALC statement, which the
// generated model holds as a number.
constexpr std::int32_t kFirstDataStatus = 5, kLastDataStatus = 6;

// The attribute whose element variable v is; 0 when v lies in no set's block of
// attribute variables (members a CALC statement added live elsewhere).
std::int32_t attributeOf(const Workspace& ws, const EnvState& st, std::int32_t v) {
  const SetTables& t = st.model.sets;
  if (t.inantr < 1 || t.ihsmnmems < 1 || t.lastub < 1) return 0;
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    const std::int64_t start = intAt(ws, st, t.inantr, s);
    const std::int32_t a = attributesOf(ws, st, s);
    const std::int64_t members = intAt(ws, st, t.ihsmnmems, s);
    if (start < 1 || a < 1 || v < start || v >= start + members * a) continue;
    return intAt(ws, st, t.lastub, s) + static_cast<std::int32_t>((v - start) % a);
  }
  return 0;
}

// Whether variable v changed in a way the generated model holds: a new status (a
// CALC statement fixed a variable, say), or a new value of a variable fixed by
// data. A new value of a column or of a variable the structural analysis solved
// for is only a point (a solve's or a loaded scenario's), and a random variable's
// value is the outcome of the scenario loaded: neither is part of the model.
bool modelDataChanged(const Workspace& ws, const EnvState& st, const BlockRef& value,
                      const BlockRef& status, std::int32_t v) {
  const SolverState& sv = st.solver;
  const auto k = static_cast<std::size_t>(v - 1);
  const std::int32_t now = status.getInt(v);
  if (now != sv.calcDataStatus[k]) return true;
  if (now < kFirstDataStatus || now > kLastDataStatus) return false;
  const double x = value.getDouble(v), kept = sv.calcDataValues[k];
  if (std::memcmp(&x, &kept, sizeof x) == 0) return false;
  const bool random = sv.highestStage >= 0 && st.model.vars.stage > 0 &&
                      BlockRef(ws, st, st.model.vars.stage, kInts).getInt(v) < 0;
  return !random;
}

}  // namespace

void keepcalcdata_(Workspace& ws, EnvState& st, std::int32_t listCount, const std::int32_t* list) {
  SolverState& sv = st.solver;
  sv.calcDataSubmodels.assign(list, list + (list != nullptr ? std::max(listCount, 0) : 0));
  const VariableArrays& vars = st.model.vars;
  const std::int32_t n = st.model.variableCount;
  if (n < 0 || (n > 0 && (vars.value < 1 || vars.status < 1))) {
    dropcalcdata_(st);
    return;
  }
  sv.calcDataValues.resize(static_cast<std::size_t>(n));
  sv.calcDataStatus.resize(static_cast<std::size_t>(n));
  if (n > 0) {
    const BlockRef value(ws, st, vars.value, kDoubles), status(ws, st, vars.status, kInts);
    for (std::int32_t v = 1; v <= n; ++v) {
      sv.calcDataValues[static_cast<std::size_t>(v - 1)] = value.getDouble(v);
      sv.calcDataStatus[static_cast<std::size_t>(v - 1)] = status.getInt(v);
    }
  }
  sv.calcDataVariables = n;
  sv.calcDataScalars = st.model.scalarVariableCount;
  sv.calcDataExpressions = st.comp.numexp;
}

void dropcalcdata_(EnvState& st) {
  SolverState& sv = st.solver;
  sv.calcDataVariables = -1;
  sv.calcDataValues.clear();
  sv.calcDataStatus.clear();
}

bool calclayoutunchanged_(const EnvState& st) {
  const SolverState& sv = st.solver;
  return sv.calcDataVariables >= 0 && sv.calcDataVariables == st.model.variableCount &&
         sv.calcDataScalars == st.model.scalarVariableCount;
}

bool calcdataunchanged_(Workspace& ws, EnvState& st) {
  const SolverState& sv = st.solver;
  const std::int32_t n = sv.calcDataVariables;
  // Rows compiled after the generation (model text after the section) are not in
  // the model it generated, even when they add no variable.
  if (!calclayoutunchanged_(st) || sv.calcDataExpressions != st.comp.numexp) return false;
  if (n == 0) return true;
  const VariableArrays& vars = st.model.vars;
  if (vars.value < 1 || vars.status < 1) return false;
  const BlockRef value(ws, st, vars.value, kDoubles), status(ws, st, vars.status, kInts);
  ModelReferences refs;
  bool scanned = false;
  for (std::int32_t v = 1; v <= n; ++v) {
    if (!modelDataChanged(ws, st, value, status, v)) continue;
    if (!scanned) {
      refs = modelreferences_(ws, st);
      scanned = true;
    }
    if (refersto_(ws, st, refs, v)) return false;
  }
  return true;
}

bool refersto_(const Workspace& ws, const EnvState& st, const ModelReferences& refs, std::int32_t v) {
  if (!refs.complete) return true;
  if (v <= st.model.scalarVariableCount) {
    return static_cast<std::size_t>(v) >= refs.scalars.size() || refs.scalars[static_cast<std::size_t>(v)];
  }
  const std::int32_t a = attributeOf(ws, st, v);
  return a < 1 || static_cast<std::size_t>(a) >= refs.attributes.size() ||
         refs.attributes[static_cast<std::size_t>(a)];
}

void dropcalcsolution_(EnvState& st) {
  ModelTextCopy& copy = st.text.solveCopy;
  rlsblk_(st, copy.block);
  copy.length = 0;
  copy.lines = 0;
}

}  // namespace zolma
