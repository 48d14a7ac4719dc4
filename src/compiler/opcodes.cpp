// The opcode mnemonic table INSTXT and the operand layout of each opcode.
#include "compiler/opcodes.h"

#include <array>
#include <initializer_list>

namespace zolma {
namespace {

// Entry op - kFirstOpcode holds the mnemonic of opcode op (-66..304). Opcode 304,
// which the compiler emits for "@SPMAX(", lists as SPMAX.
constexpr std::array<std::string_view, kLastOpcode - kFirstOpcode + 1> INSTXT = {
    /*  -66 */ "SPDSTSMST", "BLOCKROW", "SPDSTBTBN", "STOPGEN", "BEGINGEN", "PRIORITY", "SPDISTTABLE", "BEGSUBSCR", "ENDSUBSCR", "SPDSTWILCOX",
    /*  -56 */ "SPDSTWEIBUL", "SPDSTSTBLPAR", "SPDSTPARETO", "SPDSTLOGIST", "SPDSTLOGNORM", "SPDSTLAPLACE", "SPDSTGUMBEL", "SPDSTGAMMA", "SPDSTCAUCHY", "SPDSTBETA",
    /*  -46 */ "SPDSTLOGR", "SPDSTNEGBINO", "SPDSTSTUDT", "SPDSTHYPRGEO", "SPDSTGEOM", "SPDSTFDIST", "SPDSTEXPO", "SPDSTCHIS", "SPDSTPOIS", "SPDSTBINO",
    /*  -36 */ "SPDSTTRIA", "SPDSTUNIF", "SPCORRLPEAR", "SPCORRLKEND", "SPCORRLPEAR", "SPSTGROW", "SPSMPSIZ", "SPDSTNRM", "SPTBLINST", "SPTBLOUTC",
    /*  -26 */ "SPTBLRNDV", "SPTBLSHAPE", "SPSTGRND", "SPSTGVAR", "CARD", "SOS3", "SOS2", "SOS1", "SEMIC", "NOP",
    /*  -16 */ "LINEMARK", "NOP )", "SUBND", "SLBND", "WARN", "BIN", "FREE", "IMPORT", "BND", "ROWNAME",
    /*   -6 */ "GIN", "BEGCND", "ENDCND", "BEGFOR", "ENDFOR", "BEGROW", "ENDROW", "PUSHN", "PUSHV", "PUSHS",
    /*    4 */ "PUSHX", "PUSHZ", "SETUP", "GETNEXT", "GOTO", "IFGOTO", "POPSET", "PUSH INF", "PUSH ATX", "PUSH STR",
    /*   14 */ "WRITEFOR", "PUSHSETN", "PUSHSR", "SOLVE", "X", "X", "X", "NEGATE", "NOT", "X",
    /*   24 */ "X", "X", "X", "X", "X", "X", "X", "ADD", "SUB", "MUL",
    /*   34 */ "DIV", "POW", "CMPEQ", "CMPNE", "CMPLE", "CMPGE", "CMPLT", "CMPGT", "AND", "OR",
    /*   44 */ "MAX", "MIN", "X", "X", "X", "X", "X", "ABS", "SIN", "COS",
    /*   54 */ "TAN", "LOG", "EXP", "FPA", "FPL", "PSN", "PSL", "PBN", "PEL", "PEB",
    /*   64 */ "PPS", "PPL", "PFS", "PTD", "PCX", "PFD", "LGM", "SIGN", "FLOOR", "PHG",
    /*   74 */ "WRAP", "SMAX", "SMIN", "RAND", "USER", "IN", "IF", "SQRT", "POW", "SQR",
    /*   84 */ "MOD", "DUAL", "STATUS", "RANGEU", "RANGED", "FORMAT", "STRLEN", "NEWLINE", "ITERS", "NAME",
    /*   94 */ "WRITE", "INDEX", "NONZ", "TYPE", "CLASS", "IFC", "SET", "STOP", "OKBOX", "PAUSE",
    /*  104 */ "DIVERT", "RELEASE", "APISET", "NORMSINV", "LOG10", "PI", "ATAN2", "ATAN", "ASIN", "ACOS",
    /*  114 */ "NORMSDENS", "NORMINV", "TRIAINV", "EXPOINV", "UNIFINV", "MULTINV", "SINH", "COSH", "TANH", "ASINH",
    /*  124 */ "ACOSH", "ATANH", "LOGB", "TIME", "OBJBND", "SOLU", "SPLDSCEN", "SPNMSCEN", "SPPRSCEN", "?",
    /*  134 */ "?", "?", "?", "?", "?", "?", "PROCPTR", "OLE", "ODBC", "TEXT",
    /*  144 */ "?", "?", "?", "?", "?", "?", "DEBUG", "PICTURE", "SMPI", "GEN",
    /*  154 */ "RANK", "PSHATREF", "PSHSTREF", "?", "?", "POINTER", "ROWVEC", "SIZE", "DUPETOS", "GENXDE",
    /*  164 */ "GENDUAL", "SMPS", "GENSCEN", "PUSHSUBM", "STATS", "CHART", "PUSHDEFARG", "PBETAPDF", "PCACYPDF", "PCHISPDF",
    /*  174 */ "PEXPOPDF", "PFDSTPDF", "PGAMMPDF", "PGMBLPDF", "PLAPLPDF", "PLGSTPDF", "PLOGNPDF", "PNORMPDF", "PPRTOPDF", "PSTUTPDF",
    /*  184 */ "PTRIAPDF", "PUNIFPDF", "PWEIBPDF", "PBINOPDF", "PGEOMPDF", "PHYPGPDF", "PLOGRPDF", "PNEGBPDF", "PPOISPDF", "PBETAINV",
    /*  194 */ "PCACYINV", "PCHISINV", "PEXPOINV", "PFDSTINV", "PGAMMINV", "PGMBLINV", "PLAPLINV", "PLGSTINV", "PLOGNINV", "PNORMINV",
    /*  204 */ "PPRTOINV", "PSTUTINV", "PTRIAINV", "PUNIFINV", "PWEIBINV", "PBINOINV", "PGEOMINV", "PHYPGINV", "PLOGRINV", "PNEGBINV",
    /*  214 */ "PPOISINV", "PBETACDF", "PCACYCDF", "PCHISCDF", "PEXPOCDF", "PFDSTCDF", "PGAMMCDF", "PGMBLCDF", "PLAPLCDF", "PLGSTCDF",
    /*  224 */ "PLOGNCDF", "PNORMCDF", "PPRTOCDF", "PSTUTCDF", "PTRIACDF", "PUNIFCDF", "PWEIBCDF", "PBINOCDF", "PGEOMCDF", "PHYPGCDF",
    /*  234 */ "PLOGRCDF", "PNEGBCDF", "PPOISCDF", "PBTBNPDF", "PBTBNINV", "PBTBNCDF", "PSMSTPDF", "PSMSTINV", "PSMSTCDF", "SPDSTBTBN",
    /*  244 */ "?", "?", "?", "?", "?", "?", "CONVEXROW", "QCONVEXROW", "CONCAVEROW", "SPCHANCE",
    /*  254 */ "EXECPROC", "INSERT", "CHARTBAR", "CHARTBUBBLE", "CHARTCONTOUR", "CHARTCURVE", "CHARTHIST", "CHARTLINE", "CHARTNETARC", "CHARTNETNODE",
    /*  264 */ "CHARTPIE", "CHARTRADAR", "CHARTSCATTER", "CHARTSURFACE", "CHARTPCURVE", "CHARTPCONTOU", "CHARTPSURFAC", "?", "?", "?",
    /*  274 */ "?", "?", "?", "?", "?", "?", "YMD2STM", "STM2YR", "STM2MON", "STM2DAY",
    /*  284 */ "STM2HR", "STM2MIN", "STM2SEC", "STM2DWK", "STMNOW", "?", "?", "?", "?", "?",
    /*  294 */ "?", "INTEGRAL", "INT", "ROUND", "ROUNDUP", "ROUNDDOWN", "?", "SPMEAN", "SPSTDDEV", "SPMODE",
    /*  304 */ "SPMAX",
};

// Linear search, fit for the short scattered lists in operandLayout, whose opcode numbers form no
// single range. An empty list matches nothing.
constexpr bool isOneOf(int op, std::initializer_list<int> ops) {
  for (int o : ops) {
    if (o == op) return true;
  }
  return false;
}

// Both ends belong to the range: -66 and 304 pass, -67 and 305 fail. opcodeMnemonic needs this
// test before it indexes INSTXT, which has 371 entries.
constexpr bool inRange(int op) { return op >= kFirstOpcode && op <= kLastOpcode; }

}  // namespace

std::string_view opcodeMnemonic(int op) {
  // The table starts at opcode -66, so the index is op + 66: ENDROW (0) is entry 66 and PUSHN (1)
  // entry 67. An entry added or dropped in the middle of the table would shift the mnemonics after
  // it. The view points at a string literal, so callers may keep it.
  return inRange(op) ? INSTXT[static_cast<std::size_t>(op - kFirstOpcode)] : std::string_view{};
}

// 243 has a mnemonic but no listing; every "?" entry has none either.
bool opcodeListable(int op) { return inRange(op) && op != 243 && opcodeMnemonic(op) != "?"; }

// Tells a reader of a CodeStream how far the next opcode lies, so a wrong layout makes it take
// operand words for opcodes from there on. The first match returns. The opcode range is not
// checked here.
OperandLayout operandLayout(int op) {
  if (op == kOpPushN) return OperandLayout::kDouble;
  // PUSHS takes as many words as PUSHN, yet has a layout of its own because its two words are
  // separate integers and not the halves of a double.
  if (op == kOpPushS) return OperandLayout::kPair;
  // The text fills whole words: 5 characters take the length word and ceil(5/4) = 2 text words, 3
  // operand words together.
  if (op == kOpPushStr) return OperandLayout::kText;
  // SOLVE, DEBUG, PICTURE, GEN, RANK, GENXDE, GENDUAL and STATS. The count word is there even for
  // an empty list: n = 3 means 4 operand words, n = 0 means 1.
  if (isOneOf(op, {17, 150, 151, 153, 154, 163, 164, 168})) return OperandLayout::kCountList;
  // OLE, ODBC, TEXT and POINTER. Their length depends on the counts in the operands themselves, so
  // it has to be worked out from those words.
  if (isOneOf(op, {141, 142, 143, 159})) return OperandLayout::kLink;
  if (isOneOf(op, {-60, -16, -15, -7, 0, 2, 4, 5, 6, 7, 8, 9, 12, 14, 15, 16, 75, 76, 78, 79,
                   94, 95, 100, 101, 102, 103, 104, 106, 119, 129, 140, 152, 155, 156, 160, 161,
                   165, 166, 167, 169, 253, 254, 255}) ||
      (op >= 256 && op <= 270)) {
    // GETNEXT, GOTO and IFGOTO are in this group, and their one word is a distance from the
    // operand itself: a GOTO operand 5 at position 20 leads to position 25. The chart opcodes
    // CHARTBAR to CHARTPSURFAC lie together as 256..270 and are tested as a range.
    return OperandLayout::kInteger;
  }
  // Operators such as ADD, markers such as BEGROW, and POPSET end here, as does a number outside
  // the opcode range. A new opcode that carries operands must be entered in one of the tests
  // above, or its operands would be read as instructions.
  return OperandLayout::kNone;
}

}  // namespace zolma
