// Console input and line scanning: the line reader behind every prompt and
// question, and the scanners that read words, numbers, signs, quoted texts and
// line ranges from the CommandLine (st.con.inputLine, 1-based positions, with
// its as-typed copy st.con.typedLine, length st.con.lineLength and scan position
// st.con.scanPos).
#pragma once

#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Reads a line into buf (1-based positions, at most maxLen characters) from the
// innermost TAKE file or the terminal, unless a further word on the current line
// answers first. prompt holds `units` two-character units. mode 1: command input
// (upper-cased, "!" lines skipped); 0: model text (case kept). length 0 = empty
// answer. A line of maxLen or more characters is refused whole: message 3, an
// empty answer.
void gettxt_(EnvState& st, std::string_view prompt, int units, std::span<char> buf, int maxLen,
             int& scanPos, int& length, int mode);
// gettxt_ on the CommandLine with mode 1.
void getrsp_(EnvState& st, std::string_view prompt, int units);
// As getrsp_ for a password: a line read for it is never echoed.
void getsecret_(EnvState& st, std::string_view prompt, int units);
// True once standard input has ended (or failed): the command loop ends the
// session as QUIT does.
bool inputEnded(const EnvState& st);
// Clears the CommandLine and asks with getrsp_; an odd length is raised by one
// and written back. Result 0.
int paws_(EnvState& st, std::string_view prompt, int& length);
// PAUS: shows the text after the command word and waits for Enter on the
// terminal, even inside a TAKE file.
void pause_(Workspace& ws, EnvState& st);
// Run-time "?" values: kind 1 data values, else starting values. status 1 when
// an empty answer ended the questions.
void getrti_(Workspace& ws, EnvState& st, int kind, int& status);
void getrtv_(Workspace& ws, EnvState& st, int variable, int kind, int& status);
// "Row?": a line range of the model text (ALL, n, n-m); 0 and 0 for an empty
// answer.
void read2h_(Workspace& ws, EnvState& st, int& first, int& last);
// copy := text (length characters) with a..z upper-cased.
void ushift_(std::string_view text, int length, std::span<char> copy);
// count := the model's line count.
void i2xtr_(EnvState& st, int& count);

// --- Scanners over the CommandLine (p = the scan position on entry) ----------

// The first non-blank character after p (a blank, position length + 1, when none).
void getch_(EnvState& st, char& c);
// An unsigned number from p (blanks skipped). status 0, 1 bad number, 2 too
// large; the position then stays.
void getnum_(EnvState& st, int& status, double& value);
// "+" 1.0, "-" -1.0 from p (blanks skipped), else 0.0 and the position stays.
void getsgn_(EnvState& st, double& sign);
// An optionally signed number from p: getsgn_ then getnum_; value carries the
// sign (no sign reads as "+").
void readSignedNumber(EnvState& st, int& status, double& value);
// Moves past the current word to the blank after it; the position is stored only
// when bit 0 of flag is set.
void nxblnk_(EnvState& st, int flag);
// Characters p .. the blank after the current word, at most 32, blank padded.
void gettoken_(EnvState& st, std::span<char, 32> token);
// A quoted string right after the blank that ends the current word.
void getcst_(EnvState& st, std::span<char> text, int& length);
// The rest of the line after the current word up to "!", with blanks inside
// parentheses dropped and other runs of blanks made one.
void getcvn2_(EnvState& st, std::span<char> text, int& length);
// Moves to the next non-blank character; reads a new line (current prompt) when
// none is left or it is "!".
void nxchar_(EnvState& st);
// The next non-blank character by the model-text character scanner.
void rdchar_(EnvState& st, char comment, char& c);
// An integral line number 1..the model's line count; 0 when none.
void read1r_(EnvState& st, int& line);

}  // namespace zolma
