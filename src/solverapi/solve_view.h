// The generated model as the solve step and the solution storing read it: the
// row and variable order with the solved-out pairs first, the row kinds, the
// rows' variable lists and the figures the generate step recorded. All indexes
// are 1-based; an absent block reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/element.h"
#include "base/envstate.h"

namespace zolma::solveview {

inline std::int32_t intAt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  return h > 0 ? blockBase(ws, st, h)[i - 1] : 0;
}
inline double doubleAt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  double v = 0.0;
  if (h > 0) _DGET(blockBase(ws, st, h), i, v);
  return v;
}
inline void putDouble(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i,
                      double v) {
  if (h > 0) _DPUT(blockBase(ws, st, h), i, v);
}
// Element i of a double (int) block; 0 when the block is absent or i lies outside it.
inline double doubleOrZero(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  if (h <= 0) return 0.0;
  const BlockRef b(ws, st, h, 6);
  return i >= 1 && i <= b.size() ? b.getDouble(i) : 0.0;
}
inline std::int32_t intOrZero(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  if (h <= 0) return 0;
  const BlockRef b(ws, st, h, 2);
  return i >= 1 && i <= b.size() ? b.getInt(i) : 0;
}

inline std::int32_t solvedOut(const EnvState& st) { return st.gen.solvedOutCount; }
inline std::int32_t columnCount(const EnvState& st) { return st.gen.scalar.columnCount; }
inline std::int32_t rowCount(const EnvState& st) { return st.model.rowCount; }
inline std::int32_t objectiveRow(const EnvState& st) { return st.gen.objectiveRow; }
inline std::int32_t dummyRowFlag(const EnvState& st) { return st.gen.scalar.dummyRowFlag; }
inline const GenerateFigures& figures(const EnvState& st) { return st.gen.scalar.figures; }
inline std::int32_t posdCount(const EnvState& st) { return st.comp.posdCount; }

inline std::int32_t rowOrder(const Workspace& ws, const EnvState& st, std::int64_t p) {
  return intAt(ws, st, st.model.rows.rowMap, p);
}
inline std::int32_t rowPosition(const Workspace& ws, const EnvState& st, std::int64_t r) {
  return intAt(ws, st, st.model.rows.rowInt4, r);
}
inline std::int32_t variableOrder(const Workspace& ws, const EnvState& st, std::int64_t p) {
  return intAt(ws, st, st.gen.variableOrder, p);
}
inline std::int32_t variablePosition(const Workspace& ws, const EnvState& st, std::int64_t v) {
  return intAt(ws, st, st.gen.variablePosition, v);
}
// NRTYPE of a row: -2 minimise and +2 maximise for the objective.
inline std::int32_t rowKind(const Workspace& ws, const EnvState& st, std::int64_t r) {
  return intAt(ws, st, st.model.rows.signCode, r);
}
// Row r's variables are ColumnList(ColumnStart(r) .. ColumnStart(r + 1) - 1).
inline std::int32_t columnStart(const Workspace& ws, const EnvState& st, std::int64_t r) {
  return intAt(ws, st, st.model.rows.rowInt6, r);
}
// True when solver column k (1-based) has a coefficient in the loaded matrix;
// true for every column while the matrix blocks are not built.
inline bool columnHasCoefficients(const Workspace& ws, const EnvState& st, std::int64_t k) {
  const MatrixBlocks& mb = st.solver.matrix;
  if (mb.columnStarts < 1) return true;
  return intAt(ws, st, mb.columnStarts, k) < intAt(ws, st, mb.columnStarts, k + 1);
}
inline std::int32_t columnListAt(const Workspace& ws, const EnvState& st, std::int64_t k) {
  return intAt(ws, st, st.gen.columnList, k);
}

// -1 minimise or no objective, +1 maximise.
inline int objectiveSign(const Workspace& ws, const EnvState& st) {
  const std::int32_t obj = objectiveRow(st);
  return obj > 0 ? rowKind(ws, st, obj) / 2 : -1;
}

// ErrorRecord text 2 := name (blank-padded).
void setCallName(EnvState& st, std::string_view name);
// The LibraryErrorReport: I1 := code, T2 := the call's name, message 191.
void libraryError(Workspace& ws, EnvState& st, int code, std::string_view name);
// The status word in the solver record and in the status copy the reports read.
void setStatusWord(EnvState& st, int status);

}  // namespace zolma::solveview
