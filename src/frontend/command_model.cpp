// The command loop's model text commands: MODEL, EXT, MIN, MAX, INT, GIN, FREE,
// SLB, SUB, HMODEL, HEXT, HIDE, LOOK, DEL, ALT and SAVE.
#include <cctype>
#include <cstdio>
#include <string>

#include <sys/stat.h>

#include "base/envstate.h"
#include "services/written_file.h"
#include "frontend/alter.h"
#include "frontend/command_actions.h"
#include "services/console.h"
#include "frontend/hiding.h"
#include "core/input.h"
#include "core/listing.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "core/streams.h"

namespace zolma {

namespace {

void readModel(Workspace& ws, EnvState& st, LoopState& loop, int append, int kind,
               int rowSyntax, int flags) {
  getmod_(append, ws, st, kind, kPasswordCapacity, rowSyntax, flags, loop.password.data(),
          loop.passwordLength);
}

// HMODEL: kind 1 when the line's non-blank characters begin "HMODEL:" (or the
// line ends first), else 2.
int hiddenKind(const EnvState& st) {
  static constexpr char kTag[] = "HMODEL:";
  int j = 0;
  for (int i = 0; i < st.con.lineLength && kTag[j] != '\0'; ++i) {
    const char c = st.con.inputLine[static_cast<std::size_t>(i)];
    if (c == ' ') continue;
    if (c != kTag[j++]) return 2;
  }
  return 1;
}

// Takes away what a refused SAVE wrote. A regular file is removed; a symbolic link
// stays and a regular file it leads to is emptied, so that no partial model is left
// for a later TAKE. A device (SAVE /dev/null), a pipe or a socket is left alone:
// removing it would take away what the name stands for.
void discardWritten(const std::string& name) {
  struct stat link{}, target{};
  if (::lstat(name.c_str(), &link) != 0) return;
  if (S_ISREG(link.st_mode)) {
    std::remove(name.c_str());
  } else if (S_ISLNK(link.st_mode) && ::stat(name.c_str(), &target) == 0 &&
             S_ISREG(target.st_mode)) {
    if (std::FILE* f = std::fopen(name.c_str(), "w")) std::fclose(f);
  }
}

}  // namespace

void cmdModel(Workspace& ws, EnvState& st, LoopState& loop) {
  nxblnk_(st, 1);
  readModel(ws, st, loop, 0, 0, 0, 0);
}

void cmdExtend(Workspace& ws, EnvState& st, LoopState& loop) {
  readModel(ws, st, loop, 1, 0, st.solver.rowSyntaxFlag, 0);
}

void cmdRowModel(Workspace& ws, EnvState& st, LoopState& loop) {
  st.con.scanPos = 1;
  readModel(ws, st, loop, 0, 0, 1, 0);
}

void cmdRowLine(Workspace& ws, EnvState& st, LoopState& loop) {
  if (st.text.lineCount <= 0) {
    errmsh_(&ws, st, 5);
    return;
  }
  if (st.solver.rowSyntaxFlag != 1 || st.core.hiddenFlag > 0) {
    errmsh_(&ws, st, 61);
    return;
  }
  readModel(ws, st, loop, 1, 0, 1, 1);
}

void cmdHiddenModel(Workspace& ws, EnvState& st, LoopState& loop) {
  nxblnk_(st, 1);
  const int kind = hiddenKind(st);
  st.con.scanPos = st.con.lineLength + 1;
  st.core.traceLevel = 0;
  readModel(ws, st, loop, 0, kind, 0, 0);
}

void cmdHiddenExtend(Workspace& ws, EnvState& st, LoopState& loop) {
  readModel(ws, st, loop, 1, 2, st.solver.rowSyntaxFlag, 0);
}

void cmdHide(Workspace& ws, EnvState& st, LoopState& loop) {
  hideModel(ws, st, loop.password.data(), loop.passwordLength);
}

void cmdLook(Workspace& ws, EnvState& st, LoopState& loop) {
  nxblnk_(st, 1);
  int first = 0, last = 0;
  read2h_(ws, st, first, last);
  if (first <= 0) return;
  st.con.linesSincePause = 0;
  blankl_(st, st.con.currentOutput, 1);
  look2_(ws, st, first, last, 0, {loop.password.data(), loop.password.size()}, 0, 0, -1, 0);
  blankl_(st, st.con.currentOutput, 1);
}

void cmdDelete(Workspace& ws, EnvState& st, LoopState&) {
  nxblnk_(st, 1);
  int first = 0, last = 0;
  read2h_(ws, st, first, last);
  if (first <= 0) {
    errmsh_(&ws, st, 61);
    return;
  }
  deline_(ws, st, first, last);
}

void cmdAlter(Workspace& ws, EnvState& st, LoopState&) {
  altbos_(ws, st);
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
}

// The file name that lunget2_ left in T2, without its padding.
std::string openedName(const EnvState& st) {
  std::string name(st.err.t2.data(), st.err.t2.size());
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void cmdSave(Workspace& ws, EnvState& st, LoopState& loop) {
  StreamUnit file = nullptr;
  lunget2_(st, file, 0);
  if (!file) return;
  const std::string name = openedName(st);
  const StreamUnit saved = st.con.currentOutput;
  st.con.currentOutput = file;
  int refused = 0;
  if (st.core.hiddenFlag > 0) {
    int status = 0;
    blwfshsave_(ws, st, loop.password.data(), loop.passwordLength, status);
    // The hiding buffers live outside the Workspace.
    if (status == 1) refused = 175;
    if (status == 2) refused = 115;
  } else {
    // A line too long for the width ends the listing with message 113, shown on
    // the terminal (and written into the file, which is removed below).
    const std::int32_t before = st.msg.lastMessage;
    st.msg.lastMessage = 0;
    look2_(ws, st, 1, st.text.lineCount, 0, {loop.password.data(), loop.password.size()}, -1, 0,
           -1, 0);
    if (st.msg.lastMessage == 113) refused = 113;
    if (st.msg.lastMessage == 0) st.msg.lastMessage = before;
  }
  st.con.currentOutput = saved;
  const bool written = closewritten_(file);
  if (refused != 0) {
    // A model that could not be written whole (a hidden model that could not be
    // enciphered, a line too long for the width) leaves no file behind: the
    // message goes to the terminal, and no partial model remains that a later
    // TAKE would read as model lines up to the end of the command file.
    discardWritten(name);
    if (refused != 113) errmsh_(&ws, st, refused);
    return;
  }
  if (!written) {
    setwritefailure_(st, name);
    errmsh_(&ws, st, 195);
  }
}

}  // namespace zolma
