// How the output operations report an evaluation error of a write list: the
// operation's status and the message shown before message 134 (-1: none).
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

struct OutopFailure {
  std::int32_t status;
  std::int32_t message;
};

// Index = the evaluator's error code 0..18; codes above 18 report as entry 9.
inline constexpr std::array<OutopFailure, 19> kWriteListFailures = {{
    {0, -1},     //  0 no error
    {3, 211},    //  1 arithmetic
    {4, 70},     //  2 attribute subscript
    {5, 216},    //  3 text argument expected
    {8, 217},    //  4 numeric argument expected
    {3, 211},    //  5 domain
    {13, 221},   //  6 text handles
    {100, 0},    //  7 no memory
    {6, 85},     //  8 too complex
    {100, -1},   //  9 set
    {7, 212},    // 10 set-name subscript
    {9, 219},    // 11 no such row
    {14, 222},   // 12 reference expected
    {10, 140},   // 13 duals off
    {11, 184},   // 14 ranges off
    {12, 220},   // 15 text operation
    {21, 236},   // 16 @FORMAT arguments
    {26, 175},   // 17 sampler memory
    {34, 52},    // 18 @IN
}};

}  // namespace zolma
