// The compile step's check of primitive sets for member names given twice.
#include <string_view>
#include <unordered_set>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets.h"
#include "core/messages.h"
#include "generator/compile_step.h"

namespace zolma {

namespace {

constexpr int kMessageDuplicate = 315;
constexpr std::int32_t kIteratedMembers = -2;

std::string_view memberName(const BlockRef& names, std::int32_t k) {
  const char* p = reinterpret_cast<const char*>(names.base()) + std::int64_t{k - 1} * kNameWidth;
  std::string_view name(p, kNameWidth);
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

// The first member of set s whose name appears again later in the set (0 none).
std::int32_t repeatedMember(Workspace& ws, EnvState& st, std::int32_t s) {
  const SetTables& t = st.model.sets;
  const std::int32_t first = BlockRef(ws, st, t.inxntr, 2).getInt(s);
  const std::int32_t count = BlockRef(ws, st, t.ihsmnmems, 2).getInt(s);
  if (count < 2 || first < 1 || st.model.kpname.nameBlock < 1) return 0;
  const BlockRef names(ws, st, st.model.kpname.nameBlock, 7);
  // Scanning from the back finds, for the earliest name that repeats, a later twin.
  std::unordered_set<std::string_view> later;
  std::int32_t found = 0;
  for (std::int32_t m = count; m >= 1; --m) {
    if (!later.insert(memberName(names, first + m - 1)).second) found = first + m - 1;
  }
  return found;
}

}  // namespace

int duplicatesetmembersfound_(Workspace& ws, EnvState& st, const int& flags) {
  const SetTables& t = st.model.sets;
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    const bool primitive = isprim_(ws, st, s) != kFalse;
    if (!primitive && (flags & 1) != 0) continue;
    if (!primitive || BlockRef(ws, st, t.itsdns, 2).getInt(s) == kIteratedMembers) continue;
    const std::int32_t k = repeatedMember(ws, st, s);
    if (k == 0) continue;
    const BlockRef names(ws, st, st.model.kpname.nameBlock, 7);
    const std::string_view name = memberName(names, k);
    st.err.t1.fill(' ');
    name.copy(st.err.t1.data(), name.size());
    st.err.i[0] = static_cast<std::int32_t>(name.size());
    st.err.i[2] = st.err.i[0];
    st.err.i[1] = s;
    errmsh_(&ws, st, kMessageDuplicate);
    return kTrue;
  }
  return kFalse;
}

}  // namespace zolma
