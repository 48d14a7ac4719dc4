// The statement compiler's token table: the 334 tokens of the model language, by
// number. The compilers' transition tables, operator priorities and opcode tables
// are indexed by these numbers.
//
// A text that begins with "!" names a token class (the second character selects
// the scanner); every other text is compared with the model text upper-cased. A
// blank at the end of a text stands for white space that must follow in the model.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zolma {

inline constexpr int kTokenCount = 334;
inline constexpr int kTokenTextLength = 2602;  // all texts back to back

// Token numbers that code names directly.
inline constexpr int kTokNumber = 1;       // "!1"
inline constexpr int kTokName = 2;         // "!2"
inline constexpr int kTokText = 3;         // "!3"
inline constexpr int kTokEnd = 20;         // "END", the boundary token of the statement compiler
inline constexpr int kTokSemicolon = 21;   // ";"
inline constexpr int kTokParen = 44;       // "("
inline constexpr int kTokQuotedText = 287; // "!4"
inline constexpr int kTokInteger = 289;    // "!5"

// Entry k (1..334) is the text of token k; entry 0 is unused.
inline constexpr std::array<std::string_view, kTokenCount + 1> kTokenTexts = {
    "",
    /*   1 */ "!1", "!2", "!3", "#NOT#", "+", "-", "*", "/", "^", "#EQ#",
    /*  11 */ "#NE#", "#LE#", "#GE#", "#LT#", "#GT#", "#AND#", "#OR#", "MAX=", "MIN=", "END",
    /*  21 */ ";", "<=", "<C=", "<", "=", "=C=", ">=", ">C=", ">", ")",
    /*  31 */ ",", ":", "|", "&", "[", "]", "@SIZE(", "@FOR(", "@SUM(", "@MAX(",
    /*  41 */ "@MIN(", "@PROD(", "@WRITEFOR(", "(", "@ABS(", "@SIN(", "@COS(", "@TAN(", "@LOG(", "@EXP(",
    /*  51 */ "@FPA(", "@FPL(", "@PSN(", "@PSL(", "@PBN(", "@PEL(", "@PEB(", "@PPS(", "@PPL(", "@PFS(",
    /*  61 */ "@PTD(", "@PCX(", "@PFD(", "@LGM(", "@SIGN(", "@FLOOR(", "@PHG(", "@WRAP(", "@SMAX(", "@SMIN(",
    /*  71 */ "@RAND(", "@USER(", "@IN(", "@IF(", "@SQRT(", "@POW(", "@SQR(", "@MOD(", "@DUAL(", "@STATUS(",
    /*  81 */ "@RANGEU(", "@RANGED(", "@FORMAT(", "@STRLEN(", "@NEWLINE(", "@SYSTEM(", "@ITERS(", "@NAME(", "@WRITE(", "@RIM(",
    /*  91 */ "@NONZ(", "@TYPE(", "@CLASS(", "@IFC(", "@SET(", "@STOP(", "@OKBOX(", "@PAUSE(", "@DIVERT(", "@RELEASE(",
    /* 101 */ "@APISET(", "@NORMSINV(", "@LOG10(", "@PI(", "@ATAN2(", "@ATAN(", "@ASIN(", "@ACOS(", "@NORMSDENS(", "@NORMINV(",
    /* 111 */ "@TRIAINV(", "@EXPOINV(", "@UNIFINV(", "@MULTINV(", "@SINH(", "@COSH(", "@TANH(", "@ASINH(", "@ACOSH(", "@ATANH(",
    /* 121 */ "@LOGB(", "@YMD2STM(", "@STM2YR(", "@STM2MON(", "@STM2DAY(", "@STM2HR(", "@STM2MIN(", "@STM2SEC(", "@STM2DWK(", "@STMNOW(",
    /* 131 */ "@PBETAPDF(", "@PCACYPDF(", "@PCHISPDF(", "@PEXPOPDF(", "@PFDSTPDF(", "@PGAMMPDF(", "@PGMBLPDF(", "@PLAPLPDF(", "@PLGSTPDF(", "@PLOGNPDF(",
    /* 141 */ "@PNORMPDF(", "@PPRTOPDF(", "@PSTUTPDF(", "@PTRIAPDF(", "@PUNIFPDF(", "@PWEIBPDF(", "@PBINOPDF(", "@PGEOMPDF(", "@PHYPGPDF(", "@PLOGRPDF(",
    /* 151 */ "@PNEGBPDF(", "@PPOISPDF(", "@PBTBNPDF(", "@PSMSTPDF(", "@PBETAINV(", "@PCACYINV(", "@PCHISINV(", "@PEXPOINV(", "@PFDSTINV(", "@PGAMMINV(",
    /* 161 */ "@PGMBLINV(", "@PLAPLINV(", "@PLGSTINV(", "@PLOGNINV(", "@PNORMINV(", "@PPRTOINV(", "@PSTUTINV(", "@PTRIAINV(", "@PUNIFINV(", "@PWEIBINV(",
    /* 171 */ "@PBINOINV(", "@PGEOMINV(", "@PHYPGINV(", "@PLOGRINV(", "@PNEGBINV(", "@PPOISINV(", "@PBTBNINV(", "@PSMSTINV(", "@PBETACDF(", "@PCACYCDF(",
    /* 181 */ "@PCHISCDF(", "@PEXPOCDF(", "@PFDSTCDF(", "@PGAMMCDF(", "@PGMBLCDF(", "@PLAPLCDF(", "@PLGSTCDF(", "@PLOGNCDF(", "@PNORMCDF(", "@PPRTOCDF(",
    /* 191 */ "@PSTUTCDF(", "@PTRIACDF(", "@PUNIFCDF(", "@PWEIBCDF(", "@PBINOCDF(", "@PGEOMCDF(", "@PHYPGCDF(", "@PLOGRCDF(", "@PNEGBCDF(", "@PPOISCDF(",
    /* 201 */ "@PBTBNCDF(", "@PSMSTCDF(", "@INT(", "@ROUND(", "@ROUNDUP(", "@ROUNDDOWN(", "@TIME(", "@OBJBND(", "@SOLU(", "@SPLOADSCENE(",
    /* 211 */ "@SPNUMSCENE(", "@SPPRBSCENE(", "@GIN(", "@BND(", "@BIN(", "@PRIORITY(", "@FREE(", "@SEMIC(", "@SOS1(", "@SOS2(",
    /* 221 */ "@SOS3(", "@CARD(", "@SPSTGVAR(", "@SPSTGRNDV(", "@SPTABLESHAPE(", "@SPTABLERNDV(", "@SPTABLEOUTC(", "@SPTABLEINST(", "@SPDISTNORM(", "@SPSAMPSIZE(",
    /* 231 */ "@SPSTGROW(", "@SPCORRPEARSON(", "@SPCORRKENDALL(", "@SPCORRSPEARMAN(", "@SPDISTUNIF(", "@SPDISTTRIA(", "@SPDISTBINO(", "@SPDISTPOIS(", "@SPDISTCHIS(", "@SPDISTEXPO(",
    /* 241 */ "@SPDISTFDST(", "@SPDISTGEOM(", "@SPDISTHYPG(", "@SPDISTSTUT(", "@SPDISTNEGB(", "@SPDISTLOGR(", "@SPDISTBETA(", "@SPDISTCACY(", "@SPDISTGAMM(", "@SPDISTGMBL(",
    /* 251 */ "@SPDISTLAPL(", "@SPDISTLOGN(", "@SPDISTLGST(", "@SPDISTPRTO(", "@SPDISTSTPA(", "@SPDISTWEIB(", "@SPDISTWLCX(", "@SPDISTTABLE(", "@SPDISTBTBN(", "@SPDISTSMST(",
    /* 261 */ "@SPMEAN(", "@SPSTDDEV(", "@SPMIN(", "@SPMAX(", "@WARN(", "@IMPORT(", "@WKX(", "@OLE(", "@ODBC(", "@TEXT(",
    /* 271 */ "@TABLE(", "@INDEX(", "@QRAND(", "DATA:", "DATA ", "ENDDATA", "?", "SETS:", "SETS ", "ENDSETS",
    /* 281 */ "1..", "INIT:", "INIT ", "ENDINIT", "TITLE", "@POINTER(", "!4", "..", "!5", "CALC:",
    /* 291 */ "CALC ", "ENDCALC", ");", "@SOLVE(", "@DEBUG(", "@GEN(", "@PIC(", "@SMPI(", "@ELSE", "SUBMODEL",
    /* 301 */ "ENDSUBMODEL", "@WHILE(", "@BREAK", "MODEL", "@RANK(", "@GENDUAL(", "@GENXDET(", "@SMPS(", "@GENSCENE(", "@STATS(",
    /* 311 */ "@CHART(", "@SPCHANCE(", "@BREAK(", "PROCEDURE", "ENDPROCEDURE", "@INSERT(", "@BLOCKROW(", "@CHARTBAR(", "@CHARTBUBBLE(", "@CHARTCONTOUR(",
    /* 321 */ "@CHARTCURVE(", "@CHARTHISTO(", "@CHARTLINE(", "@CHARTNETARC(", "@CHARTNETNODE(", "@CHARTPIE(", "@CHARTRADAR(", "@CHARTSCATTER(", "@CHARTSURFACE(", "@CHARTPCURVE(",
    /* 331 */ "@CHARTPCONTOUR(", "@CHARTPSURFACE(", "@INTEGRAL(", "@POSD(",
};

// A token table in the form the tokenizer reads: texts back to back and the start
// of each (token k is texts[starts[k-1]-1 .. starts[k]-2]; starts has count+1
// entries). The row-syntax compiler passes a table of its own in this form.
struct TokenTable {
  std::string_view texts;
  std::span<const std::int32_t> starts;
  int count = 0;
  // When given (count entries, token k at k-1): the tokens that are words and
  // match only where no letter, digit or "_" follows their last character.
  std::span<const bool> wholeWords{};
  // When given (count entries, token k at k-1): the character the token's text
  // must start with in the model, NUL when any may (see tokenLead).
  std::span<const char> leads{};
};

// The first character of a literal token's text; NUL for a token class ("!1" ..)
// and for a text that starts with white space, which other characters may begin.
constexpr char tokenLead(std::string_view text) {
  if (text.empty() || text[0] == ' ' || (text.size() >= 2 && text[0] == '!')) return '\0';
  return text[0];
}

// The statement compiler's table of the 334 tokens above.
const TokenTable& statementTokens();
// Text of token k (1..count) of a table; empty outside.
inline std::string_view tokenText(const TokenTable& table, int k) {
  if (k < 1 || k > table.count) return {};
  const std::int32_t from = table.starts[static_cast<std::size_t>(k - 1)];
  const std::int32_t to = table.starts[static_cast<std::size_t>(k)];
  return table.texts.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from));
}
// The number of the first token whose text is `text`, 0 when none.
constexpr int tokenNumber(std::string_view text) {
  for (int k = 1; k <= kTokenCount; ++k) {
    if (kTokenTexts[k] == text) return k;
  }
  return 0;
}
// The number of a token text written in the code: found while the program is
// built (an unknown text does not build), never searched for while it runs.
consteval int literalToken(std::string_view text) {
  const int k = tokenNumber(text);
  if (k == 0) throw std::logic_error("unknown token text");
  return k;
}

}  // namespace zolma
