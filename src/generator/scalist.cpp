// The trace listing of the scalar model: its columns with types and bounds, its
// constants, and every row's instruction list with the instruction names.
#include "generator/scalist.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/numfmt.h"
#include "services/console.h"
#include "generator/posd.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"

namespace zolma {

namespace {

// Prints the scalar model to the trace output: a table of columns, a table of constants, then each
// row's instruction words by name. dispscalarinslists_ drives the three listings and hands each
// row's stretch of the code array to translatescalarlist_, which turns words into names and
// operands. Both tables number their entries from 0, as the operands in the code do, so an operand
// can be looked up directly in the table above it. Variables and rows are found by position in the
// generated order, where the solved-out ones come first and are left out here.
constexpr std::string_view kRule =
    " --------------------------------------------------------------------------";

std::string variableName(const Workspace& ws, const EnvState& st, std::int32_t v) {
  std::array<char, kTextWidth> text{};
  std::int32_t length = kTextWidth - 1;
  vdx2nh_(ws, st, v, text, length);
  // The clamp turns a negative length into 0; cast directly to size_t it would ask for a huge
  // string.
  return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 773)));
}

std::string rowName(const Workspace& ws, const EnvState& st, std::int32_t row) {
  std::array<char, kTextWidth> text{};
  std::int32_t length = kTextWidth - 1;
  rdx2nh_(ws, st, row, text, length);
  return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 799)));
}

// Writes text into line from 1-based column c on, padding the line as needed.
void putAt(std::string& line, std::size_t column, std::string_view text) {
  // The line must reach the end of the text before replace runs, which throws when its start lies
  // past the end of the string. With a line of 7 characters, column 27 and a text of 2, the line
  // grows to 28 and the text fills the last two. Columns count from 1; a column of 0 would wrap
  // around.
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// A constant as " %.16g" right-aligned, minus sign just left of the digits;
// the field's characters 10 to 24 go to columns 20 to 34.
void putConstant(const EnvState& st, std::string& line, double v) {
  std::array<char, 24> field{};
  std::int32_t length = 0;
  nm2txt_(st, v, field, length);
  // The digits fill the last length characters, so the sign goes just before them: with length 5
  // they take indexes 19 to 23 and the minus goes to 18. A length of 24 leaves no room for it.
  if (v < 0.0 && length < 24) field[static_cast<std::size_t>(23 - length)] = '-';
  putAt(line, 20, std::string_view(field.data() + 9, 15));
}

void columns(Workspace& ws, EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  blankl_(st, st.con.currentOutput, 2);
  traceOut(st, " VARIABLES IN SCALAR MODEL:");
  traceOut(st, "  VARIABLE    NAME            TYPE         LOWER                  UPPER");
  traceOut(st, kRule);
  const char* type = scalarChars(ws, st, m.varType);
  const double* lower = scalarDoubles(ws, st, m.varLower);
  const double* upper = scalarDoubles(ws, st, m.varUpper);
  for (std::int32_t j = 1; j <= m.columnCount && type != nullptr; ++j) {
    // The solved-out variables hold the first positions, so column j of the scalar model is the
    // variable at solvedOutCount + j.
    std::string name = variableName(ws, st, variableAt(ws, st, st.gen.solvedOutCount + j));
    // Cuts or pads the name to 16 characters so that the type and the bounds stay in their
    // columns.
    name.resize(16, ' ');
    traceOut(st, formatListInt(j - 1) + "  " + name + "  " + type[j - 1] +
                     formatListReal(lower[j - 1]) + formatListReal(upper[j - 1]));
  }
}

void constants(Workspace& ws, EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  blankl_(st, st.con.currentOutput, 2);
  traceOut(st, " CONSTANTS IN SCALAR MODEL:");
  traceOut(st, "  INDEX    VALUE");
  traceOut(st, kRule);
  const double* c = scalarDoubles(ws, st, m.constants);
  for (std::int64_t i = 1; i <= m.constantCount && c != nullptr; ++i) {
    traceOut(st, formatListInt(i - 1) + formatListReal(c[i - 1]));
  }
}

void rows(Workspace& ws, EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  const std::int32_t s = st.gen.solvedOutCount;
  // h is the slot in the row arrays. It moves on for constraints only, since the objective has its
  // own begin and length and takes no slot there.
  std::int32_t h = m.dummyRowFlag;  // the dummy row holds slot 1
  for (std::int32_t p = s + 1; p <= st.model.rowCount; ++p) {
    const std::int32_t r = rowAt(ws, st, p);
    char type = ' ';
    std::int64_t begin = 0, length = 0;
    blankl_(st, st.con.currentOutput, 1);
    if (r == st.gen.objectiveRow) {
      // The objective has no entry in the row type array, so a letter is made from its sense; a
      // sense other than 1 or -1 shows as a blank.
      type = m.objectiveSense == 1 ? 'L' : m.objectiveSense == -1 ? 'G' : ' ';
      begin = m.objectiveBegin;
      length = m.objectiveLength;
      traceOut(st, " *** OBJECTIVE FUNCTION SCALAR LIST ***");
    } else {
      ++h;
      type = scalarChars(ws, st, m.rowType)[h - 1];
      begin = scalarInts(ws, st, m.rowBegin)[h - 1];
      length = scalarInts(ws, st, m.rowLength)[h - 1];
      // The printed number leaves the dummy row out: with dummyRowFlag 1 the first constraint has
      // h = 2, reads index 1 of the arrays and is listed as 1.
      traceOut(st, withInt(" CONSTRAINT SCALAR INS LIST   : ", h - m.dummyRowFlag));
    }
    traceOut(st, withInt(" ZOLMA INTERNAL ROW: ", r));
    traceOut(st, " ZOLMA ROW NAME    : " + rowName(ws, st, r));
    traceOut(st, std::string(" ROW TYPE          : ") + type);
    traceOut(st, " -----------------------------------------------------------");
    translatescalarlist_(ws, st, begin, length);
  }
}

}  // namespace

// Does nothing when there is no code array. The line length is set to 100 while the listings print
// and is put back at the end, so an early return added in between would have to restore it too.
// The two name widths stay at 8 afterwards.
void dispscalarinslists_(Workspace& ws, EnvState& st) {
  if (scalarInts(ws, st, st.gen.scalar.code) == nullptr) return;
  const std::int32_t width = st.params.linlen;
  st.params.linlen = 100;
  dumpscalarlists_(ws, st);
  st.model.variableNameWidth = 8;
  st.model.rowNameWidth = 8;
  columns(ws, st);
  constants(ws, st);
  rows(ws, st);
  st.params.linlen = width;
}

void translatescalarlist_(Workspace& ws, EnvState& st, std::int64_t begin, std::int64_t length) {
  const ScalarModel& m = st.gen.scalar;
  const std::int32_t* code = scalarInts(ws, st, m.code);
  const double* numbers = scalarDoubles(ws, st, m.constants);
  const std::int32_t s = st.gen.solvedOutCount;
  const std::int64_t end = begin + length;
  // i is the 1-based position of the current word. Since code is indexed from 0, code[i] is
  // already the next word, and code[i++] reads it and steps onto it, so that the loop goes on
  // behind the operands.
  for (std::int64_t i = begin + 1; i <= end; ++i) {
    const std::int32_t w = code[i - 1];
    std::string line;
    if (w == kCodeMarker && i < end) {
      const std::int32_t g = code[i++];
      if (g == 0) {
        // This form takes four words: the marker, 0 and two more, of which the last is printed.
        // For marker, 0, 7, 3 at positions 1 to 4, i is 2 here, code[3] gives 3 and i ends at 4. A
        // list that stops short prints 0 and ends the loop.
        line = withInt("    NOP (", i + 2 <= end ? code[i + 1] : 0);
        i += 2;
      } else if (g == 1) {
        line = "   NOP )";
      } else if (g == 2) {
        line = "   NOP ,";
      } else {
        line = withInt("  USER CODE:", g);
      }
    } else if (w == 0 || (w >= kCodeFirst && w <= kCodeLastNamed)) {
      // Word 0 is outside the named range but is accepted; the max keeps it from giving a negative
      // index.
      line = "   " + std::string(kCodeNames[static_cast<std::size_t>(std::max(w - kCodeFirst, 0))]);
    } else {
      line = "   ???";
    }
    // These instructions are followed by one operand word, which has to be consumed even when it
    // is not shown, or it would be listed as the next instruction.
    if ((w == kCodePushNum || w == kCodePushVar || w == kCodePushRndv || w == kCodeMin ||
         w == kCodeMax || w == kCodeMultInv || w == kCodeUser) && i < end) {
      const std::int32_t j = code[i++];
      if (w == kCodePushNum && numbers != nullptr && j >= 0 && j < m.constantCount) {
        putConstant(st, line, numbers[j]);
      } else if (w == kCodePushVar) {
        putAt(line, 27, variableName(ws, st, variableAt(ws, st, s + j + 1)));
      } else if (w == kCodePushRndv) {
        // Random variables are the last columns of the scalar model. With s = 2, 10 columns and 3
        // random variables, operand 0 gives position 10 and operand 2 gives position 12.
        const std::int32_t p = s + m.columnCount - st.gen.randomVariableCount + j + 1;
        // A variable operand is listed by name, looked up through its position in the generated
        // order.
        putAt(line, 27, variableName(ws, st, variableAt(ws, st, p)));
      } else if (w != kCodeUser && w != kCodePushNum) {
        // What remains are kCodeMin, kCodeMax and kCodeMultInv, whose operand is shown as a plain
        // number in columns 27 to 36. The operand of kCodeUser is skipped without being shown.
        std::array<char, 10> digits{};
        std::int32_t n = 0;
        int2txt_(j, digits, n);
        putAt(line, 27, std::string_view(digits.data(), digits.size()));
      }
    }
    traceOut(st, line);
  }
}

}  // namespace zolma
