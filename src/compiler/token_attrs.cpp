// The token attribute table. Each row covers a run of consecutive tokens (first
// and last by text) whose opcodes run from first to last opcode and which share
// the argument count and the two flags; the rows are expanded into the four
// per-token arrays at compile time.
#include "compiler/token_attrs.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "compiler/token_table.h"

namespace zolma {
namespace {

// Argument count of the tokens below 44, which are no functions.
constexpr std::int32_t kNoArgs = 0;

// Both ends of a run are inclusive, and a single token names itself twice. A new row is needed
// wherever the opcode stops rising by one or another attribute changes. "@SYSTEM(" stands alone
// for this reason: its opcode 255 falls between 91 of "@NEWLINE(" and 92 of "@ITERS(".
struct AttrRow {
  // Must equal the entries of kTokenTexts character for character, a trailing blank included:
  // "DATA:" and "DATA " are tokens 274 and 275.
  std::string_view first, last;
  // Negative opcodes such as -6 of "@GIN(" are real ones; only kNoOpcode stands for none, and then
  // lastOpcode is not read. Several tokens may share an opcode ("@GEN(", "@GENDUAL(" and
  // "@GENXDET(" all have 153), so an opcode cannot be mapped back to one token.
  std::int32_t firstOpcode, lastOpcode;
  // An args value of -1 is kVariableArgs. The model value of a token below 44 is dropped by
  // build(), so the zeros in those rows do not forbid the token in the model part; tokenModelOk
  // answers 1 for them.
  std::int32_t args, model, threadSafe;
};

// Tokens 274..293 (section words, "?", "..", "!4", "!5", ");") have no opcode;
// their argument count and model flag are never consulted.
constexpr AttrRow kRows[] = {
    {"!1", "!1", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"!2", "!2", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"!3", "!3", kNoOpcode, kNoOpcode, kNoArgs, 0, 0},
    {"#NOT#", "#NOT#", 22, 22, kNoArgs, 0, 1},
    {"+", "+", 31, 31, kNoArgs, 0, 1},
    {"-", "-", 32, 32, kNoArgs, 0, 1},
    {"*", "*", 33, 33, kNoArgs, 0, 1},
    {"/", "/", 34, 34, kNoArgs, 0, 1},
    {"^", "^", 35, 35, kNoArgs, 0, 1},
    {"#EQ#", "#EQ#", 36, 36, kNoArgs, 0, 1},
    {"#NE#", "#NE#", 37, 37, kNoArgs, 0, 1},
    {"#LE#", "#LE#", 38, 38, kNoArgs, 0, 1},
    {"#GE#", "#GE#", 39, 39, kNoArgs, 0, 1},
    {"#LT#", "#LT#", 40, 40, kNoArgs, 0, 1},
    {"#GT#", "#GT#", 41, 41, kNoArgs, 0, 1},
    {"#AND#", "#AND#", 42, 42, kNoArgs, 0, 1},
    {"#OR#", "#OR#", 43, 43, kNoArgs, 0, 1},
    {"MAX=", "MAX=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"MIN=", "MIN=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"END", "END", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {";", ";", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"<=", "<=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"<C=", "<C=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"<", "<", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"=", "=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"=C=", "=C=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {">=", ">=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {">C=", ">C=", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {">", ">", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {")", ")", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {",", ",", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {":", ":", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"|", "|", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"&", "&", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"[", "[", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"]", "]", 161, 161, kNoArgs, 0, 1},
    {"@SIZE(", "@SIZE(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@FOR(", "@FOR(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@SUM(", "@SUM(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@MAX(", "@MAX(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@MIN(", "@MIN(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@PROD(", "@PROD(", kNoOpcode, kNoOpcode, kNoArgs, 0, 1},
    {"@WRITEFOR(", "@WRITEFOR(", kNoOpcode, kNoOpcode, kNoArgs, 0, 0},
    {"(", "(", kNoOpcode, kNoOpcode, 1, 1, 1},
    {"@ABS(", "@EXP(", 51, 56, 1, 1, 1},
    {"@FPA(", "@FPL(", 57, 58, 2, 1, 1},
    {"@PSN(", "@PSL(", 59, 60, 1, 1, 1},
    {"@PBN(", "@PBN(", 61, 61, 3, 1, 1},
    {"@PEL(", "@PPL(", 62, 65, 2, 1, 1},
    {"@PFS(", "@PFS(", 66, 66, 3, 1, 1},
    {"@PTD(", "@PCX(", 67, 68, 2, 1, 1},
    {"@PFD(", "@PFD(", 69, 69, 3, 1, 1},
    {"@LGM(", "@FLOOR(", 70, 72, 1, 1, 1},
    {"@PHG(", "@PHG(", 73, 73, 4, 1, 1},
    {"@WRAP(", "@WRAP(", 74, 74, 2, 1, 1},
    {"@SMAX(", "@SMIN(", 75, 76, -1, 1, 1},
    {"@RAND(", "@RAND(", 77, 77, 1, 1, 1},
    {"@USER(", "@USER(", 78, 78, -1, 1, 1},
    {"@IN(", "@IN(", 79, 79, 2, 1, 1},
    {"@IF(", "@IF(", 80, 80, 3, 1, 1},
    {"@SQRT(", "@SQRT(", 81, 81, 1, 1, 1},
    {"@POW(", "@POW(", 82, 82, 2, 1, 1},
    {"@SQR(", "@SQR(", 83, 83, 1, 1, 1},
    {"@MOD(", "@MOD(", 84, 84, 2, 1, 1},
    {"@DUAL(", "@DUAL(", 85, 85, 1, 0, 0},
    {"@STATUS(", "@STATUS(", 86, 86, 0, 0, 0},
    {"@RANGEU(", "@RANGED(", 87, 88, 1, 0, 0},
    {"@FORMAT(", "@FORMAT(", 89, 89, 2, 0, 0},
    {"@STRLEN(", "@NEWLINE(", 90, 91, 1, 0, 0},
    {"@SYSTEM(", "@SYSTEM(", 255, 255, 1, 0, 0},
    {"@ITERS(", "@ITERS(", 92, 92, 0, 0, 0},
    {"@NAME(", "@NAME(", 93, 93, 1, 0, 0},
    {"@WRITE(", "@WRITE(", 94, 94, -1, 0, 0},
    {"@RIM(", "@IFC(", 95, 99, 1, 0, 0},
    {"@SET(", "@DIVERT(", 100, 104, -1, 0, 0},
    {"@RELEASE(", "@RELEASE(", 105, 105, 1, 0, 0},
    {"@APISET(", "@APISET(", 106, 106, -1, 0, 0},
    {"@NORMSINV(", "@LOG10(", 107, 108, 1, 1, 1},
    {"@PI(", "@PI(", 109, 109, 0, 1, 1},
    {"@ATAN2(", "@ATAN2(", 110, 110, 2, 1, 1},
    {"@ATAN(", "@NORMSDENS(", 111, 114, 1, 1, 1},
    {"@NORMINV(", "@NORMINV(", 115, 115, 3, 1, 1},
    {"@TRIAINV(", "@TRIAINV(", 116, 116, 4, 1, 1},
    {"@EXPOINV(", "@EXPOINV(", 117, 117, 2, 1, 1},
    {"@UNIFINV(", "@UNIFINV(", 118, 118, 3, 1, 1},
    {"@MULTINV(", "@MULTINV(", 119, 119, -1, 1, 1},
    {"@SINH(", "@ATANH(", 120, 125, 1, 1, 1},
    {"@LOGB(", "@LOGB(", 126, 126, 2, 1, 1},
    {"@YMD2STM(", "@YMD2STM(", 280, 280, 6, 1, 1},
    {"@STM2YR(", "@STM2DWK(", 281, 287, 1, 1, 1},
    {"@STMNOW(", "@STMNOW(", 288, 288, 0, 1, 1},
    {"@PBETAPDF(", "@PCACYPDF(", 171, 172, 3, 1, 1},
    {"@PCHISPDF(", "@PEXPOPDF(", 173, 174, 2, 1, 1},
    {"@PFDSTPDF(", "@PPRTOPDF(", 175, 182, 3, 1, 1},
    {"@PSTUTPDF(", "@PSTUTPDF(", 183, 183, 2, 1, 1},
    {"@PTRIAPDF(", "@PTRIAPDF(", 184, 184, 4, 1, 1},
    {"@PUNIFPDF(", "@PBINOPDF(", 185, 187, 3, 1, 1},
    {"@PGEOMPDF(", "@PGEOMPDF(", 188, 188, 2, 1, 1},
    {"@PHYPGPDF(", "@PHYPGPDF(", 189, 189, 4, 1, 1},
    {"@PLOGRPDF(", "@PLOGRPDF(", 190, 190, 2, 1, 1},
    {"@PNEGBPDF(", "@PNEGBPDF(", 191, 191, 3, 1, 1},
    {"@PPOISPDF(", "@PPOISPDF(", 192, 192, 2, 1, 1},
    {"@PBTBNPDF(", "@PBTBNPDF(", 237, 237, 4, 1, 1},
    {"@PSMSTPDF(", "@PSMSTPDF(", 240, 240, 2, 1, 1},
    {"@PBETAINV(", "@PCACYINV(", 193, 194, 3, 1, 1},
    {"@PCHISINV(", "@PEXPOINV(", 195, 196, 2, 1, 1},
    {"@PFDSTINV(", "@PPRTOINV(", 197, 204, 3, 1, 1},
    {"@PSTUTINV(", "@PSTUTINV(", 205, 205, 2, 1, 1},
    {"@PTRIAINV(", "@PTRIAINV(", 206, 206, 4, 1, 1},
    {"@PUNIFINV(", "@PBINOINV(", 207, 209, 3, 1, 1},
    {"@PGEOMINV(", "@PGEOMINV(", 210, 210, 2, 1, 1},
    {"@PHYPGINV(", "@PHYPGINV(", 211, 211, 4, 1, 1},
    {"@PLOGRINV(", "@PLOGRINV(", 212, 212, 2, 1, 1},
    {"@PNEGBINV(", "@PNEGBINV(", 213, 213, 3, 1, 1},
    {"@PPOISINV(", "@PPOISINV(", 214, 214, 2, 1, 1},
    {"@PBTBNINV(", "@PBTBNINV(", 238, 238, 4, 1, 1},
    {"@PSMSTINV(", "@PSMSTINV(", 241, 241, 2, 1, 1},
    {"@PBETACDF(", "@PCACYCDF(", 215, 216, 3, 1, 1},
    {"@PCHISCDF(", "@PEXPOCDF(", 217, 218, 2, 1, 1},
    {"@PFDSTCDF(", "@PPRTOCDF(", 219, 226, 3, 1, 1},
    {"@PSTUTCDF(", "@PSTUTCDF(", 227, 227, 2, 1, 1},
    {"@PTRIACDF(", "@PTRIACDF(", 228, 228, 4, 1, 1},
    {"@PUNIFCDF(", "@PBINOCDF(", 229, 231, 3, 1, 1},
    {"@PGEOMCDF(", "@PGEOMCDF(", 232, 232, 2, 1, 1},
    {"@PHYPGCDF(", "@PHYPGCDF(", 233, 233, 4, 1, 1},
    {"@PLOGRCDF(", "@PLOGRCDF(", 234, 234, 2, 1, 1},
    {"@PNEGBCDF(", "@PNEGBCDF(", 235, 235, 3, 1, 1},
    {"@PPOISCDF(", "@PPOISCDF(", 236, 236, 2, 1, 1},
    {"@PBTBNCDF(", "@PBTBNCDF(", 239, 239, 4, 1, 1},
    {"@PSMSTCDF(", "@PSMSTCDF(", 242, 242, 2, 1, 1},
    {"@INT(", "@INT(", 296, 296, 1, 1, 1},
    {"@ROUND(", "@ROUNDDOWN(", 297, 299, 2, 1, 1},
    {"@TIME(", "@OBJBND(", 127, 128, 0, 0, 0},
    {"@SOLU(", "@SOLU(", 129, 129, -1, 0, 0},
    {"@SPLOADSCENE(", "@SPLOADSCENE(", 130, 130, 1, 0, 0},
    {"@SPNUMSCENE(", "@SPNUMSCENE(", 131, 131, 0, 0, 0},
    {"@SPPRBSCENE(", "@SPPRBSCENE(", 132, 132, 1, 0, 0},
    {"@GIN(", "@GIN(", -6, -6, 1, 1, 1},
    {"@BND(", "@BND(", -8, -8, 3, 1, 1},
    {"@BIN(", "@BIN(", -11, -11, 1, 1, 1},
    {"@PRIORITY(", "@PRIORITY(", -61, -61, 2, 1, 0},
    {"@FREE(", "@FREE(", -17, -17, 1, 1, 1},
    {"@SEMIC(", "@SEMIC(", -18, -18, 3, 1, 0},
    {"@SOS1(", "@SOS1(", -19, -19, 2, 1, 0},
    {"@SOS2(", "@SOS2(", -20, -20, 2, 1, 0},
    {"@SOS3(", "@SOS3(", -21, -21, 2, 1, 0},
    {"@CARD(", "@CARD(", -22, -22, 2, 1, 0},
    {"@SPSTGVAR(", "@SPSTGVAR(", -23, -23, 2, 1, 0},
    {"@SPSTGRNDV(", "@SPSTGRNDV(", -24, -24, 2, 1, 0},
    {"@SPTABLESHAPE(", "@SPTABLESHAPE(", -25, -25, 3, 1, 0},
    {"@SPTABLERNDV(", "@SPTABLERNDV(", -26, -26, -1, 1, 0},
    {"@SPTABLEOUTC(", "@SPTABLEOUTC(", -27, -27, -1, 1, 0},
    {"@SPTABLEINST(", "@SPTABLEINST(", -28, -28, 2, 1, 0},
    {"@SPDISTNORM(", "@SPDISTNORM(", -29, -29, 3, 1, 0},
    {"@SPSAMPSIZE(", "@SPSAMPSIZE(", -30, -30, 2, 1, 0},
    {"@SPSTGROW(", "@SPSTGROW(", -31, -31, 2, 1, 1},
    {"@SPCORRPEARSON(", "@SPCORRPEARSON(", -32, -32, 3, 1, 0},
    {"@SPCORRKENDALL(", "@SPCORRKENDALL(", -33, -33, 3, 1, 0},
    {"@SPCORRSPEARMAN(", "@SPCORRSPEARMAN(", -34, -34, 3, 1, 0},
    {"@SPDISTUNIF(", "@SPDISTUNIF(", -35, -35, 3, 1, 0},
    {"@SPDISTTRIA(", "@SPDISTTRIA(", -36, -36, 4, 1, 0},
    {"@SPDISTBINO(", "@SPDISTBINO(", -37, -37, 3, 1, 0},
    {"@SPDISTPOIS(", "@SPDISTPOIS(", -38, -38, 2, 1, 0},
    {"@SPDISTCHIS(", "@SPDISTCHIS(", -39, -39, 2, 1, 0},
    {"@SPDISTEXPO(", "@SPDISTEXPO(", -40, -40, 2, 1, 0},
    {"@SPDISTFDST(", "@SPDISTFDST(", -41, -41, 3, 1, 0},
    {"@SPDISTGEOM(", "@SPDISTGEOM(", -42, -42, 2, 1, 0},
    {"@SPDISTHYPG(", "@SPDISTHYPG(", -43, -43, 4, 1, 0},
    {"@SPDISTSTUT(", "@SPDISTSTUT(", -44, -44, 2, 1, 0},
    {"@SPDISTNEGB(", "@SPDISTNEGB(", -45, -45, 3, 1, 0},
    {"@SPDISTLOGR(", "@SPDISTLOGR(", -46, -46, 2, 1, 0},
    {"@SPDISTBETA(", "@SPDISTBETA(", -47, -47, 3, 1, 0},
    {"@SPDISTCACY(", "@SPDISTCACY(", -48, -48, 3, 1, 0},
    {"@SPDISTGAMM(", "@SPDISTGAMM(", -49, -49, 3, 1, 0},
    {"@SPDISTGMBL(", "@SPDISTGMBL(", -50, -50, 3, 1, 0},
    {"@SPDISTLAPL(", "@SPDISTLAPL(", -51, -51, 3, 1, 0},
    {"@SPDISTLOGN(", "@SPDISTLOGN(", -52, -52, 3, 1, 0},
    {"@SPDISTLGST(", "@SPDISTLGST(", -53, -53, 3, 1, 0},
    {"@SPDISTPRTO(", "@SPDISTPRTO(", -54, -54, 3, 1, 0},
    {"@SPDISTSTPA(", "@SPDISTSTPA(", -55, -55, 2, 1, 0},
    {"@SPDISTWEIB(", "@SPDISTWEIB(", -56, -56, 3, 1, 0},
    {"@SPDISTWLCX(", "@SPDISTWLCX(", -57, -57, 2, 1, 0},
    {"@SPDISTTABLE(", "@SPDISTTABLE(", -60, -60, -1, 1, 0},
    {"@SPDISTBTBN(", "@SPDISTBTBN(", -64, -64, 4, 1, 0},
    {"@SPDISTSMST(", "@SPDISTSMST(", -66, -66, 2, 1, 0},
    {"@SPMEAN(", "@SPMAX(", 301, 304, 1, 0, 0},
    {"@WARN(", "@WARN(", -12, -12, 2, 1, 0},
    {"@IMPORT(", "@WKX(", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"@OLE(", "@TEXT(", 141, 143, -1, 0, 0},
    {"@TABLE(", "@TABLE(", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"@INDEX(", "@INDEX(", 95, 95, -1, 1, 0},
    {"@QRAND(", "@QRAND(", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"DATA:", "DATA ", kNoOpcode, kNoOpcode, -1, 1, 0},
    {"ENDDATA", "?", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"SETS:", "SETS ", kNoOpcode, kNoOpcode, -1, 1, 0},
    {"ENDSETS", "ENDSETS", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"1..", "INIT ", kNoOpcode, kNoOpcode, -1, 1, 0},
    {"ENDINIT", "ENDINIT", kNoOpcode, kNoOpcode, -1, 0, 0},
    {"TITLE", "TITLE", kNoOpcode, kNoOpcode, -1, 1, 0},
    {"@POINTER(", "@POINTER(", 159, 159, -1, 0, 0},
    {"!4", "!4", kNoOpcode, kNoOpcode, -1, 1, 0},
    {"..", "..", kNoOpcode, kNoOpcode, -1, 0, 1},
    {"!5", "CALC ", kNoOpcode, kNoOpcode, -1, 1, 1},
    {"ENDCALC", "ENDCALC", kNoOpcode, kNoOpcode, -1, 0, 1},
    {");", ");", kNoOpcode, kNoOpcode, -1, 1, 1},
    {"@SOLVE(", "@SOLVE(", 17, 17, -1, 0, 1},
    {"@DEBUG(", "@DEBUG(", 150, 150, -1, 0, 1},
    {"@GEN(", "@GEN(", 153, 153, -1, 0, 1},
    {"@PIC(", "@SMPI(", 151, 152, -1, 0, 1},
    {"@ELSE", "@ELSE", kNoOpcode, kNoOpcode, -1, 0, 1},
    {"SUBMODEL", "ENDSUBMODEL", kNoOpcode, kNoOpcode, -1, 1, 1},
    {"@WHILE(", "@BREAK", kNoOpcode, kNoOpcode, -1, 0, 1},
    {"MODEL", "MODEL", kNoOpcode, kNoOpcode, -1, 1, 1},
    {"@RANK(", "@RANK(", 154, 154, -1, 0, 1},
    {"@GENDUAL(", "@GENDUAL(", 153, 153, -1, 0, 1},
    {"@GENXDET(", "@GENXDET(", 153, 153, -1, 0, 1},
    {"@SMPS(", "@SMPS(", 152, 152, -1, 0, 1},
    {"@GENSCENE(", "@GENSCENE(", kNoOpcode, kNoOpcode, -1, 0, 1},
    {"@STATS(", "@CHART(", 168, 169, -1, 0, 1},
    {"@SPCHANCE(", "@SPCHANCE(", 253, 253, -1, 1, 0},
    {"@BREAK(", "@BREAK(", 254, 254, 0, 0, 1},
    {"PROCEDURE", "ENDPROCEDURE", kNoOpcode, kNoOpcode, -1, 1, 1},
    {"@INSERT(", "@INSERT(", 255, 255, -1, 0, 1},
    {"@BLOCKROW(", "@BLOCKROW(", -65, -65, 2, 1, 1},
    {"@CHARTBAR(", "@CHARTPSURFACE(", 256, 270, -1, 0, 0},
    {"@INTEGRAL(", "@INTEGRAL(", 295, 295, 5, 0, 0},
    {"@POSD(", "@POSD(", 300, 300, 1, 1, 0},
};

// The expanded form of kRows that the accessors below read. The empty initializers zero
// everything, so entry 0 of the three full-length arrays, which no row fills, stays 0.
struct Attrs {
  // One entry more than there are tokens, 335 in all, so that a token number is the index without
  // a shift.
  std::array<std::int32_t, kTokenCount + 1> opcode{}, args{}, threadSafe{};
  // Starts at token 44: 334 - 43 = 291 entries, with token 44 at index 0 and token 334 at index
  // 290.
  std::array<std::int32_t, kTokenCount - 43> model{};
};

// Runs while the program is built, because kAttrs is constexpr. A throw reached during constant
// evaluation is a compile error, so a table that breaks one of the rules below stops the build and
// is never seen at run time.
constexpr Attrs build() {
  Attrs a;
  // The token number at which the coming row has to start; 1 at first because token 0 is unused.
  int next = 1;
  // A token added to kTokenTexts between two rows, or inside a run with opcodes, is caught by the
  // checks here. One added inside a run without opcodes, say between "SUBMODEL" and "ENDSUBMODEL",
  // passes them and silently takes that row's attributes, so such runs need a look whenever the
  // token list changes.
  for (const AttrRow& r : kRows) {
    // tokenNumber and not literalToken: the latter is consteval and would need a constant
    // argument, which r.first is not inside this loop. An unknown text therefore comes back as 0
    // and has to be caught by the next check.
    const int first = tokenNumber(r.first);
    const int last = tokenNumber(r.last);
    // The first test finds gaps, overlaps, rows out of order and an unknown first text (0 is never
    // equal to next). The second finds a reversed run and an unknown last text. After the row
    // "@ABS(" to "@EXP(", tokens 45 to 50, next is 51, so the following row has to begin with
    // "@FPA(".
    if (first != next || last < first) throw std::logic_error("rows must cover the tokens in order");
    // Compares the distances between the ends, which are one less than the lengths: "@FPA(" to
    // "@FPL(" is 52 - 51 = 1 and its opcodes 58 - 57 = 1. Runs without opcodes are exempt, since
    // they may have any length.
    if (r.firstOpcode != kNoOpcode && r.lastOpcode - r.firstOpcode != last - first) {
      throw std::logic_error("opcode run and token run differ in length");
    }
    for (int t = first; t <= last; ++t) {
      const auto k = static_cast<std::size_t>(t);
      // The opcode rises with the token: "@LOG(" is token 49 in the run from 45 with first opcode
      // 51, so it gets 51 + 4 = 55. kNoOpcode must be repeated unchanged; counted up, the second
      // token of "DATA:" to "DATA " would get -999, which readers would take for an opcode.
      a.opcode[k] = r.firstOpcode == kNoOpcode ? kNoOpcode : r.firstOpcode + (t - first);
      a.args[k] = r.args;
      a.threadSafe[k] = r.threadSafe;
      // Without the guard, t - 44 would be negative for the lower tokens and wrap to a huge index
      // when cast to std::size_t.
      if (t >= 44) a.model[static_cast<std::size_t>(t - 44)] = r.model;
    }
    next = last + 1;
  }
  // The loop only proves that the rows join up, not that they reach the end. The last row,
  // "@POSD(", is token 334 and leaves next at 335; a token appended to the list without a row of
  // its own fails here.
  if (next != kTokenCount + 1) throw std::logic_error("rows must cover every token");
  return a;
}

// Constant data with no initialization at start-up, so other static initializers may already read
// it, and threads can share it without a lock.
constexpr Attrs kAttrs = build();

// Has to be asked before a token number is cast to std::size_t, where a negative one would wrap.
// It also turns away 0, so the unused entry 0 is not handed out by the single-token functions.
bool inRange(int token) { return token >= 1 && token <= kTokenCount; }

}  // namespace

// The span refers to static storage and stays valid for the whole run. Its unused entry 0 holds 0,
// not kNoOpcode, unlike the answer of tokenOpcode(0).
std::span<const std::int32_t> nsym2kode() { return kAttrs.opcode; }
std::span<const std::int32_t> nargs() { return kAttrs.args; }
std::span<const std::int32_t> nparok() { return kAttrs.threadSafe; }
// Counted from 0, token t is at t - 44. The span has no entries for the tokens below 44; callers
// that may meet those should use tokenModelOk, which handles them.
std::span<const std::int32_t> nmodelok() { return kAttrs.model; }

// kNoOpcode answers both for a token without an instruction, such as "@SIZE(", and for a number
// outside the table, so the result does not tell the two apart.
std::int32_t tokenOpcode(int token) {
  return inRange(token) ? kAttrs.opcode[static_cast<std::size_t>(token)] : kNoOpcode;
}
// The result can be negative: kVariableArgs has to be tested for before it is used as a count. A 0
// may mean a function without arguments, such as "@PI(", or a number outside the table.
std::int32_t tokenArgCount(int token) {
  return inRange(token) ? kAttrs.args[static_cast<std::size_t>(token)] : 0;
}
std::int32_t tokenModelOk(int token) {
  // Must come before the test against 44, or 0 and negative numbers would be answered with 1.
  if (!inRange(token)) return 0;
  // "@DUAL(" is token 79 and reads model[35], which is 0.
  return token < 44 ? 1 : kAttrs.model[static_cast<std::size_t>(token - 44)];
}
// A number outside the table gives 0, the same answer as a token that rules out several threads,
// such as "!3".
std::int32_t tokenThreadSafe(int token) {
  return inRange(token) ? kAttrs.threadSafe[static_cast<std::size_t>(token)] : 0;
}

}  // namespace zolma
