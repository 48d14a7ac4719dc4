// Window-only hooks: where a windowed front end would show progress, status and
// message boxes (the chart back end is core/charts.h). These builds have no
// window; every hook ignores its arguments and does nothing or answers a fixed
// value that its callers rely on.
// The library replaces the few that reach its host (progress, interrupt, the
// message capture and thisistheapi_); those live in tty_hooks.cpp.
#pragma once

#include <string_view>

#include "base/types.h"

namespace zolma {

// --- Hooks that answer ---------------------------------------------------------

// 0 in the program (the chart functions compile); the library answers -1.
int thisistheapi_(EnvState& st);
// The integer and global solvers' incumbent callback (userData is the
// EnvState): 0 in the program, the solve goes on; the library stores the
// incumbent and answers -1 to stop the solve when a stop is pending.
int zolmcallbackmipngop_(void* model, void* userData, double objective, double* primal);
// 1; ignored by its callers.
int setzolmastabilityflag_(EnvState& st, int flag);
// flag := 1 while an interrupt is requested: in the program by Ctrl-C during a
// solve, in the library by the host's solver callback.
void userinterrupt_(void* handleSlot, int& flag);
// The program only: Ctrl-C (SIGINT) during a solve requests the user interrupt;
// at any other time it ends the program.
void consoleinterrupts_();
// status := 0; nothing is stored.
void addobjtooutline_(EnvState& st, int kind, std::string_view name, int& status);

// --- Hooks that do nothing -----------------------------------------------------

void printb_(EnvState& st, StreamUnit stream);
// A status report: code (its sign ignored) names what the value is (1 variables,
// 2 rows, 3 nonzeros, 4 integer variables, 5 nonlinear nonzeros, 6 nonlinear
// rows, 7 nonlinear variables; 0 with value 0: a solve starts).
void statupd_(EnvState& st, int code, int value);
void nwatsupc_(EnvState& st, int code);
void watsupgen_(EnvState& st, int code);
void windoz_(EnvState& st);
void kxbremv_(EnvState& st);
void kxbupdt_(EnvState& st, int code);
void sigboxf_(EnvState& st, int code);
void setintbutton_(EnvState& st, int code);
void updatesolvebuttons_(EnvState& st, int code);
void showstatuswindow_(EnvState& st, int code);
void displaystatusbar_(EnvState& st, int code);
void newoutlinesready_(EnvState& st);
void selectmultimipsolution_(EnvState& st, int code);
void getgeneratestatus_(EnvState& st, int code);
void setfeintflag_(EnvState& st, int code);
void clrsts_(EnvState& st, int code);
void clrstat_(EnvState& st);
void setpane0unlock_(EnvState& st);
void recvar_(EnvState& st, int code);
void nullname_(EnvState& st);
void getrtic_(EnvState& st);
// errmsh_'s hooks: beep at the start, flush around the output, error box with
// the number at the end of pass 1, line feed after a source-line tail.
void beeper_(EnvState& st);
void gotolf_(EnvState& st);
void ebox_(EnvState& st, int n);

// --- Message capture (the library hands each message to its host) --------------

// phase 0: starts capturing the lines of message n (pass 1 of errmsh_); while
// st.embed.capture.on is set the line printer appends every line it writes to
// st.embed.capture.buffer (CR LF line ends, at most 4,096 bytes). phase 1: ends
// the capture and hands number and text to the host's error callback. The
// program has no host: nothing is captured.
void record_(EnvState& st, int n, int phase);

}  // namespace zolma
