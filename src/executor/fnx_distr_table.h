// The opcodes of the distribution functions in the executor's dispatch table,
// and each distribution's opcodes, sampler code, arguments and checks.
#pragma once

#include <array>
#include <cstdint>

#include "executor/xecutes_ranges.h"

namespace zolma {

// The function library's family: the distribution functions, and @USER and
// @RANK, which the numeric functions' handler runs.
inline constexpr std::array<OpcodeRange, 4> kDistributionRanges = {{
    {67, 69, Handler::kDistribution},
    {171, 242, Handler::kDistribution},
    {78, 78, Handler::kFunction},
    {154, 154, Handler::kFunction},
}};

// The condition one parameter must meet.
enum class ParamRule : std::uint8_t {
  kAny,
  kPositive,     // > 0
  kNonNegative,  // >= 0
  kAtLeastOne,   // >= 1
  kUnitClosed,   // 0 <= p <= 1
  kUnitUpper,    // 0 < p <= 1
  kUnitOpen,     // 0 < p < 1
};

// Relations between arguments checked after the parameters.
enum class Relation : std::uint8_t { kNone, kUniform, kTriangular, kBetaBinomial };

struct DistributionEntry {
  std::int16_t pdf;  // opcode of the density
  std::int16_t inv;  // of the inverse
  std::int16_t cdf;  // of the cumulative function
  std::int8_t args;  // arguments, x last
  std::int16_t code;  // the sampler's distribution code
  std::array<ParamRule, 3> rules;
  Relation relation;
  bool inverseInUnit;  // the inverse requires 0 <= x <= 1
};

using PR = ParamRule;
inline constexpr std::array<DistributionEntry, 24> kDistributions = {{
    {171, 193, 215, 3, 801, {PR::kPositive, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {172, 194, 216, 3, 802, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {173, 195, 217, 2, 803, {PR::kPositive, PR::kAny, PR::kAny}, Relation::kNone, true},
    {174, 196, 218, 2, 804, {PR::kPositive, PR::kAny, PR::kAny}, Relation::kNone, true},
    {175, 197, 219, 3, 805, {PR::kPositive, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {176, 198, 220, 3, 806, {PR::kPositive, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {177, 199, 221, 3, 807, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {178, 200, 222, 3, 808, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {179, 201, 223, 3, 810, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {180, 202, 224, 3, 809, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {181, 203, 225, 3, 811, {PR::kAny, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {182, 204, 226, 3, 812, {PR::kPositive, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {183, 205, 227, 2, 814, {PR::kPositive, PR::kAny, PR::kAny}, Relation::kNone, true},
    {184, 206, 228, 4, 815, {PR::kAny, PR::kAny, PR::kAny}, Relation::kTriangular, true},
    {185, 207, 229, 3, 816, {PR::kAny, PR::kAny, PR::kAny}, Relation::kUniform, true},
    {186, 208, 230, 3, 817, {PR::kPositive, PR::kPositive, PR::kAny}, Relation::kNone, true},
    {187, 209, 231, 3, 701, {PR::kNonNegative, PR::kUnitClosed, PR::kAny}, Relation::kNone, true},
    {188, 210, 232, 2, 705, {PR::kUnitUpper, PR::kAny, PR::kAny}, Relation::kNone, true},
    {189, 211, 233, 4, 708, {PR::kAtLeastOne, PR::kNonNegative, PR::kAtLeastOne}, Relation::kNone,
     true},
    {190, 212, 234, 2, 707, {PR::kUnitOpen, PR::kAny, PR::kAny}, Relation::kNone, true},
    {191, 213, 235, 3, 704, {PR::kPositive, PR::kUnitOpen, PR::kAny}, Relation::kNone, true},
    {192, 214, 236, 2, 706, {PR::kPositive, PR::kAny, PR::kAny}, Relation::kNone, true},
    {237, 238, 239, 4, 819, {PR::kNonNegative, PR::kNonNegative, PR::kNonNegative},
     Relation::kBetaBinomial, false},
    {240, 241, 242, 2, 820, {PR::kPositive, PR::kAny, PR::kAny}, Relation::kNone, false},
}};

// The shorthands @PTD, @PCX and @PFD run as these cumulative functions.
struct DistributionAlias {
  std::int16_t op;
  std::int16_t as;
};
inline constexpr std::array<DistributionAlias, 3> kDistributionAliases = {{
    {67, 227}, {68, 217}, {69, 219},
}};

}  // namespace zolma
