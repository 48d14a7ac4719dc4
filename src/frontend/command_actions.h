// The command loop's actions: one routine per command, each run after the word
// was matched, the hidden gate passed and the model test made.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"
#include "core/modeltext.h"

namespace zolma {

inline constexpr int kDbTextMax = 127;

// What the loop keeps for the whole session besides the EnvState.
struct LoopState {
  std::array<char, kPasswordCapacity> password{};  // blank padded
  int passwordLength = 0;
  int invalidCount = 0;  // consecutive invalid command words, 0..6
  bool helpFlag = false;
  bool quit = false;
};

// The action of command number k (1..70).
using CommandAction = void (*)(Workspace& ws, EnvState& st, LoopState& loop);

// The command line from position `from` (1-based) to its end: as typed, and
// upper-cased.
std::string typedRest(const EnvState& st, int from);
std::string typedRestUpper(const EnvState& st, int from);
// The as-typed text from position `from` up to its NUL (the name lunget2_ took).
std::string lastFileName(const EnvState& st, int from);
// Clears the command line (length and scan position 0).
void clearCommandLine(EnvState& st);
// Blanks the command line's positions 1..to, in both copies.
void blankCommandLineTo(EnvState& st, int to);
// True when a non-blank character follows the scan position.
bool moreOnLine(const EnvState& st);
// The (upper-cased) character at the scan position; a blank past the end.
char currentChar(const EnvState& st);
// True when the non-blank characters after the scan position are exactly `word`.
bool restIs(const EnvState& st, std::string_view word);
// Blank line, " Old value:" and " New value:" with the values, blank line, on
// the terminal output.
void showOldNew(EnvState& st, const std::string& oldValue, const std::string& newValue);
std::string fmtI8(long long v);

// Model text commands.
void cmdModel(Workspace& ws, EnvState& st, LoopState& loop);
void cmdExtend(Workspace& ws, EnvState& st, LoopState& loop);
void cmdRowModel(Workspace& ws, EnvState& st, LoopState& loop);
void cmdRowLine(Workspace& ws, EnvState& st, LoopState& loop);
void cmdHiddenModel(Workspace& ws, EnvState& st, LoopState& loop);
void cmdHiddenExtend(Workspace& ws, EnvState& st, LoopState& loop);
void cmdHide(Workspace& ws, EnvState& st, LoopState& loop);
void cmdLook(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDelete(Workspace& ws, EnvState& st, LoopState& loop);
void cmdAlter(Workspace& ws, EnvState& st, LoopState& loop);
void cmdSave(Workspace& ws, EnvState& st, LoopState& loop);

// Settings and session commands.
void cmdQuit(Workspace& ws, EnvState& st, LoopState& loop);
void cmdCom(Workspace& ws, EnvState& st, LoopState& loop);
void cmdCat(Workspace& ws, EnvState& st, LoopState& loop);
void cmdTake(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDivert(Workspace& ws, EnvState& st, LoopState& loop);
void cmdRevert(Workspace& ws, EnvState& st, LoopState& loop);
void cmdTrace(Workspace& ws, EnvState& st, LoopState& loop);
void cmdEdit(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDisregard(Workspace& ws, EnvState& st, LoopState& loop);
void cmdPage(Workspace& ws, EnvState& st, LoopState& loop);
void cmdIptol(Workspace& ws, EnvState& st, LoopState& loop);
void cmdTerse(Workspace& ws, EnvState& st, LoopState& loop);
void cmdVerbose(Workspace& ws, EnvState& st, LoopState& loop);
void cmdBatch(Workspace& ws, EnvState& st, LoopState& loop);
void cmdMem(Workspace& ws, EnvState& st, LoopState& loop);
void cmdClearMem(Workspace& ws, EnvState& st, LoopState& loop);
void cmdPause(Workspace& ws, EnvState& st, LoopState& loop);
void cmdTime(Workspace& ws, EnvState& st, LoopState& loop);
void cmdBip(Workspace& ws, EnvState& st, LoopState& loop);
void cmdWidth(Workspace& ws, EnvState& st, LoopState& loop);
void cmdSet(Workspace& ws, EnvState& st, LoopState& loop);
void cmdFreeze(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDbUid(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDbPwd(Workspace& ws, EnvState& st, LoopState& loop);
void cmdNothing(Workspace& ws, EnvState& st, LoopState& loop);

// Commands of the solve driver and the reports.
void cmdGo(Workspace& ws, EnvState& st, LoopState& loop);
void cmdGenerate(Workspace& ws, EnvState& st, LoopState& loop);
void cmdSolution(Workspace& ws, EnvState& st, LoopState& loop);
void cmdNonzeros(Workspace& ws, EnvState& st, LoopState& loop);
void cmdRange(Workspace& ws, EnvState& st, LoopState& loop);
void cmdWriteMps(Workspace& ws, EnvState& st, LoopState& loop);
void cmdWriteMpi(Workspace& ws, EnvState& st, LoopState& loop);
void cmdWriteLp(Workspace& ws, EnvState& st, LoopState& loop);
void cmdStats(Workspace& ws, EnvState& st, LoopState& loop);
void cmdPicture(Workspace& ws, EnvState& st, LoopState& loop);
void cmdReadMps(Workspace& ws, EnvState& st, LoopState& loop);
void cmdReadFreeMps(Workspace& ws, EnvState& st, LoopState& loop);
void cmdReadMpi(Workspace& ws, EnvState& st, LoopState& loop);
void cmdReadLp(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDebug(Workspace& ws, EnvState& st, LoopState& loop);
void cmdApiSet(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDual(Workspace& ws, EnvState& st, LoopState& loop);
void cmdVector(Workspace& ws, EnvState& st, LoopState& loop);
void cmdDetEq(Workspace& ws, EnvState& st, LoopState& loop);
void cmdScene(Workspace& ws, EnvState& st, LoopState& loop);
void cmdShowNl(Workspace& ws, EnvState& st, LoopState& loop);
void cmdSolverLog(Workspace& ws, EnvState& st, LoopState& loop);
void cmdSolverPar(Workspace& ws, EnvState& st, LoopState& loop);
void cmdListFix(Workspace& ws, EnvState& st, LoopState& loop);

}  // namespace zolma
