// Reads and writes of the generated-row tables and the row and variable orders
// that the scalarizer, the loaders and the listings share.
#pragma once

#include <cstdint>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "generator/rowinterp.h"

namespace zolma {

inline std::int32_t rowCodeStart(const Workspace& ws, const EnvState& st, std::int32_t row) {
  return intAt(ws, st, st.model.rows.rowInt1, row);
}
inline std::int32_t rowKind(const Workspace& ws, const EnvState& st, std::int32_t row) {
  return intAt(ws, st, st.model.rows.signCode, row);
}
inline std::int32_t rowAt(const Workspace& ws, const EnvState& st, std::int32_t position) {
  return intAt(ws, st, st.model.rows.rowMap, position);
}
inline std::int32_t rowPositionOf(const Workspace& ws, const EnvState& st, std::int32_t row) {
  return intAt(ws, st, st.model.rows.rowInt4, row);
}
inline std::int32_t variableAt(const Workspace& ws, const EnvState& st, std::int32_t position) {
  return intAt(ws, st, st.gen.variableOrder, position);
}
inline std::int32_t variablePositionOf(const Workspace& ws, const EnvState& st,
                                       std::int32_t v) {
  return intAt(ws, st, st.gen.variablePosition, v);
}

// Puts row a at position p and row b at position q (both orders kept inverse).
inline void placeRows(const Workspace& ws, const EnvState& st, std::int32_t a, std::int32_t p,
                      std::int32_t b, std::int32_t q) {
  const RowArrays& r = st.model.rows;
  putIntAt(ws, st, r.rowMap, p, a);
  putIntAt(ws, st, r.rowInt4, a, p);
  putIntAt(ws, st, r.rowMap, q, b);
  putIntAt(ws, st, r.rowInt4, b, q);
}

// Moves the objective row to the first position after the solved-out rows.
inline void objectiveFirst(const Workspace& ws, const EnvState& st) {
  const std::int32_t obj = st.gen.objectiveRow;
  if (obj == 0) return;
  const std::int32_t first = st.gen.solvedOutCount + 1;
  const std::int32_t p = rowPositionOf(ws, st, obj);
  if (p <= first) return;
  placeRows(ws, st, rowAt(ws, st, first), p, obj, first);
}

// The set-index values the row's code runs with (the second half of a named
// row's frame). Status 4 when they are more than fit.
inline int rowFrame(const Workspace& ws, const EnvState& st, std::int32_t row,
                    std::int32_t* frame, std::int32_t& length) {
  const RowArrays& r = st.model.rows;
  std::int32_t s = intAt(ws, st, r.rowStart, row);
  length = intAt(ws, st, r.rowStart, row + 1) - s;
  if (length < 1) {
    length = 0;
    return kRowOk;
  }
  if (intAt(ws, st, r.nameNumber, row) >= 1) {
    length /= 2;
    s += length;
  }
  if (length > kMaxFrame) return kRowFrameTooLong;
  for (std::int32_t k = 0; k < length; ++k) frame[k] = intAt(ws, st, r.indexList, s + k);
  return kRowOk;
}

}  // namespace zolma
