// Gathering one object's solution values for @POINTER output after a solve
// (ptrput2_): values and reduced costs of scalar variables and attributes,
// interleaved with the other objects of the same operation.
#include <algorithm>
#include <string_view>

#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "datalinks/link_transfers.h"
#include "core/messages.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

// Stores one object's solution values in a block of doubles at every stride-th word, so that
// objects started at neighbouring words interleave. ptrput2_ looks the name up, checks that the
// code suits its kind, makes room, and then asks variableValue for each member in turn. The block,
// its capacity and the last word written belong to the caller and carry over between calls.
constexpr int kDoubleType = 6;
constexpr std::int32_t kKindAttribute = 4, kKindScalar = 5;
constexpr std::size_t kObjectNameChars = 32;
constexpr std::int64_t kSpareValues = 256;
constexpr double kFixedRange = 1e30;
constexpr std::int32_t kFirstFixedStatus = 4;
constexpr int kMsgNoMemory = 0, kMsgUnknownName = 102, kMsgDualsOff = 140, kMsgUnexpected = 142,
              kMsgRangesOff = 184;

int stopWithMessage(Workspace& ws, EnvState& st, int message, int status) {
  errmsh_(&ws, st, message);
  return status;
}

// The value of variable x that the code asks for; status as ptrput2_.
int variableValue(Workspace& ws, EnvState& st, std::int32_t x, std::int32_t code, double& v) {
  double value = 0.0, reducedCost = 0.0;
  getxval_(ws, st, x, value, reducedCost, 0);
  // Attribute codes 4..7 repeat the scalar codes 0..3, so the remainder alone picks the quantity:
  // codes 1 and 5 both ask for the reduced cost.
  switch (code % 4) {
    case 0: v = value; return 0;
    case 1:
      if (st.params.dualco < 1) return stopWithMessage(ws, st, kMsgDualsOff, 4);
      v = reducedCost;
      return 0;
    default:
      // Remainders 2 and 3 come here. A variable whose status is 4 or higher reports 1e30 whatever
      // dualco is, so this test has to precede the option check.
      if (BlockRef(ws, st, st.model.vars.status, 2).getInt(x) >= kFirstFixedStatus) {
        v = kFixedRange;
        return 0;
      }
      if (st.params.dualco != 2) return stopWithMessage(ws, st, kMsgRangesOff, 7);
      return stopWithMessage(ws, st, kMsgUnexpected, 3);
  }
}

}  // namespace

void ptrput2_(Workspace& ws, EnvState& st, BlockHandle& block, std::int64_t& capacity,
              std::span<const char> name, const std::int32_t& code, const std::int64_t& start,
              const std::int64_t& stride, std::int64_t& last, int& status) {
  // One stride before the first word, because the loop advances before it stores. An object
  // without members leaves it there.
  last = start - stride;
  const std::size_t chars = std::min(name.size(), kObjectNameChars);
  std::fill(st.con.inputLine.begin(), st.con.inputLine.end(), ' ');
  std::copy_n(name.begin(), chars, st.con.inputLine.begin());
  std::int32_t kind = 0, number = 0;
  fndnmm_(ws, st, std::string_view(name.data(), chars), kind, number);
  const SetTables& t = st.model.sets;
  std::int64_t count = 1;
  std::int32_t set = 0;
  if (kind == kKindAttribute && code >= 4 && code <= 7) {
    set = intAt(ws, st, t.idownr, number);
    count = intAt(ws, st, t.ihsmnmems, set);
  } else if (kind != kKindScalar || code < 0 || code > 3) {
    status = stopWithMessage(ws, st, kMsgUnknownName, 2);
    return;
  }
  // Growth adds 256 spare words so that later objects may fit without another resize. With start
  // 1, stride 2 and 100 members, a capacity of 201 or less grows to 1 + 256 + 200 = 457.
  if (capacity <= start + count * stride) {
    std::int64_t n = start + kSpareValues + count * stride;
    setblk_(ws, st, kDoubleType, n, block, status);
    if (status != 0) {
      errmsh_(&ws, st, kMsgNoMemory);
      return;
    }
    capacity = n;
  }
  status = 0;
  for (std::int64_t r = 1; r <= count; ++r) {
    // The attribute's place within its set is number minus the set's first attribute. With first
    // variable 50, 3 attributes and place 1, member 2 is 50 + 3 + 1 = 54.
    const std::int32_t x = set == 0 ? number
                                    : intAt(ws, st, t.inantr, set) +
                                          static_cast<std::int32_t>(r - 1) * attributesOf(ws, st, set) +
                                          number - intAt(ws, st, t.lastub, set);
    double v = 0.0;
    status = variableValue(ws, st, x, code, v);
    // Values stored for earlier members stay in the block, and last still points at the final one.
    if (status != 0) return;
    chopoff_(st, v);
    last += stride;
    BlockRef(ws, st, block, kDoubleType).putDouble(last, v);
  }
}

}  // namespace zolma
