// The executor: xecutes_p_ runs a range of a CodeStream on an operand stack in
// generation mode (rows recorded for the structural analyzer) or CALC mode (CALC
// sections and procedures run as scripts); execcalc_ runs a CALC section and
// execproc_ a procedure.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct ErrorRecord;

// The caller-owned cells and buffers of a run (arguments 15 to 26). The buffers
// are C-heap buffers of 32-bit integers (setblkcm_), null while empty; what a
// generation run leaves in them is described in gen_stmts.h.
struct ExecutorWorkingBlocks {
  std::int32_t rownam = 0;  // name number of the row being recorded
  void* rowip = nullptr;
  void* rownm = nullptr;
  void* rowtyp = nullptr;
  void* frmwrd = nullptr;
  void* frmend = nullptr;
  void* varend = nullptr;
  void* rowvar = nullptr;
  void* blkrow = nullptr;
  void* stgrec = nullptr;
  void* chnrec = nullptr;
  std::int32_t lineno = 0;  // model line of the statement being run
};

// What a generation run leaves in the error record's second integer when the
// expression is unfinished because a declaration's value reads a variable not
// fixed yet (a row or condition leaves the row's name number, never negative):
// if no later pass fixes it, the declaration is an improper domain function
// (executor code 8) rather than an ill-defined condition.
inline constexpr std::int32_t kDeclarationAwaitsValue = -8;

// Runs positions ip..iend of the current CodeStream (st.comp.codeBlock). ierr
// is 0 after a complete run, else an executor error code; eerr is not cleared.
void xecutes_p_(Workspace& ws, EnvState& st, std::int32_t ip, std::int32_t iend, bool calcMode,
                bool& notDone, std::int32_t& numdef, std::int32_t* varmark,
                std::int32_t* varlist, std::int32_t& nobjrow, bool& warnDefer,
                std::int32_t ipass, double& result, ExecutorWorkingBlocks& blocks,
                ErrorRecord& eerr, std::int32_t& ierr);

// Runs the CALC section at first..last; on failure the set fields of the run's
// record are merged into the EnvState's record. The last line passed becomes
// the current-statement line.
void execcalc_(Workspace& ws, EnvState& st, std::int32_t first, std::int32_t last,
               std::int32_t& ierr);

// Runs compiled procedure proc with the procedures' block as the current
// CodeStream, as execcalc_ runs a section; the caller's CodeStream is restored
// whatever the outcome. A procedure outside the table ends with code 58.
void execproc_(Workspace& ws, EnvState& st, std::int32_t proc, std::int32_t& ierr);

// The Workspace word (1-based) at which the current CodeStream block starts.
void updateptrs_(const EnvState& st, std::int64_t& base);

// Releases the buffers of arguments 16 to 25 (the ten address variables).
void releaseWorkingBlocks(ExecutorWorkingBlocks& blocks);

}  // namespace zolma
