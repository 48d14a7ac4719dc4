// Variable array compaction: the attribute variables, laid out from the top of
// the per-variable blocks, slide down behind the scalar variables; every stored
// number of a moved variable slides with them.
#include "generator/compact.h"

#include <initializer_list>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/param_format.h"

namespace zolma {

namespace {

constexpr int kTraceSlide = 2;

// Moves count entries of a block from position from to position to (from > to).
void slideInts(Workspace& ws, EnvState& st, BlockHandle h, std::int64_t to, std::int64_t from,
               std::int64_t count) {
  if (h < 1) return;
  const BlockRef b(ws, st, h, 2);
  for (std::int64_t k = 0; k < count; ++k) b.putInt(to + k, b.getInt(from + k));
}

void slideDoubles(Workspace& ws, EnvState& st, BlockHandle h, std::int64_t to, std::int64_t from,
                  std::int64_t count) {
  if (h < 1) return;
  const BlockRef b(ws, st, h, 6);
  for (std::int64_t k = 0; k < count; ++k) b.putDouble(to + k, b.getDouble(from + k));
}

// Lowers every entry above floor in entries 1..count of an int block.
void lowerNumbers(Workspace& ws, EnvState& st, BlockHandle h, std::int64_t count,
                  std::int32_t floor, std::int32_t slide) {
  if (h < 1) return;
  const BlockRef b(ws, st, h, 2);
  for (std::int64_t k = 1; k <= count && k <= b.size(); ++k) {
    if (b.getInt(k) > floor) b.putInt(k, b.getInt(k) - slide);
  }
}

// Every per-set record of a moved variable: the first attribute variable of the
// set and the variables of members added at run time.
void lowerSetNumbers(Workspace& ws, EnvState& st, std::int32_t sc, std::int32_t slide) {
  SetTables& t = st.model.sets;
  const std::int32_t sets = st.model.setCount;
  if (sets < 1) return;
  if (st.core.traceLevel >= kTraceSlide) {
    lprint_(st, st.con.currentOutput, " ADJUSTING ARRAY PTRS, JSLIDE:" + formatListInt(slide));
  }
  lowerNumbers(ws, st, t.inantr, sets, 0, slide);
  if (t.addedMemberCount < 1 || t.addedMemberVariables < 1) return;
  for (std::int32_t s = 1; s <= sets; ++s) {
    const std::int32_t added = BlockRef(ws, st, t.addedMemberCount, 2).getInt(s);
    const BlockHandle h = BlockRef(ws, st, t.addedMemberVariables, 2).getInt(s);
    if (added > 0) lowerNumbers(ws, st, h, added, sc, slide);
  }
}

void slideVariables(Workspace& ws, EnvState& st, std::int32_t from, std::int32_t sc,
                    std::int32_t vc) {
  VariableArrays& v = st.model.vars;
  if (st.core.traceLevel >= kTraceSlide) {
    lprint_(st, st.con.currentOutput,
            " SLIDE VECTORS DOWN IN MEM, FROM, TO:" + formatListInt(from) + formatListInt(sc + 1));
  }
  for (BlockHandle h : {v.value, v.reducedCost, v.lower, v.upper}) {
    slideDoubles(ws, st, h, sc + 1, from, vc);
  }
  for (BlockHandle h : {v.firstReference, v.status, v.integerFlag}) {
    slideInts(ws, st, h, sc + 1, from, vc);
  }
  if (st.solver.highestStage >= 0) {
    for (BlockHandle h : {v.stage, v.stage2, v.stage3}) slideInts(ws, st, h, sc + 1, from, vc);
  }
  const std::int32_t slide = from - sc - 1;
  lowerSetNumbers(ws, st, sc, slide);
  lowerNumbers(ws, st, v.dataInputList, v.dataInputCount, sc, slide);
  lowerNumbers(ws, st, v.startInputList, v.startInputCount, sc, slide);
}

}  // namespace

void compressvars_(Workspace& ws, EnvState& st) {
  VariableArrays& v = st.model.vars;
  const std::int32_t sc = st.model.scalarVariableCount;
  const std::int32_t vc = v.attributeVariables;
  const std::int32_t from = v.capacity - vc + 1;
  if (from > sc + 1 && vc > 0) slideVariables(ws, st, from, sc, vc);
  NameStore& names = st.model.scalarVariableNames;
  if (names.nameCount > sc) names.nameCount = sc;
  const std::int32_t total = sc + vc;
  if (v.value < 1 || total == v.capacity) return;
  int status = 0;
  setvarblocks_(ws, st, total, status);
  v.capacity = total;
}

}  // namespace zolma
