// The CodeStream instruction set: opcode numbers, their mnemonics (INSTXT) and
// the number of operand words that follow each opcode.
//
// A CodeStream is a sequence of 32-bit words; an instruction is its opcode word
// followed by the operand words that the opcode defines. Opcodes lie in
// kFirstOpcode..kLastOpcode. Jump operands (GETNEXT, GOTO, IFGOTO) count from the
// operand word itself: the jump goes to (position of the operand) + operand.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolma {

inline constexpr int kFirstOpcode = -66;
inline constexpr int kLastOpcode = 304;
inline constexpr int kMnemonicWidth = 12;

// Opcodes that the compilers and the listing name directly.
inline constexpr std::int32_t kOpStopGen = -63;     // STOPGEN ... BEGINGEN: a constant part
inline constexpr std::int32_t kOpBeginGen = -62;
inline constexpr std::int32_t kOpSpDistTable = -60;  // argument count
inline constexpr std::int32_t kOpBegSubscr = -59;
inline constexpr std::int32_t kOpEndSubscr = -58;
inline constexpr std::int32_t kOpLinemark = -16;     // model line of the code that follows
inline constexpr std::int32_t kOpNopParen = -15;     // token just closed; skipped when run
inline constexpr std::int32_t kOpRowName = -7;       // row name number
inline constexpr std::int32_t kOpBegCnd = -5;
inline constexpr std::int32_t kOpEndCnd = -4;
inline constexpr std::int32_t kOpBegFor = -3;
inline constexpr std::int32_t kOpEndFor = -2;
inline constexpr std::int32_t kOpBegRow = -1;
inline constexpr std::int32_t kOpEndRow = 0;         // row type
inline constexpr std::int32_t kOpPushN = 1;          // a double in two words
inline constexpr std::int32_t kOpPushV = 2;          // scalar variable number
inline constexpr std::int32_t kOpPushS = 3;          // attribute position k, owner set s
inline constexpr std::int32_t kOpPushX = 4;          // index slot
inline constexpr std::int32_t kOpPushZ = 5;          // number of zeros
inline constexpr std::int32_t kOpSetup = 6;          // set number of a new loop level
inline constexpr std::int32_t kOpGetNext = 7;        // relative jump to the loop's POPSET
inline constexpr std::int32_t kOpGoto = 8;           // relative jump
inline constexpr std::int32_t kOpIfGoto = 9;         // relative jump taken on 0
inline constexpr std::int32_t kOpPopSet = 10;
inline constexpr std::int32_t kOpPushAtx = 12;       // index position of the set being defined
inline constexpr std::int32_t kOpPushStr = 13;       // length n, then ceil(n/4) text words
inline constexpr std::int32_t kOpWriteFor = 14;      // argument count
inline constexpr std::int32_t kOpPushSetN = 15;      // set number
inline constexpr std::int32_t kOpPushSR = 16;        // row name number
inline constexpr std::int32_t kOpSolve = 17;         // count n, then n submodel numbers
inline constexpr std::int32_t kOpRank = 154;         // count n, then n attribute numbers

// Row types carried by ENDROW.
inline constexpr std::int32_t kRowMinimize = -2;
inline constexpr std::int32_t kRowGreater = -1;
inline constexpr std::int32_t kRowEqual = 0;
inline constexpr std::int32_t kRowLess = 1;
inline constexpr std::int32_t kRowMaximize = 2;
inline constexpr std::int32_t kRowDeclaration = 3;
inline constexpr std::int32_t kRowCalcCommand = 4;

// Two letters per row type from -2 to 4, and eight per link direction.
inline constexpr std::string_view RTYPE = "MNGTEQLTMXVTST";
inline constexpr std::string_view KINOROUT = "INPUT   OUTPUT  ";

// The mnemonic of an opcode, without trailing blanks ("" outside the range).
// "X" marks opcodes that are no instruction, "?" opcodes that have no listing.
std::string_view opcodeMnemonic(int op);

// False for opcodes outside the range and for those the listing cannot show.
bool opcodeListable(int op);

// How the operand words of an instruction are laid out.
enum class OperandLayout {
  kNone,       // the opcode alone
  kInteger,    // one integer word
  kPair,       // two integer words (PUSHS)
  kDouble,     // two words holding a double (PUSHN)
  kText,       // a length n, then ceil(n/4) words of text (PUSH STR)
  kCountList,  // a count n, then n numbers (SOLVE group, RANK)
  kLink,       // direction, left count, right count, then output pairs (OLE, ODBC, TEXT, POINTER)
};
OperandLayout operandLayout(int op);

}  // namespace zolma
