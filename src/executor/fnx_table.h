// Opcodes of the model language's numeric functions and the number of stack
// arguments each takes (kCounted: the count is the operand word after the opcode).
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

inline constexpr std::int32_t kCounted = -1;

struct FunctionArity {
  std::int16_t op;
  std::int8_t args;
};

inline constexpr std::array<FunctionArity, 63> kFunctionArity = {{
    {51, 1},  {52, 1},  {53, 1},  {54, 1},  {55, 1},  {56, 1},  {57, 2},  {58, 2},  {59, 1},
    {60, 1},  {61, 3},  {62, 2},  {63, 2},  {64, 2},  {65, 2},  {66, 3},  {70, 1},  {71, 1},
    {72, 1},  {73, 4},  {74, 2},  {75, kCounted}, {76, kCounted}, {77, 1}, {80, 3}, {81, 1},
    {82, 2},  {83, 1},  {84, 2},  {107, 1}, {108, 1}, {109, 0}, {110, 2}, {111, 1}, {112, 1},
    {113, 1}, {114, 1}, {115, 3}, {116, 4}, {117, 2}, {118, 3}, {119, kCounted}, {120, 1},
    {121, 1}, {122, 1}, {123, 1}, {124, 1}, {125, 1}, {126, 2}, {127, 0}, {280, 6}, {281, 1},
    {282, 1}, {283, 1}, {284, 1}, {285, 1}, {286, 1}, {287, 1}, {288, 0}, {296, 1}, {297, 2},
    {298, 2}, {299, 2},
}};

}  // namespace zolma
