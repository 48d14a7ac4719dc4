// The message printer: the frame of every numbered message (error-code line,
// the message's lines, a closing blank line), the filters (TERSEO 3, the
// once-only group), and the two passes: the terminal output, then an active
// diversion.
#include "core/messages.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/message_catalogue.h"
#include "core/message_print.h"

namespace zolma {

namespace {

bool onceOnly(int n) { return n == 73 || n == 90 || n == 109 || n == 172; }

void printPass(Workspace* ws, EnvState& st, int n, StreamUnit out, bool first) {
  st.msg.captureMessage = n;
  ptekod_(st, out, n);
  if (first) record_(st, n, 0);
  printMessageLines(MessagePass{ws, st, n, out}, messageText(n));
  blankl_(st, out, 1);
  if (first) {
    record_(st, n, 1);
    ebox_(st, n);
  }
}

}  // namespace

std::string_view messageText(int n) {
  if (n >= kSeriousError) return kSeriousText;
  std::string_view text = "@unexpected";
  if (n >= 0 && n < 120) text = kMessages0[static_cast<std::size_t>(n)].text;
  if (n >= 120 && n < 240) text = kMessages1[static_cast<std::size_t>(n - 120)].text;
  if (n >= 240 && n <= kMessageLast) text = kMessages2[static_cast<std::size_t>(n - 240)].text;
  return text == "@unexpected" ? kUnexpectedText : text;
}

void ptekod_(EnvState& st, StreamUnit stream, int n) {
  char code[8];
  std::snprintf(code, sizeof code, "%5d", n);
  const std::string number = std::string(code).size() > 5 ? "*****" : code;
  blankl_(st, stream, 1);
  lprint_(st, stream, " [Error Code:" + number + "]");
  blankl_(st, stream, 1);
}

void errmsh_(Workspace* ws, EnvState& st, int n) {
  // The once-only count and the output streams are touched by one message at a
  // time. Recursive, as a message's own output may report a message.
  const std::lock_guard<std::recursive_mutex> guard(st.msg.lock.mutex);
  st.msg.lastMessage = n;
  if (st.params.terseo >= 3) return;
  if (onceOnly(n) && ++st.msg.onceOnlyCount >= 2) return;
  beeper_(st);
  printPass(ws, st, n, st.con.terminalOutput, true);
  if (st.con.currentOutput != st.con.terminalOutput)
    printPass(ws, st, n, st.con.currentOutput, false);
  ttyflush_(st);
}

}  // namespace zolma
