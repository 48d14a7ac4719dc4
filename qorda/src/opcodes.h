// Instruction codes of the instruction lists and the number of stack values each takes.
#ifndef QORDA_OPCODES_H
#define QORDA_OPCODES_H

#include <array>

namespace qorda {

enum Op : int {
  OP_NOOP = 1000, OP_PLUS = 1001, OP_MINUS = 1002, OP_MULTIPLY = 1003, OP_DIVIDE = 1004,
  OP_POWER = 1005, OP_EQUAL = 1006, OP_NOTEQUAL = 1007, OP_LTOREQ = 1008, OP_GTOREQ = 1009,
  OP_LTHAN = 1010, OP_GTHAN = 1011, OP_AND = 1012, OP_OR = 1013, OP_NOT = 1014,
  OP_POSATE = 1016, OP_NEGATE = 1017, OP_ABS = 1018, OP_SQRT = 1019, OP_LOG10 = 1020,
  OP_LN = 1021, OP_PI = 1022, OP_SIN = 1023, OP_COS = 1024, OP_TAN = 1025, OP_ATAN2 = 1026,
  OP_ATAN = 1027, OP_ASIN = 1028, OP_ACOS = 1029, OP_EXP = 1030, OP_MOD = 1031, OP_E = 1032,
  OP_TRUE = 1033, OP_IF = 1034, OP_SIGN = 1038, OP_FLOOR = 1039, OP_USER = 1054,
  OP_MIN = 1057, OP_MAX = 1058, OP_PUSHNUM = 1062, OP_PUSHVAR = 1063, OP_MULTINV = 1069,
  OP_MARK = 1070, OP_SQR = 1077, OP_SINH = 1078, OP_COSH = 1079, OP_TANH = 1080,
  OP_LOGB = 1084, OP_INT = 1089, OP_PUSHRNDV = 1092, OP_POSD = 1174
};

constexpr int kOpFirst = 1000;
constexpr int kOpLast = 1173;
constexpr int kArityOperand = -1;     // count in the next word
constexpr int kArityUnsupported = -2;

// Stack values taken by code kOpFirst + k; codes with their own handling (PUSHNUM, PUSHVAR,
// the marker, PUSHRNDV) are listed as unsupported here.
constexpr std::array<signed char, kOpLast - kOpFirst + 1> kArity = [] {
  std::array<signed char, kOpLast - kOpFirst + 1> a{};
  for (auto& v : a) v = kArityUnsupported;
  auto set = [&a](int code, int n) { a[code - kOpFirst] = static_cast<signed char>(n); };
  set(1000, 0);
  for (int c = 1001; c <= 1013; ++c) set(c, 2);
  for (int c : {1014, 1016, 1017}) set(c, 1);
  for (int c : {1022, 1032, 1033}) set(c, 0);
  for (int c : {1018, 1019, 1020, 1021, 1023, 1024, 1025, 1027, 1028, 1029, 1030, 1035, 1036,
                1037, 1038, 1039, 1053, 1064, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1088,
                1089, 1161, 1162, 1166})
    set(c, 1);
  for (int c : {1026, 1031, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1067, 1084,
                1105, 1106, 1110, 1111, 1117, 1118, 1128, 1129, 1136, 1142, 1143, 1146, 1150,
                1156, 1157, 1163, 1164, 1165, 1171, 1172, 1173})
    set(c, 2);
  for (int c : {1034, 1049, 1050, 1051, 1065, 1068, 1100, 1101, 1102, 1103, 1104, 1107, 1108,
                1109, 1112, 1113, 1115, 1116, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126,
                1127, 1131, 1132, 1133, 1134, 1137, 1139, 1140, 1141, 1144, 1145, 1147, 1149,
                1151, 1152, 1153, 1154, 1155, 1159, 1160, 1167})
    set(c, 3);
  for (int c : {1052, 1066, 1114, 1130, 1135, 1148, 1158, 1168, 1169, 1170}) set(c, 4);
  for (int c : {1054, 1057, 1058, 1069, 1138}) set(c, kArityOperand);
  return a;
}();

constexpr int arityOf(int code) {
  return (code < kOpFirst || code > kOpLast) ? kArityUnsupported : kArity[code - kOpFirst];
}

// Whether a code is followed by an operand word: a number's or a column's index, a
// marker's, or the count of arguments a code of many takes.
constexpr bool takesOperand(int op) {
  return op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV || arityOf(op) == kArityOperand;
}

}  // namespace qorda

#endif
