// Checked reads and writes of single entries of the per-set integer arrays and
// of stored names, shared by the set routines.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"

namespace zolma {

// Entry i of the integer block h.
inline std::int32_t intAt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  return BlockRef(ws, st, h, 2).getInt(i);
}
inline void putIntAt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i,
                     std::int32_t v) {
  BlockRef(ws, st, h, 2).putInt(i, v);
}

// Name k of a store, without trailing blanks (empty when k is out of range).
inline std::string_view storedName(const Workspace& ws, const EnvState& st, const NameStore& s,
                                   std::int64_t k) {
  if (k < 1 || k > s.nameCount || s.nameBlock < 1) return {};
  const char* p = reinterpret_cast<const char*>(BlockRef(ws, st, s.nameBlock, 7).base()) +
                  (k - 1) * kNameWidth;
  const std::string_view name(p, kNameWidth);
  return name.substr(0, static_cast<std::size_t>(nameLength(name)));
}

// Attributes of set s.
inline std::int32_t attributesOf(const Workspace& ws, const EnvState& st, std::int32_t s) {
  const SetTables& t = st.model.sets;
  return intAt(ws, st, t.lastub, s + 1) - intAt(ws, st, t.lastub, s);
}

}  // namespace zolma
