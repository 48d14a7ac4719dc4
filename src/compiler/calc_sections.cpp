// The executable sections and the model's frame: "CALC:" .. "ENDCALC" and
// "PROCEDURE" name ":" .. "ENDPROCEDURE" (one code range per section, which the
// caller runs at once or keeps as the procedure's code), "SUBMODEL" name ":" ..
// "ENDSUBMODEL", "TITLE" text ";" and "END".
#include "compiler/calc_sections.h"

#include <algorithm>
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/support.h"
#include "compiler/token_table.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "core/listing.h"

namespace zolma {
namespace {

// Opens and closes the sections that frame a model, and keeps them from overlapping through
// ctx.inCalc and ctx.submodel. actCalcSection picks the handler from ctx.state; a procedure or
// submodel takes two steps, first the section word and then the name with its colon. CALC sections
// and procedures share openExecutable and closeExecutable, which set the bounds of one code range.
// Handlers return true to go on reading, and false either on an error or, after endStatement,
// because the call is complete.
constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrNoMemory = 41;
constexpr int kErrIfcOpen = 235;
constexpr int kErrNameInUse = 238;
constexpr int kErrSubmodelPlace = 239;
constexpr int kErrNested = 342;

constexpr int kStateStatement = 1;
constexpr int kStateAfterCalc = 100;
constexpr std::int32_t kTokColon = 32;

std::string_view symbolName(const Symbol& sym) {
  return {sym.name.data(), static_cast<std::size_t>(sym.nameLength)};
}

// Reads the next token from `allowed`; its position in the list, or 0 with the
// error set.
int readToken(StatementContext& ctx, std::span<const std::int32_t> allowed, Symbol& sym) {
  getsym_(ctx.ws, ctx.st, statementTokens(), allowed, kTokEnd, sym);
  // The scanner's status is shifted by 35 to give the error number. The comma operator calls fail
  // first and then yields 0, which callers treat as no match.
  if (sym.status > 0) return fail(ctx, sym.status + 35), 0;
  if (sym.match < 1) {
    caretAtToken(ctx, sym);
    return fail(ctx, kErrNotAllowed), 0;
  }
  return sym.match;
}

bool readColon(StatementContext& ctx) {
  static constexpr std::int32_t kColon[] = {kTokColon};
  // A local Symbol keeps ctx.sym intact, because nameSubmodel still uses a view into its name
  // after the colon has been read.
  Symbol sym;
  return readToken(ctx, kColon, sym) == 1;
}

bool isNewName(StatementContext& ctx, std::string_view name) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, name, kind, number);
  return kind == 0;
}

bool addName(StatementContext& ctx, NameStore& s, std::string_view name) {
  int status = 0;
  add_name_hash_(ctx.ws, ctx.st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
  return status == 0 || fail(ctx, kErrNoMemory);
}

// The opening common to CALC sections and procedures.
bool openExecutable(StatementContext& ctx) {
  if (ctx.parens > 0) return fail(ctx, kErrOpenAtEnd);
  // An executable section must start from a clean outer level: no pending operators, no submodel
  // and no other open section.
  if (ctx.opCount > 0 || ctx.submodel != 0 || ctx.inData || ctx.inInit || ctx.inCalc) {
    return fail(ctx, kErrNotAllowed);
  }
  ctx.inCalc = true;
  ctx.executable = 1;
  ctx.state = kStateStatement;
  // The section word opened the call; each statement gets its own BEGROW.
  numins(ctx) = ctx.start;
  // If no statement follows, realEnd stays at the start and dropTrailingMarkers leaves an empty
  // range.
  ctx.realEnd = ctx.start;
  ctx.begun = false;
  return true;
}

// calc := ("CALC:" | "CALC " [name] ":") statements "ENDCALC"
bool openCalc(StatementContext& ctx) {
  if (ctx.inCalc) return fail(ctx, kErrNested);
  ctx.procedure = 0;
  // "CALC:" already includes its colon, while "CALC " is followed by an optional name and a colon
  // that must still be read.
  if (ctx.token == literalToken("CALC ") && !readSectionName(ctx)) return false;
  return openExecutable(ctx);
}

// procedure := "PROCEDURE" name ":" statements "ENDPROCEDURE"
bool openProcedure(StatementContext& ctx) {
  if (ctx.inCalc) return fail(ctx, kErrNested);
  return true;
}

bool nameProcedure(StatementContext& ctx) {
  const std::string_view name = symbolName(ctx.sym);
  if (!isNewName(ctx, name)) return fail(ctx, kErrNameInUse);
  NameStore& s = ctx.st.model.procedureNames;
  if (!addName(ctx, s, name) || !readColon(ctx)) return false;
  // The name was just added at the end of the store, so the count is its number. openCalc stores 0
  // here, which tells a CALC section from a procedure.
  ctx.procedure = s.nameCount;
  return openExecutable(ctx);
}

// Drops the BEGROW and LINEMARK words left after the section's last statement.
void dropTrailingMarkers(StatementContext& ctx) {
  // Example: with start 40, realEnd 52 and 55 words written, the count falls back to 52. The
  // maximum keeps it from dropping below the section's start.
  numins(ctx) = std::max(ctx.realEnd, ctx.start);
}

// "ENDCALC" or "ENDPROCEDURE" ends the section and the call.
bool closeExecutable(StatementContext& ctx) {
  if (!ctx.inCalc) return fail(ctx, kErrNotAllowed);
  if (ctx.ifcCount > 0) return fail(ctx, kErrIfcOpen);
  if (ctx.loopCount > 0 || ctx.parens > 0) return fail(ctx, kErrOpenAtEnd);
  // The words must be trimmed before endStatement, while the section's end is still the end of the
  // code.
  dropTrailingMarkers(ctx);
  ctx.inCalc = false;
  ctx.state = kStateAfterCalc;
  endStatement(ctx);
  return false;
}

// submodel := "SUBMODEL" name ":" statements "ENDSUBMODEL"
bool openSubmodel(StatementContext& ctx) {
  if (ctx.submodel != 0 || ctx.inInit || ctx.inData || ctx.inCalc) {
    return fail(ctx, kErrSubmodelPlace);
  }
  if (ctx.parens > 0) return fail(ctx, kErrOpenAtEnd);
  if (ctx.opCount > 0) return fail(ctx, kErrNotAllowed);
  return true;
}

bool growSubmodelRecords(StatementContext& ctx, std::int32_t r) {
  CompilerState& c = ctx.st.comp;
  // Each submodel has two words, the numbers of its first and last expression. A block that is too
  // small is enlarged to twice the need, at least 16 words: submodel 3 needs 6 and gets 16,
  // submodel 9 needs 18 and gets 36.
  std::int64_t n = 2 * std::int64_t{r};
  const auto& sizes = ctx.st.mem.blockSize;
  const std::int64_t have = c.submodelExpressions >= 1
                                ? sizes[static_cast<std::size_t>(c.submodelExpressions)]
                                : 0;
  if (have >= n) return true;
  n = std::max<std::int64_t>(2 * n, 16);
  int status = 0;
  setblk_(ctx.ws, ctx.st, 2, n, c.submodelExpressions, status);
  return status == 0 || fail(ctx, kErrNoMemory);
}

bool nameSubmodel(StatementContext& ctx) {
  const std::string_view name = symbolName(ctx.sym);
  if (!isNewName(ctx, name)) return fail(ctx, kErrNameInUse);
  if (!readColon(ctx)) return false;
  NameStore& s = ctx.st.model.submodelNames;
  if (!addName(ctx, s, name)) return false;
  CompilerState& c = ctx.st.comp;
  const std::int32_t r = s.nameCount;
  if (!growSubmodelRecords(ctx, r)) return false;
  // The record starts as an empty range, its last expression one below its first: with 7
  // expressions so far it holds 8 and 7. closeSubmodel replaces the second word, giving 8 and 10
  // after three more.
  putIntAt(ctx.ws, ctx.st, c.submodelExpressions, 2 * r - 1, c.numexp + 1);
  putIntAt(ctx.ws, ctx.st, c.submodelExpressions, 2 * r, c.numexp);
  c.submodelCount = r;
  clearSetUse(ctx.ws, ctx.st, r + 1);
  // This is only a flag that a submodel is open; its number is in c.submodelCount, which
  // closeSubmodel uses to find the record.
  ctx.submodel = 1;
  ctx.state = kStateStatement;
  endStatement(ctx);
  return false;
}

bool closeSubmodel(StatementContext& ctx) {
  if (ctx.submodel == 0) return fail(ctx, kErrNotAllowed);
  CompilerState& c = ctx.st.comp;
  putIntAt(ctx.ws, ctx.st, c.submodelExpressions, 2 * c.submodelCount, c.numexp);
  ctx.submodel = 0;
  ctx.state = kStateStatement;
  endStatement(ctx);
  return false;
}

// title := "TITLE" text ";"
bool titleText(StatementContext& ctx) {
  int status = 0;
  savet_(ctx.ws, ctx.st,
         std::string_view(ctx.sym.item.data(), static_cast<std::size_t>(ctx.sym.itemLength)),
         status);
  return true;
}

}  // namespace

bool isCalcSectionState(int state) {
  return state == 33 || state == 60 || state == 99 || state == 100 ||
         (state >= 110 && state <= 112) || (state >= 143 && state <= 145);
}

bool actCalcSection(StatementContext& ctx) {
  switch (ctx.state) {
    case 33: ctx.title = true; return true;
    case 60: return titleText(ctx);
    case 99: return openCalc(ctx);
    case 100: return closeExecutable(ctx);
    case 110: return openSubmodel(ctx);
    case 111: return closeSubmodel(ctx);
    case 112: return nameSubmodel(ctx);
    case 143: return openProcedure(ctx);
    case 144: return closeExecutable(ctx);
    case 145: return nameProcedure(ctx);
    default: return fail(ctx, kErrNotAllowed);
  }
}

// "END": the end of the model.
bool actEnd(StatementContext& ctx) {
  // Unfinished constructs are tested before open sections, so a missing parenthesis is reported as
  // such even inside a section.
  if (ctx.parens > 0 || ctx.loopCount > 0 || ctx.ifcCount > 0) return fail(ctx, kErrOpenAtEnd);
  if (ctx.inSets || ctx.inData || ctx.inInit || ctx.inCalc || ctx.submodel != 0) {
    return fail(ctx, kErrNotAllowed);
  }
  endStatement(ctx);
  return false;
}

}  // namespace zolma
