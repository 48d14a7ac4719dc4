// The action of each command, by command number (entry k - 1 for command k).
// HELP is matched by the loop itself; the placeholders are never selected.
#pragma once

#include <array>

#include "frontend/command_actions.h"
#include "frontend/command_table.h"

namespace zolma {

inline constexpr std::array<CommandAction, kCommandCount> kCommandActions = {{
    cmdModel,  // 1 MODEL
    cmdLook,  // 2 LOOK
    cmdQuit,  // 3 QUIT
    cmdCom,  // 4 COM
    cmdCat,  // 5 CAT
    cmdTake,  // 6 TAKE
    cmdGo,  // 7 GO
    cmdDelete,  // 8 DEL
    cmdExtend,  // 9 EXT
    cmdAlter,  // 10 ALT
    cmdDivert,  // 11 DIV
    cmdRevert,  // 12 RVRT
    cmdRevert,  // 13 REV
    cmdTrace,  // 14 TRACE
    cmdEdit,  // 15 EDIT
    cmdSolution,  // 16 SOLU
    cmdNonzeros,  // 17 NONZ
    cmdSave,  // 18 SAVE
    cmdDisregard,  // 19 GENL
    cmdGenerate,  // 20 GEN
    cmdNothing,  // 21 HELP
    cmdPage,  // 22 PAGE
    cmdIptol,  // 23 IPTOL
    cmdRange,  // 24 RANGE
    cmdTerse,  // 25 TERS
    cmdVerbose,  // 26 VERB
    cmdBatch,  // 27 BAT
    cmdMem,  // 28 MEM
    cmdClearMem,  // 29 CLRMEM
    cmdWriteMps,  // 30 SMPS
    cmdNothing,  // 31 x
    cmdPause,  // 32 PAUS
    cmdTime,  // 33 TIME
    cmdRowModel,  // 34 MIN
    cmdRowModel,  // 35 MAX
    cmdBip,  // 36 BIP
    cmdWidth,  // 37 WIDTH
    cmdHiddenModel,  // 38 HMODEL
    cmdHide,  // 39 HIDE
    cmdSet,  // 40 SET
    cmdNothing,  // 41 x
    cmdNothing,  // 42 x
    cmdFreeze,  // 43 FREEZE
    cmdNothing,  // 44 x
    cmdStats,  // 45 STATS
    cmdPicture,  // 46 PICTURE
    cmdReadMps,  // 47 RMPS
    cmdReadFreeMps,  // 48 FRMPS
    cmdDbUid,  // 49 DBUID
    cmdDbPwd,  // 50 DBPWD
    cmdDebug,  // 51 DEBUG
    cmdWriteMpi,  // 52 SMPI
    cmdRowLine,  // 53 INT
    cmdRowLine,  // 54 GIN
    cmdRowLine,  // 55 FREE
    cmdRowLine,  // 56 SLB
    cmdRowLine,  // 57 SUB
    cmdApiSet,  // 58 APISET
    cmdDual,  // 59 DUAL
    cmdVector,  // 60 VECTOR
    cmdDetEq,  // 61 XDETEQ
    cmdScene,  // 62 SCENE
    cmdReadMpi,  // 63 RMPI
    cmdShowNl,  // 64 SHOWNL
    cmdHiddenExtend,  // 65 HEXT
    cmdWriteLp,  // 66 SLPF
    cmdReadLp,  // 67 RLPF
    cmdSolverLog,  // 68 SOLVERLOG
    cmdSolverPar,  // 69 SOLVERPAR
    cmdListFix,  // 70 LISTFIX
}};

}  // namespace zolma
