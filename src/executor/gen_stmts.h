// The executor's generation statements: rows recorded for the structural
// analyzer, the CALC assignment, bounds and domain declarations, @WARN,
// @BLOCKROW, row references (PUSHSR), @INSERT and resolveimp_.
//
// What a generation run (xecutes_p_ with calcMode false) hands back
// --------------------------------------------------------------------
// A run over one expression's code records each row instance whose deciding
// data became known in the previous pass (its NAILRW = IPASS - 1), once. The
// caller owns the buffers afterwards (ExecutorWorkingBlocks, xecutes.h) and
// frees them with releaseWorkingBlocks. All buffers hold 32-bit integers,
// 1-based; NUMDEF (argument numdef) rows were recorded, r = 1..NUMDEF:
//   rowip[r]   code position at which row r's code starts: the BEGROW for an
//              unnamed row, the word after ROWNAME's operand for a named one
//   rownm[r]   row name number, 0 for an unnamed row
//   rowtyp[r]  -2 minimise, -1 >=, 0 =, 1 <=, 2 maximise (never 3 or 4)
//   frmend[r]  words of frmwrd up to and including row r (0 before row 1)
//   frmwrd     per row, words frmend[r-1]+1 .. frmend[r]: for a named row
//              first k set numbers, one per index slot (per active loop,
//              outermost first: the set walked if primitive, else its parent
//              sets in order), then the k index values (member positions:
//              index frame slots 1..k); for an unnamed row only the k values
//   varend[r]  entries of rowvar up to and including row r (0 before row 1)
//   rowvar     per row, entries varend[r-1]+1 .. varend[r]: the variables of
//              the row not fixed by data (status not 5 or 6) when the row was
//              recorded, each once, in the order first met
//   blkrow     @BLOCKROW records, one after another: row name number, block
//              id, the n index values of the row reference (n = the row
//              name's subscript count, st.model.rows.nameIndexCounts), model
//              line; a 0 word follows the last record; null when none
//   stgrec, chnrec  stochastic records; not produced by this build
// After a complete run the row tables hold NUMDEF + 1 entries (null when
// NUMDEF is 0), frmwrd its count (null when empty), rowvar its count + 1
// (never null). nobjrow is the objective's r (0 none). After an error every
// buffer but chnrec is released and NUMDEF is 0.
//
// Declarations take effect at once, in the pass in which their row is new:
// bounds, integer flags and statuses in st.model.vars, and the lists
// st.exec.sos, st.exec.semicontinuous, st.exec.priorities (executor_state.h).
// clearDeclarationLists empties the lists; call it whenever the generated model
// is released, before declarations are made anew.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpBnd = -8;
inline constexpr std::int32_t kOpSlbnd = -13;
inline constexpr std::int32_t kOpSubnd = -14;
inline constexpr std::int32_t kOpBin = -11;
inline constexpr std::int32_t kOpGin = -6;
inline constexpr std::int32_t kOpFree = -10;
inline constexpr std::int32_t kOpSemic = -18;
inline constexpr std::int32_t kOpSos1 = -19;
inline constexpr std::int32_t kOpSos2 = -20;
inline constexpr std::int32_t kOpSos3 = -21;
inline constexpr std::int32_t kOpCard = -22;
inline constexpr std::int32_t kOpPriority = -61;
inline constexpr std::int32_t kOpBlockRow = -65;
inline constexpr std::int32_t kOpWarn = -12;
inline constexpr std::int32_t kOpInsert = 255;

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteGeneration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

// Finishes a generation run's buffers in f.blocks (see above); numdef, nobjrow
// and warnDefer come from the frame.
void finishGenerationBuffers(ExecutorFrame& f);

// Sets the bounds of variable abs(x) to (lower, upper) as a request: the pair
// (0, -infinity) asks for a free variable; default bounds (0, >= infinity) are
// replaced, other stored bounds intersected. Status 0 done, 1 a magnitude
// above the infinity, 2 the result would be empty (nothing stored).
void bounds_(Workspace& ws, EnvState& st, std::int32_t x, double lower, double upper,
             std::int32_t& status);

// True (-1) when the text of `length` characters is "NONE" in any case, else 0.
std::int32_t isnone_(std::string_view text, std::int32_t length);

// Replaces the attribute, set or row-family reference at stack entry
// `position` by its value at the innermost index values of the frame. Status
// 0 done or nothing to do, 2 attribute subscripts missing (LERR I1 set, I2 the
// attribute's place in it), 21 heap-text list full, 58 any other failure.
void resolveimp_(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t position,
                 std::int32_t& status);

// Releases the SOS, semicontinuous and priority lists and the SOS label store.
void clearDeclarationLists(EnvState& st);

}  // namespace zolma
