// The command loop's settings and session commands: QUIT, TRACE, WIDTH, PAGE,
// IPTOL, TERS, VERB, BAT, TIME, FREEZE, the database identity, MEM, CLRMEM,
// TAKE, DIV, RVRT, PAUS, and the commands that only answer with a message.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/clocks.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "frontend/command_actions.h"
#include "frontend/config.h"
#include "services/console.h"
#include "core/input.h"
#include "core/messages.h"
#include "services/param_format.h"
#include "services/param_table.h"
#include "core/params.h"
#include "core/streams.h"

namespace zolma {

namespace {

// Carries out the short commands that change one setting, switch streams or only answer with a
// message. A typical setter asks with getrsp_, reads the answer from the shared command line at
// the scan position, checks it, and then stores it and shows the old and new values. A refused
// answer returns before anything is stored, so the former setting stays in force. Numbers arrive
// as doubles and are held within bounds before they are cast to integers.
constexpr double kLargestValue = kNoIntMax;

bool emptyAnswer(const EnvState& st) { return st.con.lineLength == 0; }

// A number at the scan position: 0 read, else the scanner's status.
int readNumber(EnvState& st, double& value) {
  int status = 0;
  value = 0.0;
  getnum_(st, status, value);
  return status;
}

// An optional sign and a number; false when no number follows.
bool readSigned(EnvState& st, double& value) {
  double sign = 0.0;
  getsgn_(st, sign);
  // A sign of 0 means none was typed and counts as plus; without this, a plain 3 would be
  // multiplied to 0.
  if (sign == 0.0) sign = 1.0;
  if (readNumber(st, value) != 0) return false;
  value *= sign;
  return true;
}

void storeDbText(EnvState& st, std::array<char, kDbTextMax + 1>& text, std::int32_t& length) {
  // Clearing first lets an empty answer erase the stored text, and keeps the tail of a longer old
  // text from showing behind a shorter new one. At most 127 of the 128 bytes are copied, so the
  // last stays NUL; an answer of 150 characters is cut to 127.
  text.fill('\0');
  length = 0;
  if (emptyAnswer(st)) return;
  const std::string answer = typedRest(st, st.con.scanPos);
  length = static_cast<std::int32_t>(std::min<std::size_t>(answer.size(), kDbTextMax));
  std::memcpy(text.data(), answer.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::string fmtI8(long long v) {
  char buf[32];
  // Right-justifies in eight columns: 42 gets six leading blanks, -1234567 just fits, and
  // 123456789 comes out as eight asterisks.
  std::snprintf(buf, sizeof buf, "%8lld", v);
  return std::strlen(buf) > 8 ? std::string(8, '*') : std::string(buf);
}

void showOldNew(EnvState& st, const std::string& oldValue, const std::string& newValue) {
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  lprint_(st, out, " Old value:" + oldValue);
  lprint_(st, out, " New value:" + newValue);
  blankl_(st, out, 1);
}

void cmdQuit(Workspace&, EnvState& st, LoopState& loop) {
  duincm_(st, 0);
  // Only raises the flag; leaving the session is up to the loop that owns LoopState.
  loop.quit = true;
}

// Fills the entries of kCommandActions that have no action of their own, so that every command
// number has a routine to call.
void cmdNothing(Workspace&, EnvState&, LoopState&) {}

void cmdEdit(Workspace& ws, EnvState& st, LoopState&) { errmsh_(&ws, st, 152); }

void cmdDisregard(Workspace& ws, EnvState& st, LoopState&) { errmsh_(&ws, st, 61); }

void cmdTrace(Workspace&, EnvState& st, LoopState&) {
  getrsp_(st, "Trace level?", 6);
  double v = 0.0;
  // An answer without a number leaves the level as it was and gives no message.
  if (!readSigned(st, v)) return;
  // Levels above 5 are lowered to 5, so 9 is stored as 5, while -2 stays -2. Both limits are
  // applied to the double, before the cast.
  v = std::min(v, 5.0);
  const auto t = static_cast<std::int32_t>(std::max(v, -kLargestValue));
  showOldNew(st, fmtI8(st.core.traceLevel), fmtI8(t));
  st.core.traceLevel = t;
}

void cmdWidth(Workspace& ws, EnvState& st, LoopState&) {
  getrsp_(st, "Terminal width? ", 8);
  if (emptyAnswer(st)) {
    errmsh_(&ws, st, 61);
    return;
  }
  double v = 0.0;
  const bool number = readNumber(st, v) == 0;
  // An unreadable or oversized number becomes 0, which the range test refuses, so message 106
  // covers these cases too. A fraction is cut: 80.9 gives 80.
  const int w = number && std::fabs(v) < kLargestValue ? static_cast<int>(v) : 0;
  if (w < 64 || w > st.con.lineMax) {
    // Message 106 takes the permitted limits from here, so they must be set before errmsh_ is
    // called.
    st.err.i[0] = 64;
    st.err.i[1] = st.con.lineMax;
    errmsh_(&ws, st, 106);
    return;
  }
  showOldNew(st, fmtI8(st.params.linlen), fmtI8(w));
  storeIntParam(st, param::LINLEN, w);
}

void cmdPage(Workspace& ws, EnvState& st, LoopState&) {
  nxblnk_(st, 1);
  getrsp_(st, "Page length?", 6);
  if (emptyAnswer(st)) {
    errmsh_(&ws, st, 61);
    return;
  }
  double v = 0.0;
  // Text that is no number counts as 0 and is stored as page length 0, whereas an empty answer was
  // refused above.
  if (readNumber(st, v) != 0) v = 0.0;
  if (v < 0.0 || v > kLargestValue) {
    errmsh_(&ws, st, 61);
    return;
  }
  const auto n = static_cast<std::int32_t>(v);
  // Kept aside because the store comes before the display here; cmdWidth and cmdIptol display
  // first and need no copy.
  const std::int32_t old = st.params.lenpag;
  storeIntParam(st, param::LENPAG, n);
  showOldNew(st, fmtI8(old), fmtI8(n));
}

void cmdIptol(Workspace& ws, EnvState& st, LoopState&) {
  getrsp_(st, "IPTOL?", 3);
  double v = 0.0;
  // Both ends are allowed, 0 and 1 themselves included. The empty test comes first, so no number
  // is looked for on an empty line.
  if (emptyAnswer(st) || readNumber(st, v) != 0 || v < 0.0 || v > 1.0) {
    errmsh_(&ws, st, 61);
    return;
  }
  showOldNew(st, formatG(st.params.iptolr, 20, 8), formatG(v, 20, 8));
  storeRealParam(st, param::IPTOLR, v);
}

void cmdTerse(Workspace&, EnvState& st, LoopState&) { storeIntParam(st, param::TERSEO, 1); }

void cmdVerbose(Workspace&, EnvState& st, LoopState&) { storeIntParam(st, param::TERSEO, 0); }

void cmdBatch(Workspace&, EnvState& st, LoopState&) {
  // Switches between 0 and 1: |0 - 1| is 1 and |1 - 1| is 0.
  st.con.batchFlag = std::abs(st.con.batchFlag - 1);
}

void cmdTime(Workspace&, EnvState& st, LoopState&) {
  // The day difference makes up for a seconds value below the starting one: one day on, with 400
  // seconds now against 86000 at the start, gives 86400 + 400 - 86000 = 800.
  const double elapsed = static_cast<double>(kxgtdt_() - st.files.startDay) * 86400.0 +
                         cumtim_() - st.files.startSeconds;
  // The casts drop fractions and each remainder passes to the next unit: 3725.5 seconds give 1
  // hour, 2 minutes and 5.50 seconds.
  const auto h = static_cast<long long>(elapsed / 3600.0);
  const auto m = static_cast<long long>((elapsed - 3600.0 * h) / 60.0);
  const double s = elapsed - 3600.0 * h - 60.0 * m;
  char buf[96];
  std::snprintf(buf, sizeof buf, "  Cumulative HR:MIN:SEC =%4lld:%2lld:%5.2f", h, m, s);
  blankl_(st, st.con.currentOutput, 1);
  lprint_(st, st.con.currentOutput, buf);
  blankl_(st, st.con.currentOutput, 1);
}

void cmdFreeze(Workspace& ws, EnvState& st, LoopState&) {
  int status = 0;
  putconfig_(st, "", "", 260, status);
  // Only -1 is treated as a failed save; any other status leads to the success text with the path.
  if (status == -1) {
    errmsh_(&ws, st, 131);
    return;
  }
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  lprint_(st, out, "  Parameters successfully saved to file:");
  lprint_(st, out, std::string("    ") + st.params.configPath.data());
  blankl_(st, out, 1);
}

void cmdDbUid(Workspace&, EnvState& st, LoopState&) {
  getrsp_(st, "Database user id? ", 9);
  storeDbText(st, st.links.dbUserId, st.links.dbUserIdLength);
}

void cmdDbPwd(Workspace&, EnvState& st, LoopState&) {
  getsecret_(st, "Database password?", 9);  // never echoed
  storeDbText(st, st.links.dbPassword, st.links.dbPasswordLength);
}

void cmdMem(Workspace&, EnvState& st, LoopState&) { mem_(st); }

void cmdClearMem(Workspace& ws, EnvState& st, LoopState&) {
  // Held across intmem_ and put back at the end, so that rebuilding the tables cannot change which
  // workspace the session uses.
  std::int32_t* base = st.mem.workspaceBase;
  // Every model block is released through its handle first, so that no handle
  // variable still names a block once the tables are rebuilt.
  rlscompandgen_(ws, st);
  rlsblk_(st, st.comp.codeBlock);
  intmem_(ws, st);
  st.mem.workspaceBase = base;
}

void cmdTake(Workspace&, EnvState& st, LoopState&) { dotake_(st); }

void cmdDivert(Workspace& ws, EnvState& st, LoopState&) {
  int status = 0;
  dodive_(st, 0, nullptr, "wt", status);
  // Only statuses 1 and 2 have a message; any other value returns silently.
  if (status == 1) errmsh_(&ws, st, 138);
  if (status == 2) errmsh_(&ws, st, 139);
}

void cmdRevert(Workspace&, EnvState& st, LoopState&) { dorvrt_(st); }

void cmdPause(Workspace& ws, EnvState& st, LoopState&) { pause_(ws, st); }

void cmdSet(Workspace& ws, EnvState& st, LoopState&) { setpcom_(ws, st); }

}  // namespace zolma
