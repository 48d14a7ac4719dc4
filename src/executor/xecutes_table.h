// The executor's dispatch table: the handler family of each opcode -66..310.
#pragma once

#include <array>
#include <cstdint>

#include "executor/xecutes_ranges.h"
#include "executor/gen_stmts_table.h"
#include "executor/fnx_distr_table.h"
#include "executor/calc_stmts_table.h"
#include "executor/solution_queries_table.h"
#include "executor/link_stmts_table.h"
#include "executor/gen_stoc_table.h"

namespace zolma {

inline constexpr int kDispatchFirst = -66;
inline constexpr int kDispatchLast = 310;

inline constexpr std::array<OpcodeRange, 49> kHandlerRanges = {{
    {51, 66, Handler::kFunction},    {70, 77, Handler::kFunction},
    {80, 84, Handler::kFunction},    {107, 127, Handler::kFunction},
    {280, 288, Handler::kFunction},  {296, 299, Handler::kFunction},
    {-9, -9, Handler::kInvalid},     {12, 12, Handler::kInvalid},
    {18, 20, Handler::kInvalid},     {23, 30, Handler::kInvalid},
    {46, 50, Handler::kInvalid},     {96, 99, Handler::kInvalid},
    {133, 139, Handler::kInvalid},   {144, 149, Handler::kInvalid},
    {157, 158, Handler::kInvalid},   {243, 249, Handler::kInvalid},
    {271, 279, Handler::kInvalid},   {289, 294, Handler::kInvalid},
    {300, 300, Handler::kInvalid},   {305, 310, Handler::kInvalid},
    {-17, -17, Handler::kNone},      {-62, -62, Handler::kNone},
    {-63, -63, Handler::kNone},      {250, 252, Handler::kNone},
    {-15, -15, Handler::kSkipOperand}, {-16, -16, Handler::kLinemark},
    {1, 5, Handler::kPush},          {11, 11, Handler::kPush},
    {13, 13, Handler::kPush},        {15, 15, Handler::kPush},
    {155, 156, Handler::kPush},
    {167, 167, Handler::kPush},      {170, 170, Handler::kPush},
    {21, 22, Handler::kOperator},    {31, 45, Handler::kOperator},
    {-5, -2, Handler::kControl},     {-59, -58, Handler::kControl},
    {6, 10, Handler::kControl},      {140, 140, Handler::kControl},
    {160, 162, Handler::kControl},
    {254, 254, Handler::kControl},   {79, 79, Handler::kControl},
    {95, 95, Handler::kControl},
    {14, 14, Handler::kOutput},      {89, 91, Handler::kOutput},
    {93, 94, Handler::kOutput},
    {169, 169, Handler::kChart},     {256, 270, Handler::kChart},
    {295, 295, Handler::kIntegral},
}};

template <std::size_t N>
constexpr bool findHandler(const std::array<OpcodeRange, N>& ranges, std::int32_t op,
                           Handler& out) {
  for (const OpcodeRange& r : ranges) {
    if (op >= r.first && op <= r.last) {
      out = r.handler;
      return true;
    }
  }
  return false;
}

// The handler family of an opcode found by scanning the range tables: the first
// range that holds it wins.
constexpr Handler scanHandler(std::int32_t op) {
  Handler h = Handler::kUnbuilt;
  if (findHandler(kHandlerRanges, op, h)) return h;
  if (findHandler(kGenerationRanges, op, h)) return h;
  if (findHandler(kDistributionRanges, op, h)) return h;
  if (findHandler(kCalcStatementRanges, op, h)) return h;
  if (findHandler(kSolutionQueryRanges, op, h)) return h;
  if (findHandler(kDataLinkRanges, op, h)) return h;
  if (findHandler(kStochasticRanges, op, h)) return h;
  return Handler::kUnbuilt;
}

using HandlerTable = std::array<Handler, kDispatchLast - kDispatchFirst + 1>;

// One entry per opcode, built at compile time: the executor looks up a handler for
// every instruction it runs, so the lookup is one index instead of a range scan.
constexpr HandlerTable buildHandlerTable() {
  HandlerTable t{};
  for (int op = kDispatchFirst; op <= kDispatchLast; ++op) t[op - kDispatchFirst] = scanHandler(op);
  return t;
}

inline constexpr HandlerTable kHandlerTable = buildHandlerTable();

// The handler family of an opcode; kInvalid outside -66..310.
constexpr Handler handlerOf(std::int32_t op) {
  if (op < kDispatchFirst || op > kDispatchLast) return Handler::kInvalid;
  return kHandlerTable[static_cast<std::size_t>(op - kDispatchFirst)];
}

}  // namespace zolma
