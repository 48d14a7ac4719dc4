// What the row interpreter does with each model opcode: the kind of action and,
// for operators and functions, the solver code emitted and the number of stack
// values the function folds. Opcodes without an entry are refused.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// Turns an opcode number into a description of its handling with one array access. A flat seed
// list, not kept in opcode order, is expanded at compile time into a dense array with one slot for
// each number from the lowest opcode to the highest. Slots that no seed fills keep the defaults of
// the entry type, which mean refusal. Lookups go through rowOpEntry, which checks the range before
// it indexes, so any 32-bit value yields a usable entry. All of it is constant data, so there is
// no setup call and no order of calls to respect.
enum class RowOpKind : std::uint8_t {
  kRefused,     // not translated: status 14
  kNothing,     // declarations and markers without effect on the list
  kRaise,       // STOPGEN, BEGSUBSCR, BEGCND: folding level + 1
  kLower,       // BEGINGEN, ENDSUBSCR, ENDCND: folding level - 1
  kLinemark,
  kNopParen,
  kEndRow,
  kPushN,
  kPushV,
  kPushS,
  kPushX,
  kPushZ,
  kSetup,
  kGetNext,
  kGoto,
  kIfGoto,
  kPopSet,
  kPushInf,
  // The push opcodes are not contiguous: 11, 13 and 15 have seeds, while 12 and 14 have none and
  // stay refused although they lie inside the table.
  kPushStr,
  kPushSetN,
  kSize,
  kDupeTos,
  // Opcodes 250 and 251 both map here with identical entries, so code that must tell them apart
  // needs the opcode as well as the entry.
  kConvex,
  kConcave,
  // Shares its solver codes with two kCounted opcodes: 44 and 75 both carry 1058, 45 and 76 both
  // carry 1057. The kind, not the code, separates a reduction over a loop from a call with a
  // counted argument list.
  kReduce,      // MAX (44), MIN (45) inside a set loop
  // The seeds leave args at 0 for this kind, which does not mean an empty argument list; the count
  // differs from call to call and cannot stand in a fixed table.
  kCounted,     // SMAX, SMIN, USER, MULTINV: operand word = argument count
  kFunction,    // a fixed number of values, one solver code
  // Carries the same code 1005 and count 2 as the plain function opcode 35; only this separate
  // kind tells the interpreter about the extra marker pair.
  kPower,       // POW (82): POWER and the marker pair after it
  // The one kind whose seeds fill dist and distKind; in entries of other kinds both stay 0.
  kDistribution,
  kMembership,  // IN, INDEX: always folded
  kStmNow,
  // Opcodes 281 to 287 share this kind with code 0 and args 1, so the entry does not say which
  // part is wanted; that has to come from the opcode.
  kStmPart,     // STM2YR .. STM2DWK
  kYmd2Stm,
};

// The defaults matter: a default-constructed entry is a refusal, and the table relies on this for
// each opcode that has no seed.
struct RowOpEntry {
  RowOpKind kind = RowOpKind::kRefused;
  // Not a unique key back to the opcode. Code 1047, for example, belongs to function opcode 68
  // with two values and to distribution opcode 217 with three. It is 0 for kinds that have no
  // single code of their own.
  std::int16_t code = 0;      // solver code emitted at folding level 0
  // Zero can be a real count: function opcode 109 takes nothing from the stack. It has to be read
  // together with kind, since kCounted and kReduce also hold 0 here.
  std::int8_t args = 0;       // values taken from the stack when folded
  // Cannot be computed from the opcode by an offset: 178 gives 808, 179 gives 810 and 180 gives
  // 809. The density, cumulative and inverse entries of one distribution share this code and the
  // same args.
  std::int16_t dist = 0;      // distribution code (kDistribution)
  // Opcode spacing does not reveal this value either. For code 801 the kinds 1, 3 and 2 sit at
  // 171, 193 and 215, but for code 819 they sit at 237, 238 and 239.
  std::int8_t distKind = 0;   // 1 density, 2 cumulative, 3 inverse
};

// Both bounds are inclusive and fix the array size: 299 - (-63) + 1 = 363 slots. An opcode outside
// them needs the bound moved before a seed for it can be added.
inline constexpr int kRowOpFirst = -63;
inline constexpr int kRowOpLast = 299;

// One line of the seed list. Apart from op, the fields repeat those of RowOpEntry in type and
// order, so a field added there has to be added here and passed on in makeRowOpTable. The members
// have no defaults, and the seeds spell out all six values.
struct RowOpSeed {
  std::int16_t op;
  RowOpKind kind;
  std::int16_t code;
  std::int8_t args;
  std::int16_t dist;
  std::int8_t distKind;
};

// clang-format off
inline constexpr RowOpSeed kRowOpSeeds[] = {
    {-63, RowOpKind::kRaise, 0, 0, 0, 0},  {-59, RowOpKind::kRaise, 0, 0, 0, 0},
    {-5, RowOpKind::kRaise, 0, 0, 0, 0},   {-62, RowOpKind::kLower, 0, 0, 0, 0},
    {-58, RowOpKind::kLower, 0, 0, 0, 0},  {-4, RowOpKind::kLower, 0, 0, 0, 0},
    {-17, RowOpKind::kNothing, 0, 0, 0, 0}, {-14, RowOpKind::kNothing, 0, 0, 0, 0},
    {-13, RowOpKind::kNothing, 0, 0, 0, 0}, {-12, RowOpKind::kNothing, 0, 0, 0, 0},
    {-11, RowOpKind::kNothing, 0, 0, 0, 0}, {-10, RowOpKind::kNothing, 0, 0, 0, 0},
    {-9, RowOpKind::kNothing, 0, 0, 0, 0},  {-8, RowOpKind::kNothing, 0, 0, 0, 0},
    {-7, RowOpKind::kNothing, 0, 0, 0, 0},  {-6, RowOpKind::kNothing, 0, 0, 0, 0},
    {-3, RowOpKind::kNothing, 0, 0, 0, 0},  {-2, RowOpKind::kNothing, 0, 0, 0, 0},
    {-1, RowOpKind::kNothing, 0, 0, 0, 0},
    {-16, RowOpKind::kLinemark, 0, 0, 0, 0}, {-15, RowOpKind::kNopParen, 0, 0, 0, 0},
    {0, RowOpKind::kEndRow, 0, 0, 0, 0},   {1, RowOpKind::kPushN, 0, 0, 0, 0},
    {2, RowOpKind::kPushV, 0, 0, 0, 0},    {3, RowOpKind::kPushS, 0, 0, 0, 0},
    {4, RowOpKind::kPushX, 0, 0, 0, 0},    {5, RowOpKind::kPushZ, 0, 0, 0, 0},
    {6, RowOpKind::kSetup, 0, 0, 0, 0},    {7, RowOpKind::kGetNext, 0, 0, 0, 0},
    {8, RowOpKind::kGoto, 0, 0, 0, 0},     {9, RowOpKind::kIfGoto, 0, 0, 0, 0},
    {10, RowOpKind::kPopSet, 0, 0, 0, 0},  {11, RowOpKind::kPushInf, 0, 0, 0, 0},
    {13, RowOpKind::kPushStr, 0, 0, 0, 0}, {15, RowOpKind::kPushSetN, 0, 0, 0, 0},
    {161, RowOpKind::kSize, 0, 0, 0, 0},   {162, RowOpKind::kDupeTos, 0, 0, 0, 0},
    {250, RowOpKind::kConvex, 0, 0, 0, 0}, {251, RowOpKind::kConvex, 0, 0, 0, 0},
    {252, RowOpKind::kConcave, 0, 0, 0, 0},
    {44, RowOpKind::kReduce, 1058, 0, 0, 0}, {45, RowOpKind::kReduce, 1057, 0, 0, 0},
    {75, RowOpKind::kCounted, 1058, 0, 0, 0}, {76, RowOpKind::kCounted, 1057, 0, 0, 0},
    {78, RowOpKind::kCounted, 1054, 0, 0, 0}, {119, RowOpKind::kCounted, 1069, 0, 0, 0},
    {79, RowOpKind::kMembership, 0, 0, 0, 0}, {95, RowOpKind::kMembership, 0, 0, 0, 0},
    {288, RowOpKind::kStmNow, 0, 0, 0, 0},  {280, RowOpKind::kYmd2Stm, 0, 6, 0, 0},
    {281, RowOpKind::kStmPart, 0, 1, 0, 0}, {282, RowOpKind::kStmPart, 0, 1, 0, 0},
    {283, RowOpKind::kStmPart, 0, 1, 0, 0}, {284, RowOpKind::kStmPart, 0, 1, 0, 0},
    {285, RowOpKind::kStmPart, 0, 1, 0, 0}, {286, RowOpKind::kStmPart, 0, 1, 0, 0},
    {287, RowOpKind::kStmPart, 0, 1, 0, 0},
    {82, RowOpKind::kPower, 1005, 2, 0, 0},
    // Operators and functions: opcode, solver code, values folded.
    {21, RowOpKind::kFunction, 1017, 1, 0, 0}, {22, RowOpKind::kFunction, 1014, 1, 0, 0},
    {31, RowOpKind::kFunction, 1001, 2, 0, 0}, {32, RowOpKind::kFunction, 1002, 2, 0, 0},
    {33, RowOpKind::kFunction, 1003, 2, 0, 0}, {34, RowOpKind::kFunction, 1004, 2, 0, 0},
    {35, RowOpKind::kFunction, 1005, 2, 0, 0}, {36, RowOpKind::kFunction, 1006, 2, 0, 0},
    {37, RowOpKind::kFunction, 1007, 2, 0, 0}, {38, RowOpKind::kFunction, 1008, 2, 0, 0},
    {39, RowOpKind::kFunction, 1009, 2, 0, 0}, {40, RowOpKind::kFunction, 1010, 2, 0, 0},
    {41, RowOpKind::kFunction, 1011, 2, 0, 0}, {42, RowOpKind::kFunction, 1012, 2, 0, 0},
    {43, RowOpKind::kFunction, 1013, 2, 0, 0},
    {51, RowOpKind::kFunction, 1018, 1, 0, 0}, {52, RowOpKind::kFunction, 1023, 1, 0, 0},
    {53, RowOpKind::kFunction, 1024, 1, 0, 0}, {54, RowOpKind::kFunction, 1025, 1, 0, 0},
    {55, RowOpKind::kFunction, 1021, 1, 0, 0}, {56, RowOpKind::kFunction, 1030, 1, 0, 0},
    {57, RowOpKind::kFunction, 1040, 2, 0, 0}, {58, RowOpKind::kFunction, 1041, 2, 0, 0},
    {59, RowOpKind::kFunction, 1035, 1, 0, 0}, {60, RowOpKind::kFunction, 1036, 1, 0, 0},
    {61, RowOpKind::kFunction, 1167, 3, 0, 0}, {62, RowOpKind::kFunction, 1042, 2, 0, 0},
    {63, RowOpKind::kFunction, 1043, 2, 0, 0}, {64, RowOpKind::kFunction, 1044, 2, 0, 0},
    {65, RowOpKind::kFunction, 1045, 2, 0, 0}, {66, RowOpKind::kFunction, 1050, 3, 0, 0},
    {67, RowOpKind::kFunction, 1046, 2, 0, 0}, {68, RowOpKind::kFunction, 1047, 2, 0, 0},
    {69, RowOpKind::kFunction, 1051, 3, 0, 0}, {70, RowOpKind::kFunction, 1037, 1, 0, 0},
    {71, RowOpKind::kFunction, 1038, 1, 0, 0}, {72, RowOpKind::kFunction, 1039, 1, 0, 0},
    {73, RowOpKind::kFunction, 1052, 4, 0, 0}, {74, RowOpKind::kFunction, 1048, 2, 0, 0},
    {77, RowOpKind::kFunction, 1053, 1, 0, 0}, {80, RowOpKind::kFunction, 1034, 3, 0, 0},
    {81, RowOpKind::kFunction, 1019, 1, 0, 0}, {83, RowOpKind::kFunction, 1077, 1, 0, 0},
    {84, RowOpKind::kFunction, 1031, 2, 0, 0},
    {107, RowOpKind::kFunction, 1088, 1, 0, 0}, {108, RowOpKind::kFunction, 1020, 1, 0, 0},
    {109, RowOpKind::kFunction, 1022, 0, 0, 0}, {110, RowOpKind::kFunction, 1026, 2, 0, 0},
    {111, RowOpKind::kFunction, 1027, 1, 0, 0}, {112, RowOpKind::kFunction, 1028, 1, 0, 0},
    {113, RowOpKind::kFunction, 1029, 1, 0, 0}, {114, RowOpKind::kFunction, 1064, 1, 0, 0},
    {115, RowOpKind::kFunction, 1065, 3, 0, 0}, {116, RowOpKind::kFunction, 1066, 4, 0, 0},
    {117, RowOpKind::kFunction, 1067, 2, 0, 0}, {118, RowOpKind::kFunction, 1068, 3, 0, 0},
    {120, RowOpKind::kFunction, 1078, 1, 0, 0}, {121, RowOpKind::kFunction, 1079, 1, 0, 0},
    {122, RowOpKind::kFunction, 1080, 1, 0, 0}, {123, RowOpKind::kFunction, 1081, 1, 0, 0},
    {124, RowOpKind::kFunction, 1082, 1, 0, 0}, {125, RowOpKind::kFunction, 1083, 1, 0, 0},
    {126, RowOpKind::kFunction, 1084, 2, 0, 0},
    {296, RowOpKind::kFunction, 1089, 1, 0, 0}, {297, RowOpKind::kFunction, 1163, 2, 0, 0},
    {298, RowOpKind::kFunction, 1164, 2, 0, 0}, {299, RowOpKind::kFunction, 1165, 2, 0, 0},
    // Distributions: opcode, solver code, values, distribution code, kind.
    {171, RowOpKind::kDistribution, 1139, 3, 801, 1}, {193, RowOpKind::kDistribution, 1101, 3, 801, 3},
    {215, RowOpKind::kDistribution, 1100, 3, 801, 2}, {172, RowOpKind::kDistribution, 1141, 3, 802, 1},
    {194, RowOpKind::kDistribution, 1104, 3, 802, 3}, {216, RowOpKind::kDistribution, 1103, 3, 802, 2},
    {173, RowOpKind::kDistribution, 1142, 3, 803, 1}, {195, RowOpKind::kDistribution, 1105, 3, 803, 3},
    {217, RowOpKind::kDistribution, 1047, 3, 803, 2}, {174, RowOpKind::kDistribution, 1143, 2, 804, 1},
    {196, RowOpKind::kDistribution, 1136, 2, 804, 3}, {218, RowOpKind::kDistribution, 1106, 2, 804, 2},
    {175, RowOpKind::kDistribution, 1144, 3, 805, 1}, {197, RowOpKind::kDistribution, 1107, 3, 805, 3},
    {219, RowOpKind::kDistribution, 1051, 3, 805, 2}, {176, RowOpKind::kDistribution, 1145, 3, 806, 1},
    {198, RowOpKind::kDistribution, 1109, 3, 806, 3}, {220, RowOpKind::kDistribution, 1108, 3, 806, 2},
    {177, RowOpKind::kDistribution, 1147, 3, 807, 1}, {199, RowOpKind::kDistribution, 1113, 3, 807, 3},
    {221, RowOpKind::kDistribution, 1112, 3, 807, 2}, {178, RowOpKind::kDistribution, 1149, 3, 808, 1},
    {200, RowOpKind::kDistribution, 1116, 3, 808, 3}, {222, RowOpKind::kDistribution, 1115, 3, 808, 2},
    {180, RowOpKind::kDistribution, 1152, 3, 809, 1}, {202, RowOpKind::kDistribution, 1122, 3, 809, 3},
    {224, RowOpKind::kDistribution, 1121, 3, 809, 2}, {179, RowOpKind::kDistribution, 1151, 3, 810, 1},
    {201, RowOpKind::kDistribution, 1120, 3, 810, 3}, {223, RowOpKind::kDistribution, 1119, 3, 810, 2},
    {181, RowOpKind::kDistribution, 1154, 3, 811, 1}, {203, RowOpKind::kDistribution, 1134, 3, 811, 3},
    {225, RowOpKind::kDistribution, 1125, 3, 811, 2}, {182, RowOpKind::kDistribution, 1155, 3, 812, 1},
    {204, RowOpKind::kDistribution, 1127, 3, 812, 3}, {226, RowOpKind::kDistribution, 1126, 3, 812, 2},
    {183, RowOpKind::kDistribution, 1157, 2, 814, 1}, {205, RowOpKind::kDistribution, 1129, 2, 814, 3},
    {227, RowOpKind::kDistribution, 1046, 2, 814, 2}, {184, RowOpKind::kDistribution, 1158, 4, 815, 1},
    {206, RowOpKind::kDistribution, 1135, 4, 815, 3}, {228, RowOpKind::kDistribution, 1130, 4, 815, 2},
    {185, RowOpKind::kDistribution, 1159, 3, 816, 1}, {207, RowOpKind::kDistribution, 1137, 3, 816, 3},
    {229, RowOpKind::kDistribution, 1131, 3, 816, 2}, {186, RowOpKind::kDistribution, 1160, 3, 817, 1},
    {208, RowOpKind::kDistribution, 1133, 3, 817, 3}, {230, RowOpKind::kDistribution, 1132, 3, 817, 2},
    {237, RowOpKind::kDistribution, 1170, 4, 819, 1}, {238, RowOpKind::kDistribution, 1169, 4, 819, 3},
    {239, RowOpKind::kDistribution, 1168, 4, 819, 2}, {240, RowOpKind::kDistribution, 1172, 2, 820, 1},
    {241, RowOpKind::kDistribution, 1173, 2, 820, 3}, {242, RowOpKind::kDistribution, 1171, 2, 820, 2},
    {187, RowOpKind::kDistribution, 1140, 3, 701, 1}, {209, RowOpKind::kDistribution, 1102, 3, 701, 3},
    {231, RowOpKind::kDistribution, 1049, 3, 701, 2}, {191, RowOpKind::kDistribution, 1153, 3, 704, 1},
    {213, RowOpKind::kDistribution, 1124, 3, 704, 3}, {235, RowOpKind::kDistribution, 1123, 3, 704, 2},
    {188, RowOpKind::kDistribution, 1146, 2, 705, 1}, {210, RowOpKind::kDistribution, 1111, 2, 705, 3},
    {232, RowOpKind::kDistribution, 1110, 2, 705, 2}, {192, RowOpKind::kDistribution, 1156, 2, 706, 1},
    {214, RowOpKind::kDistribution, 1128, 2, 706, 3}, {236, RowOpKind::kDistribution, 1044, 2, 706, 2},
    {190, RowOpKind::kDistribution, 1150, 2, 707, 1}, {212, RowOpKind::kDistribution, 1118, 2, 707, 3},
    {234, RowOpKind::kDistribution, 1117, 2, 707, 2}, {189, RowOpKind::kDistribution, 1148, 4, 708, 1},
    {211, RowOpKind::kDistribution, 1114, 4, 708, 3}, {233, RowOpKind::kDistribution, 1052, 4, 708, 2},
};
// clang-format on

constexpr std::array<RowOpEntry, kRowOpLast - kRowOpFirst + 1> makeRowOpTable() {
  // The empty braces apply the member defaults of RowOpEntry to each slot, so the gaps between
  // seeds are refusals before the loop starts.
  std::array<RowOpEntry, kRowOpLast - kRowOpFirst + 1> t{};
  // Seeds may stand in any order, but a repeated opcode is not reported: the later seed silently
  // replaces the earlier one.
  for (const RowOpSeed& s : kRowOpSeeds) {
    // Shifting by the lowest opcode makes negative opcodes valid indices: -63 goes to slot 0, 0 to
    // slot 63 and 299 to slot 362. Because the table is built in a constant expression, a seed
    // outside the bounds stops compilation instead of writing past the array.
    t[static_cast<std::size_t>(s.op - kRowOpFirst)] =
        RowOpEntry{s.kind, s.code, s.args, s.dist, s.distKind};
  }
  return t;
}

// Being constexpr forces the build to happen at compile time, and inline gives all files that
// include the header one shared array.
inline constexpr auto kRowOpTable = makeRowOpTable();

// A named object rather than a temporary, because rowOpEntry returns a reference and needs
// something that outlives the call.
inline constexpr RowOpEntry kRefusedEntry{};

// The reference points to static constant data, so a caller may keep it for the life of the
// program.
inline constexpr const RowOpEntry& rowOpEntry(std::int32_t op) {
  // This test has to come before the subtraction below. Opcode -64 would give -1, which becomes a
  // huge index once converted to an unsigned type.
  if (op < kRowOpFirst || op > kRowOpLast) return kRefusedEntry;
  // An opcode in range but without a seed, such as 12 at slot 75, also ends here and returns a
  // refusal, so callers test kind and need no separate check for gaps.
  return kRowOpTable[static_cast<std::size_t>(op - kRowOpFirst)];
}

}  // namespace zolma
