// The dependence classifier's opcode families: how many operands each function
// takes and by which rule its dependence type is formed.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

enum class LinFamily : std::uint8_t {
  kInvalid,    // an instruction the classifier cannot read
  kOther,      // handled by its own code (leaves, operators, control)
  kUnary,      // one argument: types 3, 4 become 5
  kBinary,     // two arguments: t of type 3 or 4, or s of type 3, gives 5
  kCompare,    // two arguments: either of types 3..5 gives 5
  kCombine,    // two arguments: the combination rule only
  kExpoInv,    // two arguments: s of type 3 gives 5
  kMany,       // a fixed count of arguments, the many-argument rule
  kCounted,    // the count is the operand word, the many-argument rule
  kUnifInv,    // three arguments with their own rule
  kNoEffect,   // convex and concave row marks
};

struct LinOp {
  LinFamily family = LinFamily::kInvalid;
  std::int8_t arguments = 0;
};

// Opcodes 0..299.
inline constexpr std::array<LinOp, 300> kLinOps = [] {
  std::array<LinOp, 300> t{};
  const auto set = [&t](int from, int to, LinFamily f, int n) {
    for (int k = from; k <= to; ++k) t[static_cast<std::size_t>(k)] = {f, static_cast<std::int8_t>(n)};
  };
  set(0, 11, LinFamily::kOther, 0);
  set(13, 13, LinFamily::kOther, 0);
  set(21, 22, LinFamily::kOther, 1);
  set(31, 35, LinFamily::kOther, 2);
  set(36, 43, LinFamily::kCompare, 2);
  set(44, 45, LinFamily::kCompare, 2);
  for (int k : {51, 52, 53, 54, 55, 56, 59, 60, 70, 71, 72, 77, 81, 107, 108, 111, 112, 113, 114,
                120, 121, 122, 123, 124, 125, 296}) {
    set(k, k, LinFamily::kUnary, 1);
  }
  set(281, 287, LinFamily::kUnary, 1);
  for (int k : {57, 58, 62, 63, 64, 65, 67, 68, 74, 84, 110, 297, 298, 299}) {
    set(k, k, LinFamily::kBinary, 2);
  }
  set(117, 117, LinFamily::kExpoInv, 2);
  set(126, 126, LinFamily::kCombine, 2);
  for (int k : {61, 66, 115, 69}) set(k, k, LinFamily::kMany, 3);
  set(118, 118, LinFamily::kUnifInv, 3);
  for (int k : {73, 116}) set(k, k, LinFamily::kMany, 4);
  for (int k : {75, 76, 78, 119, 79, 95}) set(k, k, LinFamily::kCounted, 0);
  set(80, 80, LinFamily::kOther, 3);
  set(82, 83, LinFamily::kOther, 2);
  set(109, 109, LinFamily::kOther, 0);
  set(161, 162, LinFamily::kOther, 0);
  set(171, 242, LinFamily::kMany, 0);  // arity by the distribution function
  set(250, 252, LinFamily::kNoEffect, 0);
  set(280, 280, LinFamily::kMany, 6);
  set(288, 288, LinFamily::kMany, 0);
  return t;
}();

}  // namespace zolma
