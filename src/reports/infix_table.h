// The functions of the instruction lists as model text: the name written in
// front of the arguments and the argument count of each code from 1018 to 1173
// (-1: the count is the next instruction word; -2: no model-text form).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zolma {

// Maps an instruction code to its function text by position: infixFunction subtracts the first
// code and indexes a constant table. The infix converter asks here only after its own branches for
// operands, markers and operators have passed a code over, so codes handled there, such as 1056 or
// 1062, are marked as having no function form. It then takes the stated number of pending texts
// and wraps them in the name.
struct InfixFunction {
  // Ends with the opening parenthesis; the converter adds the closing one. It must not be empty
  // unless arguments is -2, because the converter reads its last character.
  std::string_view name;
  // How many pending texts the call consumes, the last argument on top. With 2, the texts " X" and
  // " Y" under @MOD( become " @MOD( X, Y)"; with 0, " @PI()" is pushed as a new text.
  std::int32_t arguments;
};

// Subtracted from a code to get its index, so it must stay the code of the first row below.
inline constexpr std::int32_t kInfixFirstFunction = 1018;
// Fixes the table's length together with the first code: 1173 - 1018 + 1 = 156 rows. Raise it when
// appending rows, since surplus rows do not compile.
inline constexpr std::int32_t kInfixLastFunction = 1173;

// Only a row's position ties it to its code; the trailing numbers are not checked. Code 1031 is
// index 13, @MOD(. Gaps need an explicit -2 row: leaving one out shifts all later codes, and rows
// missing at the end would be filled with an empty name and 0 arguments, which does not read as
// unsupported. Two codes may share a name, as 1049 and 1167 do.
inline constexpr std::array<InfixFunction, kInfixLastFunction - kInfixFirstFunction + 1>
    kInfixFunctions = {{
    {"@ABS(", 1},  // 1018
    {"@SQRT(", 1},  // 1019
    {"@LOG10(", 1},  // 1020
    {"@LOG(", 1},  // 1021
    {"@PI(", 0},  // 1022
    {"@SIN(", 1},  // 1023
    {"@COS(", 1},  // 1024
    {"@TAN(", 1},  // 1025
    {"@ATAN2(", 2},  // 1026
    {"@ATAN(", 1},  // 1027
    {"@ASIN(", 1},  // 1028
    {"@ACOS(", 1},  // 1029
    {"@EXP(", 1},  // 1030
    {"@MOD(", 2},  // 1031
    {"", -2},  // 1032
    {"", -2},  // 1033
    {"@IF(", 3},  // 1034
    {"@PSN(", 1},  // 1035
    {"@PSL(", 1},  // 1036
    {"@LGM(", 1},  // 1037
    {"@SIGN(", 1},  // 1038
    {"@FLOOR(", 1},  // 1039
    {"@FPA(", 2},  // 1040
    {"@FPL(", 2},  // 1041
    {"@PEL(", 2},  // 1042
    {"@PEB(", 2},  // 1043
    {"@PPS(", 2},  // 1044
    {"@PPL(", 2},  // 1045
    {"@PTD(", 2},  // 1046
    {"@PCX(", 2},  // 1047
    {"@WRAP(", 2},  // 1048
    {"@PBN(", 3},  // 1049
    {"@PFS(", 3},  // 1050
    {"@PFD(", 3},  // 1051
    {"@PHG(", 4},  // 1052
    {"@RAND(", 1},  // 1053
    {"@USER(", -1},  // 1054
    {"", -2},  // 1055
    {"", -2},  // 1056
    {"@SMIN(", -1},  // 1057
    {"@SMAX(", -1},  // 1058
    {"", -2},  // 1059
    {"", -2},  // 1060
    {"", -2},  // 1061
    {"", -2},  // 1062
    {"", -2},  // 1063
    {"", -2},  // 1064
    {"@NORMINV(", 3},  // 1065
    {"@TRIAINV(", 4},  // 1066
    {"@EXPOINV(", 2},  // 1067
    {"@UNIFINV(", 3},  // 1068
    {"", -2},  // 1069
    {"", -2},  // 1070
    {"", -2},  // 1071
    {"", -2},  // 1072
    {"", -2},  // 1073
    {"", -2},  // 1074
    {"", -2},  // 1075
    {"", -2},  // 1076
    {"@SQR(", 1},  // 1077
    {"@SINH(", 1},  // 1078
    {"@COSH(", 1},  // 1079
    {"@TANH(", 1},  // 1080
    {"@ASINH(", 1},  // 1081
    {"@ACOSH(", 1},  // 1082
    {"@ATANH(", 1},  // 1083
    {"@LOGB(", 2},  // 1084
    {"", -2},  // 1085
    {"", -2},  // 1086
    {"", -2},  // 1087
    {"@NORMSINV(", 1},  // 1088
    {"@INT(", 1},  // 1089
    {"", -2},  // 1090
    {"", -2},  // 1091
    {"", -2},  // 1092
    {"", -2},  // 1093
    {"", -2},  // 1094
    {"", -2},  // 1095
    {"", -2},  // 1096
    {"", -2},  // 1097
    {"", -2},  // 1098
    {"", -2},  // 1099
    {"@PBETACDF(", 3},  // 1100
    {"@PBETAINV(", 3},  // 1101
    {"@PBINOINV(", 3},  // 1102
    {"@PCACYCDF(", 3},  // 1103
    {"@PCACYINV(", 3},  // 1104
    {"@PCHISINV(", 2},  // 1105
    {"@PEXPOCDF(", 2},  // 1106
    {"@PFDSTINV(", 3},  // 1107
    {"@PGAMMCDF(", 3},  // 1108
    {"@PGAMMINV(", 3},  // 1109
    {"@PGEOMCDF(", 2},  // 1110
    {"@PGEOMINV(", 2},  // 1111
    {"@PGMBLCDF(", 3},  // 1112
    {"@PGMBLINV(", 3},  // 1113
    {"@PHYPGINV(", 4},  // 1114
    {"@PLAPLCDF(", 3},  // 1115
    {"@PLAPLINV(", 3},  // 1116
    {"@PLOGRCDF(", 2},  // 1117
    {"@PLOGRINV(", 2},  // 1118
    {"@PLGSTCDF(", 3},  // 1119
    {"@PLGSTINV(", 3},  // 1120
    {"@PLOGNCDF(", 3},  // 1121
    {"@PLOGNINV(", 3},  // 1122
    {"@PNEGBCDF(", 3},  // 1123
    {"@PNEGBINV(", 3},  // 1124
    {"@PNORMCDF(", 3},  // 1125
    {"@PPRTOCDF(", 3},  // 1126
    {"@PPRTOINV(", 3},  // 1127
    {"@PPOISINV(", 2},  // 1128
    {"@PSTUTINV(", 2},  // 1129
    {"@PTRIACDF(", 4},  // 1130
    {"@PUNIFCDF(", 3},  // 1131
    {"@PWEIBCDF(", 3},  // 1132
    {"@PWEIBINV(", 3},  // 1133
    {"@PNORMINV(", 3},  // 1134
    {"@PTRIAINV(", 4},  // 1135
    {"@PEXPOINV(", 2},  // 1136
    {"@PUNIFINV(", 3},  // 1137
    {"", -2},  // 1138
    {"@PBETAPDF(", 3},  // 1139
    {"@PBINOPDF(", 3},  // 1140
    {"@PCACYPDF(", 3},  // 1141
    {"@PCHISPDF(", 2},  // 1142
    {"@PEXPOPDF(", 2},  // 1143
    {"@PFDSTPDF(", 3},  // 1144
    {"@PGAMMPDF(", 3},  // 1145
    {"@PGEOMPDF(", 2},  // 1146
    {"@PGMBLPDF(", 3},  // 1147
    {"@PHYPGPDF(", 4},  // 1148
    {"@PLAPLPDF(", 3},  // 1149
    {"@PLOGRPDF(", 2},  // 1150
    {"@PLGSTPDF(", 3},  // 1151
    {"@PLOGNPDF(", 3},  // 1152
    {"@PNEGBPDF(", 3},  // 1153
    {"@PNORMPDF(", 3},  // 1154
    {"@PPRTOPDF(", 3},  // 1155
    {"@PPOISPDF(", 2},  // 1156
    {"@PSTUTPDF(", 2},  // 1157
    {"@PTRIAPDF(", 4},  // 1158
    {"@PUNIFPDF(", 3},  // 1159
    {"@PWEIBPDF(", 3},  // 1160
    {"", -2},  // 1161
    {"", -2},  // 1162
    {"@ROUND(", 2},  // 1163
    {"@ROUNDUP(", 2},  // 1164
    {"@ROUNDDOWN(", 2},  // 1165
    {"", -2},  // 1166
    {"@PBN(", 3},  // 1167
    {"@PBTBNCDF(", 4},  // 1168
    {"@PBTBNINV(", 4},  // 1169
    {"@PBTBNPDF(", 4},  // 1170
    {"@PSMSTCDF(", 2},  // 1171
    {"@PSMSTPDF(", 2},  // 1172
    {"@PSMSTINV(", 2},  // 1173
}};

// The entry of a code, or null for a code outside the table.
constexpr const InfixFunction* infixFunction(std::int32_t code) {
  // Both ends belong to the table. The test must come before the subtraction, as 1017 would give
  // -1, which the cast turns into a huge index.
  if (code < kInfixFirstFunction || code > kInfixLastFunction) return nullptr;
  // A code in a gap still yields a non-null entry, so callers must also test arguments for -2. The
  // pointer refers to the constant table and stays valid for the whole run.
  return &kInfixFunctions[static_cast<std::size_t>(code - kInfixFirstFunction)];
}

}  // namespace zolma
