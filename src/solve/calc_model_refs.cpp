// The variables the compiled model refers to: a walk over the code of its
// expressions and of its set conditions that notes every scalar variable and every
// attribute named there.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "compiler/opcodes.h"
#include "core/sets_access.h"
#include "executor/operand.h"
#include "solve/calc_model.h"

namespace zolma {

namespace {

constexpr int kInts = 2;

struct CodeWalk {
  const Workspace& ws;
  const EnvState& st;
  BlockRef code;
  ModelReferences& refs;
};

void note(std::vector<bool>& seen, std::int64_t k) {
  if (k >= 1 && k < static_cast<std::int64_t>(seen.size())) seen[static_cast<std::size_t>(k)] = true;
}

// The words of a link operation: direction, left count and right count, then for
// an output the (object, kind) pairs, line marks not counted.
std::int64_t linkWords(const CodeWalk& w, std::int64_t p, std::int64_t last) {
  if (p + 3 > last) return 0;
  std::int64_t q = p + 4;
  if (w.code.getInt(p + 1) != 1) return q - p;
  const std::int32_t pairs = w.code.getInt(p + 3);
  for (std::int32_t n = 0; n < pairs && q + 1 <= last;) {
    if (w.code.getInt(q) != kOpLinemark) ++n;
    q += 2;
  }
  return q - p;
}

// The word count of the instruction at p, noting the variable or attribute it
// names; 0 when the code cannot be read on from p.
std::int64_t step(CodeWalk& w, std::int64_t p, std::int64_t last) {
  const int op = w.code.getInt(p);
  if (!opcodeListable(op)) return 0;
  const std::int32_t x = p + 1 <= last ? w.code.getInt(p + 1) : 0;
  if (op == kOpPushV) note(w.refs.scalars, x);
  if (op == kOpPshAtRef) note(w.refs.attributes, x);
  if (op == kOpPushS && p + 2 <= last) {
    const std::int32_t owner = w.code.getInt(p + 2);
    if (owner >= 1 && owner <= w.st.model.setCount) {
      note(w.refs.attributes, intAt(w.ws, w.st, w.st.model.sets.lastub, owner) + x - 1);
    }
  }
  switch (operandLayout(op)) {
    case OperandLayout::kNone: return 1;
    case OperandLayout::kInteger: return 2;
    case OperandLayout::kPair: case OperandLayout::kDouble: return 3;
    case OperandLayout::kText: return 2 + (std::max(x, 0) + 3) / 4;
    case OperandLayout::kCountList: return 2 + std::max(x, 0);
    case OperandLayout::kLink: return linkWords(w, p, last);
  }
  return 0;
}

// Walks the code from first to last; false when it could not be read through.
bool walk(CodeWalk& w, std::int64_t first, std::int64_t last) {
  last = std::min(last, w.code.size());
  for (std::int64_t p = first; p <= last;) {
    const std::int64_t words = step(w, p, last);
    if (words <= 0) return false;
    p += words;
  }
  return true;
}

// By expression number, whether the model generated for the listed submodels holds
// it: their expressions, or with none listed every expression outside the submodels.
std::vector<bool> generatedExpressions(const Workspace& ws, const EnvState& st,
                                       const std::vector<std::int32_t>& listed) {
  const CompilerState& c = st.comp;
  const bool whole = listed.empty();
  std::vector<bool> in(static_cast<std::size_t>(c.numexp) + 1, whole);
  if (c.submodelExpressions < 1) return in;
  const BlockRef ranges(ws, st, c.submodelExpressions, kInts);
  const auto mark = [&](std::int32_t r, bool value) {
    if (r < 1 || r > c.submodelCount || 2 * static_cast<std::int64_t>(r) > ranges.size()) return;
    const std::int32_t first = std::max(ranges.getInt(2 * r - 1), 1);
    const std::int32_t last = std::min(ranges.getInt(2 * r), c.numexp);
    for (std::int32_t k = first; k <= last; ++k) in[static_cast<std::size_t>(k)] = value;
  };
  if (whole) {
    for (std::int32_t r = 1; r <= c.submodelCount; ++r) mark(r, false);
  } else {
    for (const std::int32_t r : listed) mark(r, true);
  }
  return in;
}

bool walkExpressions(const Workspace& ws, const EnvState& st, const std::vector<std::int32_t>& listed,
                     ModelReferences& refs) {
  const CompilerState& c = st.comp;
  if (c.numexp < 1) return true;
  if (c.codeBlock < 1 || c.expressionStarts < 1) return false;
  CodeWalk w{ws, st, BlockRef(ws, st, c.codeBlock, kInts), refs};
  const BlockRef starts(ws, st, c.expressionStarts, kInts);
  const std::vector<bool> generated = generatedExpressions(ws, st, listed);
  for (std::int32_t k = 1; k <= c.numexp; ++k) {
    if (!generated[static_cast<std::size_t>(k)]) continue;
    const std::int64_t from = std::abs(starts.getInt(k)), to = std::abs(starts.getInt(k + 1));
    if (!walk(w, from, to - 1)) return false;
  }
  return true;
}

bool walkSetConditions(const Workspace& ws, const EnvState& st, ModelReferences& refs) {
  const SetTables& t = st.model.sets;
  if (t.conditionStart < 1 || t.conditionCode < 1) return true;
  CodeWalk w{ws, st, BlockRef(ws, st, t.conditionCode, kInts), refs};
  const BlockRef starts(ws, st, t.conditionStart, kInts);
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    const std::int64_t from = starts.getInt(s), to = starts.getInt(s + 1);
    if (from < to && !walk(w, from, to - 1)) return false;
  }
  return true;
}

// The matrices of "@POSD(" are declared outside the code, for every generation.
void notePosdMatrices(const Workspace& ws, const EnvState& st, ModelReferences& refs) {
  const CompilerState& c = st.comp;
  if (c.posdCount < 1 || c.posdAttributes < 1) return;
  const BlockRef matrices(ws, st, c.posdAttributes, kInts);
  for (std::int32_t m = 1; m <= c.posdCount && m <= matrices.size(); ++m) {
    note(refs.attributes, matrices.getInt(m));
  }
}

}  // namespace

ModelReferences submodelreferences_(const Workspace& ws, const EnvState& st,
                                    const std::vector<std::int32_t>& listed) {
  ModelReferences refs;
  refs.scalars.assign(static_cast<std::size_t>(std::max(st.model.scalarVariableCount, 0)) + 1, false);
  refs.attributes.assign(static_cast<std::size_t>(std::max(st.model.sets.attributeCount, 0)) + 1, false);
  refs.complete = walkExpressions(ws, st, listed, refs) && walkSetConditions(ws, st, refs);
  notePosdMatrices(ws, st, refs);
  return refs;
}

ModelReferences modelreferences_(const Workspace& ws, const EnvState& st) {
  return submodelreferences_(ws, st, st.solver.calcDataSubmodels);
}

}  // namespace zolma
