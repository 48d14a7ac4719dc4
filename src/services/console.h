// Console output: the line printer with its page pauses, the writer that may
// leave out the line end, blank lines, status-line posting and the display of a
// text held in a Workspace character block.
//
// A null StreamUnit is the console (standard output). Lines are blank-padded
// texts; a NUL ends a line early. Only the first LINLEN characters are shown and
// trailing blanks are never written.
#pragma once

#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Fills the console's fields of a new session record.
void initConsoleState(EnvState& st);

// Writes the line and a line end. A stream other than st.con.terminalOutput is a
// file (no counting, no pause); the terminal output pauses every LENPAG lines
// (" --- Press <Enter> ---") unless a diversion is active or batch mode is on.
// An all-blank line is written as one blank.
void lprint_(EnvState& st, StreamUnit stream, std::string_view line);
// As lprint_, with a line end only when lineFeed != 0; an all-blank line is
// written empty. A failed file write reports message 195.
void lprintlf_(EnvState& st, StreamUnit stream, std::string_view line, int lineFeed);
// Writes n blank lines; n <= 0 writes none.
void blankl_(EnvState& st, StreamUnit stream, int n);
// Posts a one-line status text (up to its first NUL): a blank and the text on
// the current output and again on the terminal output when a diversion is
// active; nothing when TERSEO >= 2. The integer is ignored.
void kxbpost_(EnvState& st, int ignored, std::string_view text);
void setpane0lock2_(EnvState& st, std::string_view text);
// Shows `length` characters (at most LINLEN) of character block `block` from its
// 1-based position `first` on the terminal output, between two blank lines.
// status is always 0.
void dmpstr_(Workspace& ws, EnvState& st, BlockHandle block, int first, int length, int& status);

// --- The raw console (program: standard input and output) -------------------

// Writes the text, and a line end when lineEnd is true, to the console; a text
// without a line end (a prompt) is shown at once. Negative on failure.
int ttywrite_(EnvState& st, std::string_view text, bool lineEnd);
// Sends the lines the console holds: after a message, a status or progress line,
// so that a reader of a file or a pipe sees them while the work goes on.
// Negative on failure.
int ttyflush_(EnvState& st);
// Reads one console line, or its next piece, into buf: at most buf.size() - 1
// characters, NUL-terminated, the line end not stored. length := characters
// stored; complete := the line end (or the end of input) was reached, else the
// rest of the line is left for the next read. Result: 0 a line or piece, 1 end
// of input before any character, 2 read failure.
int ttyread_(EnvState& st, std::span<char> buf, int& length, bool& complete);
// The same read from a C stream (a command file, or standard input for the
// program's console). A NUL byte in the line is read as a blank, so that it
// neither cuts the line short nor joins the next line to it.
int readStreamLine(StreamUnit stream, std::span<char> buf, int& length, bool& complete);

// --- The program only ------------------------------------------------------------

// Standard output line-buffered on a terminal, block-buffered on a file or a pipe.
void consoleoutput_();
// From a signal handler about to end the program: writes out what standard
// output holds (async-signal-safe; nothing while a flush is under way).
void consoleflushsignal_();

}  // namespace zolma
