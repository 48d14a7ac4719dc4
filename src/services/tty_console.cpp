// The program's raw console: lines to standard output, lines from standard input,
// and the buffering of standard output.
//
// A terminal gets each line as it is finished. A file or a pipe gets whole
// blocks (a system call per line was a tenth of a large report's cost), and the
// console is flushed wherever someone may be waiting for a line: before the
// program reads input (after a prompt), after every numbered message, status
// line and solver progress line, when a solve starts, at exit, and from the
// interrupt handler before Ctrl-C ends the program.
#include <stdio_ext.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "base/envstate.h"
#include "services/console.h"

namespace zolma {

namespace {

constexpr std::size_t kOutputBufferSize = std::size_t{1} << 16;

// Standard output's buffer when it is a file or a pipe; the interrupt handler
// writes out what it holds.
char gOutput[kOutputBufferSize];
bool gBlockBuffered = false;
// Set while a flush of ours runs: the handler then leaves the buffer alone.
volatile std::sig_atomic_t gFlushing = 0;

int flushOutput() {
  gFlushing = 1;
  const int result = std::fflush(stdout);
  gFlushing = 0;
  return result == 0 ? 0 : -1;
}

}  // namespace

void consoleoutput_() {
  if (isatty(STDOUT_FILENO)) {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return;
  }
  gBlockBuffered = std::setvbuf(stdout, gOutput, _IOFBF, sizeof gOutput) == 0;
}

void consoleflushsignal_() {
  if (!gBlockBuffered || gFlushing) return;
  // What the C library has not yet written lies at the start of the buffer.
  const std::size_t pending = __fpending(stdout);
  std::size_t done = 0;
  while (done < pending && pending <= sizeof gOutput) {
    const ssize_t n = write(STDOUT_FILENO, gOutput + done, pending - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int ttywrite_(EnvState&, std::string_view text, bool lineEnd) {
  // A text that would overflow the buffer flushes it first, here, so that the C
  // library never flushes in the middle of a write behind the handler's back.
  if (gBlockBuffered && __fpending(stdout) + text.size() + 1 > sizeof gOutput &&
      flushOutput() != 0) {
    return -1;
  }
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return -1;
  if (lineEnd) return std::fputc('\n', stdout) == EOF ? -1 : 0;
  // A prompt stays on its line: show it before the program waits for input.
  return flushOutput();
}

int ttyflush_(EnvState&) { return flushOutput(); }

int ttyread_(EnvState&, std::span<char> buf, int& length, bool& complete) {
  flushOutput();
  return readStreamLine(stdin, buf, length, complete);
}

}  // namespace zolma
