// The row-syntax compiler's working state for one call, and the routines that
// turn its symbols into CodeStream words. Internal to rowsyntax*.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "compiler/tokenizer.h"
#include "base/types.h"

namespace zolma::rowsyntax {

inline constexpr std::int32_t kNoRowType = -16;

// Compile errors of the row syntax.
inline constexpr int kErrSyntax = 1;
inline constexpr int kErrRelations = 12;
inline constexpr int kErrNameInUse = 27;
inline constexpr int kErrNoMemory = 41;
inline constexpr int kTokenizerErrorBase = 35;

// One call: everything but the parser state starts afresh.
struct RowCall {
  Workspace& ws;
  EnvState& st;
  std::int32_t state = 1;          // the parser state
  std::int32_t start = 0;          // NUMINS at entry
  std::int32_t rowType = kNoRowType;
  double coefficient = 1.0;
  int terms = 0;                   // terms emitted in this row
  bool relation = false;           // a relation has been read
  int declaration = 0;             // the declaration symbol last read, 0 none
  bool declaredVariable = false;   // a declaration's variable has been pushed
  bool substantive = false;        // code beyond BEGROW and LINEMARK emitted
  Symbol sym{};
  int error = 0;
  bool done = false;               // the call compiled its row
};

// Code emission. A failure to grow the CodeStream sets error 41; later emits
// do nothing.
bool reserveCode(RowCall& c, std::int64_t words);
void emit(RowCall& c, std::int32_t word);
void emitDouble(RowCall& c, double value);
void emitLinemark(RowCall& c);
bool fail(RowCall& c, int error);

// A term: the current coefficient times the named scalar variable, added to
// the row (a new name becomes a scalar variable).
bool emitTerm(RowCall& c, std::string_view name);
// The right-hand side: the row is closed as left side minus right side.
bool emitRightSide(RowCall& c, double value);
// The objective closed by "ST".
bool emitObjectiveEnd(RowCall& c);
// A row label: "name)" before a row.
bool emitRowLabel(RowCall& c, std::string_view name);
// A declaration's variable, and a declaration's number (a bound, or the count
// of scalar variables declared integer).
bool emitDeclaredVariable(RowCall& c, std::string_view name);
bool emitDeclarationNumber(RowCall& c, double value);

// True when x lies within the single-precision 1e-8 of its integer part.
bool isWhole(double x);

}  // namespace zolma::rowsyntax
