// TAKE and DIVERT streams: the stack of nested command files (the innermost is
// the current input), the stack of nested output files (the innermost is the
// current output), the file-name question, the start-up file AUTOZM.DAT and the
// library's log file.
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

// Asks "File name?" unless the line holds a further word and opens the file:
// mode 1 for reading ("rt", retried with the upper-cased name), else for
// writing ("wt", as typed only). stream stays null on an empty answer (silent)
// or a failure (message 7).
void lunget2_(EnvState& st, StreamUnit& stream, int mode);
// Asks for a file name like lunget2_ but opens nothing: the name as typed, empty
// when none was given.
std::string lungetname_(EnvState& st);
// TAKE: opens a command file one level deeper (message 6 at ten levels).
void dotake_(EnvState& st);
// DIVERT: with length < 1 asks for the name (lunget2_, "wt"); else opens the
// first `length` characters of name with the C mode. status 0 done, 1 ten
// levels already, 2 the file did not open (T2 holds its name).
void dodive_(EnvState& st, int length, const char* name, const char* mode, int& status);
// Closes the innermost diversion; output returns to the level below.
void dorvrt_(EnvState& st);
// Closes every TAKE file still open; input returns to the terminal.
void closetakefiles_(EnvState& st);
// Starts a session's input: makes AUTOZM.DAT in the working directory TAKE
// level 1 when it can be opened.
void autozm_(EnvState& st);
// The library's log file replaces the terminal output. status 0 done, 1 failed
// or a log already open.
void dvrtout_(EnvState& st, const char* path, int& status);
// Closes the log file; terminal and current output return to the console.
int rvrtout_(EnvState& st);

}  // namespace zolma
