// Release of the compiled and the generated model: rlsgenerated_ returns the
// session to a compiled model, rlscompandgen_ to model text only. Releasing an
// already released group is harmless: a handle below 1 is skipped. What the
// subsystems above the core keep of a model is released through the routines
// the session names in st.core.releases.
#include "core/release.h"

#include <initializer_list>

#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "core/sets.h"
#include "core/vararrays.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Gives back the memory of a model in two depths and resets the counts that go with it.
// rlsgenerated_ drops what generation produced; rlscompandgen_ calls it first, then drops
// variables, rows, code, sets and names, and ends with an empty code block for the next compile.
// The drop helpers pair each group of handles with its counts and capacities, because lookups
// elsewhere test those counts before they read a block. forgetModelBlocks differs: it resets state
// without releasing anything.
constexpr std::int32_t kFreshCodeWords = 1000;

// The list holds addresses, so rlsblk_ is handed the owner's handle itself and not a copy of it.
void release(EnvState& st, std::initializer_list<BlockHandle*> handles) {
  for (BlockHandle* h : handles) rlsblk_(st, *h);
}

void dropCopy(EnvState& st, ModelTextCopy& copy) {
  copy.length = 0;
  copy.lines = 0;
  rlsblk_(st, copy.block);
}

void dropTextCopies(EnvState& st) {
  dropCopy(st, st.text.compileCopy);
  dropCopy(st, st.text.generateCopy);
  dropCopy(st, st.text.solveCopy);
  for (BlockHandle& text : st.text.copyTexts) rlsblk_(st, text);
}

void dropStore(EnvState& st, NameStore& s) {
  release(st, {&s.nameBlock, &s.hashBlock});
  // With a count of 0, findIn reports a miss without looking at the released blocks.
  s.nameCount = 0;
  s.nameCapacity = 0;
  s.hashSize = 0;
}

void dropSets(Workspace& ws, EnvState& st) {
  SetTables& s = st.model.sets;
  release(st, {&s.lxstub, &s.lastub, &s.inxntr, &s.inantr, &s.ihsmnmems, &s.setAllocated,
               &s.itsdns, &s.dependencyStart});
  dropStore(st, s.ksname);
  set_hash_free_(ws, st);
  release(st, {&s.ndxstb, &s.dependencyList, &s.conditionStart, &s.conditionCode});
  // A set count of 0 makes getvecvarindex_ and psendx_ return before they read the set tables.
  st.model.setCount = 0;
  s.setCapacity = 0;
}

void dropNames(EnvState& st) {
  ModelTables& m = st.model;
  release(st, {&m.sets.idownr});
  m.sets.attributeCount = 0;
  for (NameStore* s : {&m.kaname, &m.kpname, &m.scalarVariableNames, &m.rowNames,
                       &m.submodelNames, &m.sosSetNames, &m.distributionNames,
                       &m.liveDistributionNames, &m.chanceSetNames, &m.procedureNames}) {
    dropStore(st, *s);
  }
}

void dropVariablesAndRows(Workspace& ws, EnvState& st) {
  int status = 0;
  // A size of 0 is passed here and to setrowmemblocks_ below, and the status of neither call is
  // examined.
  setvarblocks_(ws, st, 0, status);
  VariableArrays& v = st.model.vars;
  release(st, {&v.dataInputList, &v.startInputList});
  v.dataInputCount = 0;
  v.startInputCount = 0;
  v.capacity = 0;
  v.attributeVariables = 0;
  RowArrays& r = st.model.rows;
  setrowmemblocks_(ws, st, 0, status);
  release(st, {&r.indexList, &r.nameIndexCounts, &r.blockNumber});
  r.capacity = 0;
  // getrx2_ resumes behind this row, so 0 makes the next model's first search begin at row 1.
  r.lastFoundRow = 0;
  st.model.variableCount = 0;
  st.model.scalarVariableCount = 0;
  st.model.rowCount = 0;
}

void dropCompiledCode(EnvState& st) {
  CompilerState& c = st.comp;
  release(st, {&c.expressionStarts, &c.outputCode, &c.outputStarts, &c.literalBlock});
  c.literalPosition = c.literalCapacity = 0;
  c.numexp = 0;
  c.outputCount = 0;
}

// The per-(sub)model set-use flags: each entry holds a block of its own.
void dropSubmodelSetUse(const Workspace& ws, EnvState& st) {
  CompilerState& c = st.comp;
  // The inner handles can only be read while the workspace has a base; without one, this loop is
  // skipped and just the outer handles are passed on.
  if (c.submodelSetUse >= 1 && ws.base) {
    const auto h = static_cast<std::size_t>(c.submodelSetUse);
    // The handle indexes the size table, so it is checked against the table's length, and a handle
    // outside it counts as having no entries.
    const std::int64_t entries = h < st.mem.blockSize.size() ? st.mem.blockSize[h] : 0;
    for (std::int64_t e = 1; e <= entries; ++e) {
      BlockHandle inner = intAt(ws, st, c.submodelSetUse, e);
      // The inner blocks must go before the outer one, which holds the only handles to them read
      // here.
      if (inner >= 1) rlsblk_(st, inner);
    }
  }
  release(st, {&c.submodelSetUse, &c.submodelSetUseSizes, &c.rowIndexSets});
  c.rowIndexSetCount = 0;
  c.rowIndexSetCapacity = 0;
}

// A fresh model-code block of 1000 words for the next compile.
void freshCode(Workspace& ws, EnvState& st) {
  CompilerState& c = st.comp;
  // The code block is not among those of dropCompiledCode; its instruction count restarts here,
  // along with the block.
  c.numins = 0;
  c.codeCapacity = kFreshCodeWords;
  std::int32_t n = kFreshCodeWords;
  int status = 0;
  setblk_(ws, st, 2, n, c.codeBlock, status);
  // A failed allocation is reported by message only; the caller gets no status.
  if (status != 0) errmsh_(&ws, st, 142);
}

}  // namespace

void rlsgenerated_(Workspace&, EnvState& st) {
  // The routine is optional, and runs while the generated counts still have their old values.
  if (st.core.releases.generated) st.core.releases.generated(st);
  st.model.generatedVariables = 0;
  st.model.generatedRows = 0;
  dropTextCopies(st);
  // This store is emptied here although the other name stores stay, as they belong to the compiled
  // model that remains.
  dropStore(st, st.model.chanceSetNames);
}

void rlscompandgen_(Workspace& ws, EnvState& st) {
  rlsgenerated_(ws, st);
  dropVariablesAndRows(ws, st);
  dropCompiledCode(st);
  dropSubmodelSetUse(ws, st);
  // Runs after variables, rows and code are gone but before the set and name tables are dropped,
  // so it can still use those.
  if (st.core.releases.compiled) st.core.releases.compiled(ws, st);
  RangeBlocks& r = st.solver.ranges;
  release(st, {&r.objectiveA, &r.objectiveB, &r.rowA, &r.rowB});
  dropSets(ws, st);
  dropNames(st);
  dropTextCopies(st);
  // Without a workspace base no new code block is requested.
  if (ws.base) freshCode(ws, st);
}

// Handles are overwritten with no call to rlsblk_, so a block still allocated at this point would
// lose its handle. Use rlscompandgen_ where the blocks are to be given back. The set, name,
// variable and row tables of st.model are not touched.
void forgetModelBlocks(EnvState& st) {
  st.gen = GeneratorState{};
  st.solver.matrix = MatrixBlocks{};
  st.solver.ranges = RangeBlocks{};
  ExecutorState& x = st.exec;
  x.procedures = ProcedureTable{};
  x.sos = SosSets{};
  x.semicontinuous = SemicontinuousList{};
  x.priorities = PriorityList{};
  x.writeList = WriteList{};
  CompilerState& c = st.comp;
  c.submodelSetUse = c.submodelSetUseSizes = c.rowIndexSets = c.literalBlock = 0;
  c.literalPosition = c.literalCapacity = 0;
  c.rowIndexSetCount = c.rowIndexSetCapacity = 0;
  c.outopWords = c.outopEnds = 0;
  c.outopWordCount = c.outopWordCapacity = 0;
  c.outopCount = c.outopEndCapacity = 0;
}

}  // namespace zolma
