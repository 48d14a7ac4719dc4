// Constant tables of the expression compiler: operator priorities and the
// functions whose instruction carries an argument count.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// NPRYT: entry 1 (index 0) is unary minus, set per call from the UNARYM option
// (NUNARYM); entry k (2..15) belongs to token k + 2: "#NOT#", "+", "-", "*", "/",
// "^", the six comparisons, "#AND#", "#OR#".
inline constexpr std::array<std::int32_t, 2> NUNARYM = {7, 12};
inline constexpr std::array<std::int32_t, 15> NPRYT = {7, 12, 6, 6, 8, 8, 10, 4,
                                                       4, 4, 4, 4, 4, 2, 2};

// Opcodes whose one operand word is the call's argument count.
inline constexpr std::int32_t kArgCountOpcodes[] = {
    75,  76,  78,  94,  100, 101, 102, 103, 104, 106, 119, 129, 152, 165, 166, 169, 253,
    256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270};

// Tokens whose closing ")" is preceded by BEGINGEN: "@YMD2STM(" .. "@STM2DWK(".
inline constexpr std::int32_t kFirstDateToken = 122;
inline constexpr std::int32_t kLastDateToken = 129;
// "@SPMEAN(" .. "@SPMAX(": the opcode, then NOP ) and the token.
inline constexpr std::int32_t kFirstSpStatToken = 261;
inline constexpr std::int32_t kLastSpStatToken = 264;

// NOARGSTATES: states in which a ")" comes right after a function's opening.
inline constexpr std::int32_t NOARGSTATES[] = {7, 63, 105, 114, 116, 134, 135, 139};

}  // namespace zolma
