// The opcodes of the generation statements (rows, bounds, domains, row
// references, @INSERT) in the executor's dispatch table, and the shape of each
// declaration: how many stack entries it takes and how it treats the ENDROW
// compiled after it.
#pragma once

#include <array>
#include <cstdint>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 8> kGenerationRanges = {{
    {-1, 0, Handler::kGeneration},     // BEGROW, ENDROW
    {-8, -6, Handler::kGeneration},    // BND, ROWNAME, GIN
    {-14, -10, Handler::kGeneration},  // SUBND, SLBND, WARN, BIN, FREE
    {-22, -18, Handler::kGeneration},  // CARD, SOS3, SOS2, SOS1, SEMIC
    {-61, -61, Handler::kGeneration},  // PRIORITY
    {-65, -65, Handler::kGeneration},  // BLOCKROW
    {16, 16, Handler::kGeneration},    // PUSHSR
    {255, 255, Handler::kGeneration},  // INSERT
}};

// How a declaration treats the ENDROW and row-type word that follow it.
enum class EndRowUse : std::uint8_t {
  kStepOverAfterLinemarks,  // steps over LINEMARKs, then over ENDROW and its type
  kStepOverBlindly,         // steps over the next two words unread
  kMustFollowAndRun,        // ENDROW must come next (after LINEMARKs) and then runs
};

struct DeclarationShape {
  std::int32_t op;
  std::int32_t entries;   // stack entries the declaration takes
  std::int32_t setType;   // solver library set type (SOS1..SOS3, cardinality), else 0
  EndRowUse endRow;
  bool inCalc;            // also runs in CALC sections
  bool textAllowed;       // false: a text argument is code 4 rather than code 8
};

// The solver library's set types.
inline constexpr std::int32_t blk_1373_ = 1;  // SOS1
inline constexpr std::int32_t blk_1374_ = 2;  // SOS2
inline constexpr std::int32_t blk_1375_ = 3;  // SOS3
inline constexpr std::int32_t blk_1372_ = 4;  // cardinality

inline constexpr std::array<DeclarationShape, 12> kDeclarationShapes = {{
    {-8, 3, 0, EndRowUse::kStepOverAfterLinemarks, false, false},          // BND
    {-13, 2, 0, EndRowUse::kStepOverBlindly, true, false},                 // SLBND
    {-14, 2, 0, EndRowUse::kStepOverBlindly, true, false},                 // SUBND
    {-11, 1, 0, EndRowUse::kMustFollowAndRun, false, true},                // BIN
    {-6, 1, 0, EndRowUse::kMustFollowAndRun, false, true},                 // GIN
    {-10, 1, 0, EndRowUse::kMustFollowAndRun, false, true},                // FREE
    {-18, 3, 0, EndRowUse::kStepOverAfterLinemarks, false, false},         // SEMIC
    {-19, 2, blk_1373_, EndRowUse::kStepOverAfterLinemarks, false, true},  // SOS1
    {-20, 2, blk_1374_, EndRowUse::kStepOverAfterLinemarks, false, true},  // SOS2
    {-21, 2, blk_1375_, EndRowUse::kStepOverAfterLinemarks, false, true},  // SOS3
    {-22, 2, blk_1372_, EndRowUse::kStepOverAfterLinemarks, false, true},  // CARD
    {-61, 2, 0, EndRowUse::kMustFollowAndRun, false, true},                // PRIORITY
}};

// The shape of a declaration opcode; null for any other opcode.
constexpr const DeclarationShape* declarationShape(std::int32_t op) {
  for (const DeclarationShape& d : kDeclarationShapes) {
    if (d.op == op) return &d;
  }
  return nullptr;
}

}  // namespace zolma
