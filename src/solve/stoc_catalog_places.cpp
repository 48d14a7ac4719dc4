// The places of model variables in the scalar list and in their sets' variable
// blocks, and the variables at given places (see stoc_catalog_places.h).
#include "solve/stoc_catalog_places.h"

#include <algorithm>

#include "base/envstate.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

using solveview::intAt;

// A set's variables: a per member, `own` of them from `first` (the members built
// with the set), then one run of a per member added at run time.
struct SetVariables {
  std::int32_t a = 0, first = 0, own = 0, added = 0;
  BlockHandle addedList = 0;
};

SetVariables setVariables(const Workspace& ws, const EnvState& st, std::int32_t s) {
  const SetTables& t = st.model.sets;
  SetVariables v;
  v.a = intAt(ws, st, t.lastub, s + 1) - intAt(ws, st, t.lastub, s);
  v.first = intAt(ws, st, t.inantr, s);
  v.added = intAt(ws, st, t.addedMemberCount, s);
  v.addedList = intAt(ws, st, t.addedMemberVariables, s);
  if (v.addedList < 1) v.added = 0;
  v.own = v.first > 0 ? v.a * (intAt(ws, st, t.ihsmnmems, s) - v.added) : 0;
  if (v.a < 1 || v.own < 0) v = SetVariables{};
  return v;
}

}  // namespace

std::vector<VariablePlace> variablePlaces(const Workspace& ws, const EnvState& st) {
  const std::int32_t n = st.model.variableCount;
  std::vector<VariablePlace> places(static_cast<std::size_t>(n) + 1);
  auto mark = [&](std::int64_t variable, std::int32_t set, std::int32_t offset) {
    if (variable >= 1 && variable <= n) places[static_cast<std::size_t>(variable)] = {set, offset};
  };
  for (std::int32_t k = 1; k <= n; ++k) {
    places[static_cast<std::size_t>(k)] = k <= st.model.scalarVariableCount ? VariablePlace{0, k} : VariablePlace{-1, 0};
  }
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    const SetVariables v = setVariables(ws, st, s);
    for (std::int32_t q = 0; q < v.own; ++q) mark(std::int64_t{v.first} + q, s, q);
    for (std::int32_t j = 1; j <= v.added; ++j) {
      const std::int32_t first = intAt(ws, st, v.addedList, j);
      for (std::int32_t q = 0; q < v.a; ++q) mark(std::int64_t{first} + q, s, v.own + (j - 1) * v.a + q);
    }
  }
  return places;
}

std::int32_t variableAtPlace(const Workspace& ws, const EnvState& st, VariablePlace p) {
  if (p.set == 0) return p.offset >= 1 && p.offset <= st.model.scalarVariableCount ? p.offset : 0;
  if (p.set < 1 || p.set > st.model.setCount || p.offset < 0) return 0;
  const SetVariables v = setVariables(ws, st, p.set);
  if (p.offset < v.own) return v.first + p.offset;
  const std::int32_t j = (p.offset - v.own) / std::max(v.a, 1) + 1;
  if (v.a < 1 || j > v.added) return 0;
  return intAt(ws, st, v.addedList, j) + (p.offset - v.own) % v.a;
}

}  // namespace zolma
