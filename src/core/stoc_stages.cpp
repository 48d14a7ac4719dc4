// Stochastic model state and stages: setthestage_ and releasesp_.
#include "core/stoc_stages.h"

#include <algorithm>
#include <new>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "base/mem_constants.h"
#include "core/vararrays.h"

namespace zolma {

namespace {

// Negative, so it cannot be mistaken for a real count, zero included.
constexpr std::int32_t kUnknownScenarios = -2147483640;

void releaseNames(EnvState& st, NameStore& n) {
  // Both blocks go before the record is reset, because the reset wipes the handles needed to
  // release them.
  rlsblk_(st, n.nameBlock);
  rlsblk_(st, n.hashBlock);
  n = NameStore{};
}

// The first stage of a model: every variable and row starts without a stage.
bool createStageBlocks(Workspace& ws, EnvState& st) {
  VariableArrays& v = st.model.vars;
  RowArrays& r = st.model.rows;
  int status = 0;
  // The blocks must exist before the references below are built on their handles.
  setvarblocks_(ws, st, v.capacity, status);
  if (status != 0) return false;
  const BlockRef vs(ws, st, v.stage, 2), vd(ws, st, v.stage2, 2), vx(ws, st, v.stage3, 2);
  // The loop runs to the capacity, not the variable count, so variables added later also start
  // unmarked. Zero would not do as the mark in vs: it stands for a decision variable of stage 0.
  for (std::int32_t i = 1; i <= v.capacity; ++i) {
    vs.putInt(i, kUnsetMark);
    vd.putInt(i, 0);
    vx.putInt(i, 0);
  }
  // A model without room for rows gets no row blocks and still succeeds.
  if (r.capacity > 0) {
    setrowmemblocks_(ws, st, r.capacity, status);
    if (status != 0) return false;
    const BlockRef rs(ws, st, r.stage, 2), rd(ws, st, r.stage2, 2), rx(ws, st, r.stage3, 2);
    for (std::int32_t i = 1; i <= r.capacity; ++i) {
      rs.putInt(i, kUnsetMark);
      rd.putInt(i, 0);
      rx.putInt(i, 0);
    }
  }
  return true;
}

}  // namespace

std::int32_t stageLimit(const EnvState& st) {
  // The floor of 1 lets stages 0 and 1 be declared even while the model has no variables.
  return std::max({st.model.variableCount, st.model.vars.capacity, std::int32_t{1}});
}

void setthestage_(Workspace& ws, EnvState& st, std::int32_t stage, std::int32_t& status) {
  SolverState& sv = st.solver;
  status = 0;
  if (stage < 0) {
    status = 2;
    return;
  }
  // Declaring a stage covers the lower ones too, so a repeated or lower stage is a success with
  // nothing to do.
  if (stage <= sv.highestStage) return;
  if (stage > stageLimit(st)) {
    status = 3;
    return;
  }
  // Kept because highestStage is overwritten before the test for -1, which marks the first
  // declaration.
  const std::int32_t old = sv.highestStage;
  try {
    // Stage 0 has an entry too, so stage 2 needs 3. Sizes already given stay, and new entries get
    // -1. If memory runs out, the table and highestStage are unchanged.
    sv.stoc.sampleSize.resize(static_cast<std::size_t>(stage) + 1, -1);
  } catch (const std::bad_alloc&) {
    status = 1;
    return;
  }
  sv.highestStage = stage;
  if (old == -1 && !createStageBlocks(ws, st)) status = 2;
}

void releasesp_(EnvState& st) {
  SolverState& sv = st.solver;
  // Back at -1, the next setthestage_ call builds the stage blocks again.
  sv.highestStage = -1;
  sv.sampleSizesGiven = 0;
  st.gen.randomVariableCount = 0;
  sv.scenarioCount = kUnknownScenarios;
  // A fresh record empties the sample-size table in step with highestStage and restores defaults
  // such as correlation type -1.
  sv.stoc = StochasticData{};
  releaseNames(st, st.model.distributionNames);
  releaseNames(st, st.model.liveDistributionNames);
  VariableArrays& v = st.model.vars;
  RowArrays& r = st.model.rows;
  for (BlockHandle* h : {&v.stage, &v.stage2, &v.stage3, &r.stage, &r.stage2, &r.stage3}) {
    rlsblk_(st, *h);
  }
  sv.spExpectedValues.fill(-st.core.infinity);
}

}  // namespace zolma
