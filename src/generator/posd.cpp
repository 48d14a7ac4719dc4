// The @POSD constraints: for each recorded attribute on the lower triangle of a
// square set, one positive-semidefinite row (code 1174, the dimension, the
// element count and a column/row/column triple per element) appended to the
// scalar model arrays; and the word-by-word dump of the scalar lists.
#include "generator/posd.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"

namespace zolma {

namespace {

// Number of constraint slots taken before the matrix rows: rows not solved out, less the
// objective, plus the dummy row. Ten rows with two solved out, an objective and no dummy give 7,
// so the first matrix goes to slot 8. The dump uses the same count to tell the two kinds apart.
std::int64_t usedSlots(const EnvState& st) {
  const std::int32_t rows = st.model.rowCount - st.gen.solvedOutCount;
  return rows - (st.gen.objectiveRow != 0 ? 1 : 0) + st.gen.scalar.dummyRowFlag;
}

// The constraint of attribute a in slot `slot`; status 0, 1 or 2.
int appendMatrix(Workspace& ws, EnvState& st, std::int32_t a, std::int64_t slot) {
  ScalarModel& m = st.gen.scalar;
  const SetTables& t = st.model.sets;
  const std::int32_t q = intAt(ws, st, t.idownr, a);
  // The dimension is the member count of the set that q is built on, while members counts the
  // elements of q itself.
  const std::int32_t n = intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.ndxstb, intAt(ws, st, t.lxstub, q)));
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, q);
  const std::int32_t first = intAt(ws, st, t.inantr, q);
  const std::int32_t offset = a - intAt(ws, st, t.lastub, q);
  const std::int32_t stride = attributesOf(ws, st, q);
  // Three header words and three per element: a full lower triangle of dimension 3 has 6 elements
  // and takes 21 words.
  const std::int64_t words = 3 * std::int64_t{members} + 3;
  // Grows with 8000 words to spare, so that several matrices need not each resize the array.
  if (m.codeCount + words > m.codeCapacity) {
    std::int64_t c = m.codeCount + words + 8000;
    if (sizeScalarArray(ws, st, m.code, kScalarInts, c) != 0) return 1;
    m.codeCapacity = c;
  }
  scalarInts(ws, st, m.rowBegin)[slot - 1] = static_cast<std::int32_t>(m.codeCount);
  scalarInts(ws, st, m.rowLength)[slot - 1] = static_cast<std::int32_t>(words);
  scalarChars(ws, st, m.rowType)[slot - 1] = 'G';
  // Taken only after the possible growth, which may move the array.
  std::int32_t* code = scalarInts(ws, st, m.code);
  std::int64_t at = m.codeCount;
  code[at++] = kCodePosd;
  code[at++] = n;
  code[at++] = members;
  const std::int32_t s = st.gen.solvedOutCount;
  for (std::int32_t r = 1; r <= members; ++r) {
    // The variables of one element lie together, one per attribute. With first 10, stride 2 and
    // offset 1, element 3 has variable 15.
    const std::int32_t v = first + (r - 1) * stride + offset;
    const std::int32_t p = variablePositionOf(ws, st, v);
    // Positions up to s are solved out and those past the columns are no columns either; the
    // matrix needs a real column for each element, so the set is noted for the message and the
    // load fails.
    if (p <= s || p > s + m.columnCount) {
      st.err.i[1] = q;
      return 2;
    }
    std::int32_t tuple[kMaxSetDimension];
    std::int32_t dim = 0;
    getderivedsetelement_(ws, st, q, r, dim, tuple);
    // Column, row and column of the matrix are all written 0-based: with s 4, position 5 becomes
    // column 0.
    code[at++] = p - s - 1;
    code[at++] = tuple[0] - 1;
    code[at++] = tuple[1] - 1;
  }
  // The count moves on only when the matrix is complete, so after a failure the words written so
  // far do not belong to the list.
  m.codeCount = at;
  return 0;
}

void wordLine(EnvState& st, std::int64_t index, std::int32_t word) {
  traceOut(st, withInt(withInt("   ", index) + ")   ", word));
}

}  // namespace

void doposd_(Workspace& ws, EnvState& st, int& status) {
  status = 0;
  ScalarModel& m = st.gen.scalar;
  const std::int32_t count = st.comp.posdCount;
  if (count < 1) return;
  const std::int64_t b = usedSlots(st);
  std::int64_t n1 = b + count, n2 = n1, n3 = n1;
  if (sizeScalarArray(ws, st, m.rowBegin, kScalarInts, n1) != 0 ||
      sizeScalarArray(ws, st, m.rowLength, kScalarInts, n2) != 0 ||
      sizeScalarArray(ws, st, m.rowType, kScalarChars, n3) != 0) {
    status = 1;
    return;
  }
  // Stops at the first failure. posdRowCount then holds the number of finished matrices, which
  // keeps dumpscalarlists_ from reading a half-written slot.
  for (std::int32_t k = 1; k <= count && status == 0; ++k) {
    status = appendMatrix(ws, st, intAt(ws, st, st.comp.posdAttributes, k), b + k);
    if (status == 0) m.figures.posdRowCount = k;
  }
}

void dumpscalarlists_(Workspace& ws, EnvState& st) {
  const ScalarModel& m = st.gen.scalar;
  const std::int32_t* code = scalarInts(ws, st, m.code);
  if (code == nullptr) return;
  StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 2);
  traceOut(st, " OBJECTIVE ROW:");
  for (std::int32_t k = 0; k < m.objectiveLength; ++k) {
    // Begins are 0-based offsets, but the printed word numbers start at 1.
    wordLine(st, m.objectiveBegin + k + 1, code[m.objectiveBegin + k]);
  }
  blankl_(st, out, 2);
  // Matrix rows lie directly behind the ordinary slots, so s - rows is the number of the matrix.
  const std::int64_t rows = usedSlots(st);
  const std::int64_t slots = rows + m.figures.posdRowCount;
  for (std::int64_t s = 1; s <= slots; ++s) {
    traceOut(st, s <= rows ? withInt(" CONSTRAINT:", s) : withInt(" POSD:", s - rows));
    const std::int32_t begin = scalarInts(ws, st, m.rowBegin)[s - 1];
    const std::int32_t length = scalarInts(ws, st, m.rowLength)[s - 1];
    for (std::int32_t k = 0; k < length; ++k) wordLine(st, begin + k + 1, code[begin + k]);
    blankl_(st, out, 2);
  }
}

}  // namespace zolma
