/* A host program of libzolma that uses it carelessly: handles that were deleted or
   never created, a log file opened and closed from inside a callback while a script's
   DIVERT is active, a page length set by a script, echoed script lines, a log path of more than 512 characters, floating-point traps
   left on, short pieces written to standard output, values read before the first
   incumbent, environments created, run and deleted on several threads at once, and
   one deleted by an exit handler. Prints "FAIL ..." lines and exits 1 on
   a failure. */
#define _GNU_SOURCE /* feenableexcept */
#include <fenv.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "zolma.h"

static int failures = 0;
static pthread_mutex_t failureLock = PTHREAD_MUTEX_INITIALIZER;

#define CHECK(cond)                                                   \
  do {                                                                \
    if (!(cond)) {                                                    \
      pthread_mutex_lock(&failureLock);                               \
      printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #cond);          \
      ++failures;                                                     \
      pthread_mutex_unlock(&failureLock);                             \
    }                                                                 \
  } while (0)

/* Every export handed a handle that is no live environment answers 3 and touches
   nothing: one deleted before, and an address of the host's own memory. */
static void check_dead_handles(void) {
  static char foreign[512];
  double values[2] = {0, 0};
  double d = -1;
  int index = -1;
  int n = -1;
  pZolmaEnv deleted = KXcreateEnvZlm();
  pZolmaEnv handles[2];
  memset(foreign, 0x5a, sizeof foreign);
  CHECK(deleted != NULL);
  CHECK(KXdeleteEnvZlm(deleted) == ZOLMA_OK);
  handles[0] = deleted;
  handles[1] = foreign;
  for (int k = 0; k < 2; ++k) {
    pZolmaEnv h = handles[k];
    CHECK(KXdeleteEnvZlm(h) == ZOLMA_ERR_NULL);
    CHECK(KXexecuteScriptZlm(h, "QUIT\n") == ZOLMA_ERR_NULL);
    CHECK(KXopenLogFileZlm(h, "dead.log") == ZOLMA_ERR_NULL);
    CHECK(KXcloseLogFileZlm(h) == ZOLMA_ERR_NULL);
    CHECK(KXsetPointerZlm(h, values, &index) == ZOLMA_ERR_NULL);
    CHECK(KXclearPointersZlm(h) == ZOLMA_ERR_NULL);
    CHECK(KXsetCallbackSolverZlm(h, NULL, NULL) == ZOLMA_ERR_NULL);
    CHECK(KXsetCallbackErrorZlm(h, NULL, NULL) == ZOLMA_ERR_NULL);
    CHECK(KXgetCallbackInfoZlm(h, ZOLMA_INF_VARIABLES, &n) == ZOLMA_ERR_NULL);
    CHECK(KXgetCallbackInfoZlm(h, ZOLMA_INF_OBJECTIVE, &d) == ZOLMA_ERR_NULL);
    CHECK(KXgetCallbackVarPrimalZlm(h, "X", values) == ZOLMA_ERR_NULL);
  }
  CHECK(index == -1 && n == -1 && d == -1.0);
  CHECK(fopen("dead.log", "r") == NULL);
}

/* Reads a whole file into buf (at most size - 1 bytes); -1 when it does not open. */
static long read_file(const char* path, char* buf, long size) {
  FILE* f = fopen(path, "rb");
  long n;
  if (!f) return -1;
  n = (long)fread(buf, 1, (size_t)(size - 1), f);
  fclose(f);
  buf[n] = '\0';
  return n;
}

/* What the error callback does with the log at each message. */
enum LogAction { OPEN_LOG, CLOSE_LOG, OPEN_AND_CLOSE_LOG };

static void log_from_callback(pZolmaEnv env, void* user, int message, char* text) {
  const enum LogAction action = *(const enum LogAction*)user;
  (void)message;
  (void)text;
  if (action != CLOSE_LOG) KXopenLogFileZlm(env, "callback.log");
  if (action != OPEN_LOG) KXcloseLogFileZlm(env);
}

/* A log opened or closed while a script's DIVERT is active leaves the diversion's
   file alone: every message printed while output was diverted is in its file. */
static void check_log_from_callback(void) {
  static char text[1 << 16];
  static const enum LogAction actions[] = {OPEN_LOG, CLOSE_LOG, OPEN_AND_CLOSE_LOG};
  for (int k = 0; k < 3; ++k) {
    enum LogAction action = actions[k];
    pZolmaEnv env = KXcreateEnvZlm();
    remove("diverted.txt");
    CHECK(KXsetCallbackErrorZlm(env, log_from_callback, &action) == ZOLMA_OK);
    if (action == CLOSE_LOG) CHECK(KXopenLogFileZlm(env, "callback.log") == ZOLMA_OK);
    CHECK(KXexecuteScriptZlm(env, "SET TERSEO 0\nDIVERT diverted.txt\nBOGUS1\nBOGUS2\nRVRT\n"
                                  "BOGUS3\nQUIT\n") == ZOLMA_OK);
    CHECK(read_file("diverted.txt", text, sizeof text) > 0);
    CHECK(strstr(text, "Invalid command: BOGUS1") != NULL);
    CHECK(strstr(text, "Invalid command: BOGUS2") != NULL);
    CHECK(strstr(text, "BOGUS3") == NULL);
    /* The environment goes on: a second script, and its log, work as before. */
    CHECK(KXopenLogFileZlm(env, "after.log") == ZOLMA_OK);
    CHECK(KXsetCallbackErrorZlm(env, NULL, NULL) == ZOLMA_OK);
    CHECK(KXexecuteScriptZlm(env, "BOGUS4\nQUIT\n") == ZOLMA_OK);
    CHECK(KXcloseLogFileZlm(env) == ZOLMA_OK);
    CHECK(read_file("after.log", text, sizeof text) > 0);
    CHECK(strstr(text, "Invalid command: BOGUS4") != NULL);
    CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
  }
}

/* A log path of more than 512 characters is opened whole: 250 times "./" and a
   30-character name, which cut at 512 characters would name "abcdefghijkl". */
static void check_long_log_path(void) {
  static const char name[] = "abcdefghijklmnopqrstuvwxyz.log";
  static char path[600];
  static char text[1 << 14];
  pZolmaEnv env = KXcreateEnvZlm();
  for (int k = 0; k < 250; ++k) memcpy(path + 2 * k, "./", 2);
  memcpy(path + 500, name, sizeof name);
  CHECK(KXopenLogFileZlm(env, "first.log") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET TERSEO 0\nBOGUS_A\nQUIT\n") == ZOLMA_OK);
  CHECK(KXopenLogFileZlm(env, path) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "BOGUS_B\nQUIT\n") == ZOLMA_OK);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
  CHECK(read_file("first.log", text, sizeof text) > 0);
  CHECK(strstr(text, "BOGUS_A") != NULL && strstr(text, "BOGUS_B") == NULL);
  CHECK(read_file(name, text, sizeof text) > 0);
  CHECK(strstr(text, "BOGUS_A") == NULL && strstr(text, "BOGUS_B") != NULL);
  CHECK(read_file("abcdefghijkl", text, sizeof text) < 0);
}

/* A host that traps division by zero, invalid operations and overflow: the solvers
   meet those on their way, and must neither stop the process nor lose the answer;
   the host's traps are on again once the script is over. The LP is max 3X + 2Y,
   X + Y <= 4, X + 3Y <= 6, X <= 3: X = 3, Y = 1 by hand (corners (3,0), (3,1),
   (0,2) give 9, 11, 4). The NLP, min (X - 1)^2 + (Y - 2)^2 with X + Y <= 1, has its
   optimum where the gradient is normal to the line: X = 0, Y = 1. */
static void check_floating_point_traps(void) {
  const int traps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
  double xy[2] = {-1, -1};
  int index = 0;
  int lp;
  int nlp;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetPointerZlm(env, xy, &index) == ZOLMA_OK && index == 1);
  feenableexcept(traps);
  lp = KXexecuteScriptZlm(env, "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\n"
                               "X + 3*Y <= 6;\nX <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\n"
                               "END\nGO\nQUIT\n");
  CHECK(fegetexcept() == traps);
  CHECK(lp == ZOLMA_OK && xy[0] == 3.0 && xy[1] == 1.0);
  nlp = KXexecuteScriptZlm(env, "SET TERSEO 3\nMODEL:\nMIN = (X - 1)^2 + (Y - 2)^2;\n"
                                "X + Y <= 1;\n@FREE(X); @FREE(Y);\nDATA:\n@POINTER(1) = X, Y;\n"
                                "ENDDATA\nEND\nGO\nQUIT\n");
  CHECK(fegetexcept() == traps);
  fedisableexcept(traps);
  CHECK(nlp == ZOLMA_OK);
  CHECK(xy[0] > -1e-5 && xy[0] < 1e-5 && xy[1] > 1 - 1e-5 && xy[1] < 1 + 1e-5);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A page length set by a script does not make the library wait for an answer: the
   lines after it are the script's, and the model is solved (x = 3, y = 1, 11). */
static void check_page_length_in_scripts(void) {
  double xy[2] = {-1, -1};
  int index = 0;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetPointerZlm(env, xy, &index) == ZOLMA_OK && index == 1);
  CHECK(KXexecuteScriptZlm(env, "SET LENPAG 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\n"
                                "X + 3*Y <= 6;\nX <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\n"
                                "END\nGO\nQUIT\n") == ZOLMA_OK);
  CHECK(xy[0] == 3.0 && xy[1] == 1.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* With ECHOIN on, the log shows each script line after its one-unit prompt, and no
   prompt stands alone in it (a host reads no console). */
static void check_echo_in_the_log(void) {
  static char text[1 << 14];
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXopenLogFileZlm(env, "echo.log") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET ECHOIN 1\nMODEL:\nMAX = 3*X;\nX <= 4;\nEND\nGO\n"
                                "QUIT\n") == ZOLMA_OK);
  CHECK(KXcloseLogFileZlm(env) == ZOLMA_OK);
  CHECK(read_file("echo.log", text, sizeof text) > 0);
  CHECK(strstr(text, "\n: MODEL:\n? MAX = 3*X;\n? X <= 4;\n? END\n") != NULL);
  CHECK(strstr(text, "\n: \n") == NULL && strstr(text, ": : ") == NULL);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* Runs a script with the process's standard output sent to a file; the file's
   text goes to buf. */
static long script_output(pZolmaEnv env, const char* script, char* buf, long size) {
  int saved;
  FILE* f = fopen("stdout.txt", "w");
  fflush(stdout);
  saved = dup(fileno(stdout));
  dup2(fileno(f), fileno(stdout));
  fclose(f);
  CHECK(KXexecuteScriptZlm(env, script) == ZOLMA_OK);
  fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  return read_file("stdout.txt", buf, size);
}

/* @WRITE output in pieces of one or two characters reaches standard output whole;
   the prompts ": " and "? " do not (a host reads no console). */
static void check_short_pieces_on_stdout(void) {
  static char text[1 << 14];
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(script_output(env, "SET TERSEO 2\nMODEL:\nCALC:\n@WRITE(7, @NEWLINE(1));\n"
                           "@WRITE('A', 'B', 5, @NEWLINE(1));\n@WRITE(':', @NEWLINE(1));\n"
                           "ENDCALC\nMAX = Z;\nZ <= 1;\nEND\nGO\nQUIT\n",
                      text, sizeof text) > 0);
  CHECK(strstr(text, "\n7\nAB5\n:\n") != NULL);
  CHECK(strstr(text, "\n: ") == NULL && strstr(text, "\n? ") == NULL);
  CHECK(strncmp(text, ": ", 2) != 0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* Each thread creates its environment, solves the same LP four times with new
   objective coefficients in @POINTER(1), and deletes it; three times over.
     max C1 X1 + C2 X2, X1 + X2 <= 4, X1 + 3 X2 <= 6, X1 <= 3.
   By hand: the corners are (0,0), (3,0), (3,1), (0,2). C = (3k, 2k) is largest at
   (3,1) (11k against 9k and 4k); C = (1, 5k) at (0,2) (10k against 3 + 5k, 3). */
static const char* kThreadLp =
    "SET TERSEO 3\nMODEL:\nSETS:\nP /1..2/: C, X;\nENDSETS\nDATA:\nC = @POINTER(1);\n"
    "@POINTER(2) = X;\nENDDATA\nMAX = @SUM(P(I): C(I) * X(I));\nX(1) + X(2) <= 4;\n"
    "X(1) + 3 * X(2) <= 6;\nX(1) <= 3;\nEND\nGO\nQUIT\n";

static void* solve_in_thread(void* arg) {
  (void)arg;
  for (int round = 0; round < 3; ++round) {
    double c[2];
    double x[2];
    int index = 0;
    pZolmaEnv env = KXcreateEnvZlm();
    CHECK(env != NULL);
    CHECK(KXsetPointerZlm(env, c, &index) == ZOLMA_OK && index == 1);
    CHECK(KXsetPointerZlm(env, x, &index) == ZOLMA_OK && index == 2);
    for (int k = 1; k <= 4; ++k) {
      c[0] = k % 2 ? 3.0 * k : 1.0;
      c[1] = k % 2 ? 2.0 * k : 5.0 * k;
      x[0] = x[1] = -1;
      CHECK(KXexecuteScriptZlm(env, kThreadLp) == ZOLMA_OK);
      if (k % 2) {
        CHECK(x[0] == 3.0 && x[1] == 1.0);
      } else {
        CHECK(x[0] == 0.0 && x[1] == 2.0);
      }
    }
    CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
    CHECK(KXdeleteEnvZlm(env) == ZOLMA_ERR_NULL);
  }
  return NULL;
}

static void check_threads(void) {
  pthread_t threads[4];
  for (int k = 0; k < 4; ++k) CHECK(pthread_create(&threads[k], NULL, solve_in_thread, NULL) == 0);
  for (int k = 0; k < 4; ++k) pthread_join(threads[k], NULL);
}

struct Reads {
  int good; /* reads whose values are 0 or 1 */
  int bad;  /* reads of anything else */
};

static int read_binaries(pZolmaEnv env, int reserved, void* user) {
  struct Reads* r = (struct Reads*)user;
  double x[6];
  (void)reserved;
  if (KXgetCallbackVarPrimalZlm(env, "X", x) == ZOLMA_OK) {
    int binary = 1;
    for (int k = 0; k < 6; ++k) binary = binary && (x[k] == 0.0 || x[k] == 1.0);
    if (binary) {
      ++r->good;
    } else {
      ++r->bad;
    }
  }
  return 0;
}

/* Values read from the solver callback during a binary knapsack are incumbents,
   0 or 1 each, never the mark of a value not yet set, also before the first
   incumbent. The answer, 31 (items 1, 2, 4: weights 5 + 7 + 3 = 15), is the best
   of the 64 subsets (enumerated below). */
static void check_values_before_incumbents(void) {
  static const double value[6] = {10, 13, 7, 8, 11, 9};
  static const double weight[6] = {5, 7, 4, 3, 6, 5};
  struct Reads r = {0, 0};
  double x[6] = {-1, -1, -1, -1, -1, -1};
  double best = 0;
  double found = 0;
  int index = 0;
  pZolmaEnv env = KXcreateEnvZlm();
  for (int subset = 0; subset < 64; ++subset) {
    double v = 0;
    double w = 0;
    for (int k = 0; k < 6; ++k) {
      if (subset & (1 << k)) {
        v += value[k];
        w += weight[k];
      }
    }
    if (w <= 15 && v > best) best = v;
  }
  CHECK(KXsetPointerZlm(env, x, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetCallbackSolverZlm(env, read_binaries, &r) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET TERSEO 3\nMODEL:\nSETS:\nI /1..6/: V, W, X;\nENDSETS\n"
                                "DATA:\nV = 10 13 7 8 11 9;\nW = 5 7 4 3 6 5;\n@POINTER(1) = X;\n"
                                "ENDDATA\nMAX = @SUM(I: V*X);\n@SUM(I: W*X) <= 15;\n"
                                "@FOR(I: @BIN(X));\nEND\nGO\nQUIT\n") == ZOLMA_OK);
  for (int k = 0; k < 6; ++k) found += value[k] * x[k];
  CHECK(best == 31.0 && found == best);
  CHECK(r.good > 0);
  CHECK(r.bad == 0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

static int read_bounded(pZolmaEnv env, int reserved, void* user) {
  struct Reads* r = (struct Reads*)user;
  double x = 0;
  (void)reserved;
  if (KXgetCallbackVarPrimalZlm(env, "X", &x) == ZOLMA_OK) {
    if (x >= 2.0 && x <= 10.0) {
      ++r->good;
    } else {
      ++r->bad;
    }
  }
  return 0;
}

/* The same for the global solver, whose progress reports give the best objective
   as 1e30 while it has none: no value outside X's bounds is ever read. The
   minimum of sin(X) + X/10 on [2, 10] is where cos(X) = -0.1 and sin(X) < 0:
   X = 2 pi - acos(-0.1) = 4.61222 (the ends give 1.11 and 0.46, above -0.534). */
static void check_values_of_global_solves(void) {
  struct Reads r = {0, 0};
  double x = -1;
  int index = 0;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetPointerZlm(env, &x, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetCallbackSolverZlm(env, read_bounded, &r) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET TERSEO 3\nSET GLOBAL 1\nMODEL:\nMIN = @SIN(X) + 0.1*X;\n"
                                "X >= 2;\nX <= 10;\nDATA:\n@POINTER(1) = X;\nENDDATA\nEND\nGO\n"
                                "QUIT\n") == ZOLMA_OK);
  CHECK(x > 4.6121 && x < 4.6123);
  CHECK(r.bad == 0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* Deleted by an exit handler that was registered before the library's first use,
   so that it runs after the library's own static destructors: the environment is
   still known there. */
static pZolmaEnv atExitEnv = NULL;

static void delete_at_exit(void) {
  if (KXdeleteEnvZlm(atExitEnv) != ZOLMA_OK) {
    printf("FAIL %s:%d: the environment was not deleted at exit\n", __FILE__, __LINE__);
    fflush(stdout);
    _exit(1);
  }
}

int main(void) {
  atexit(delete_at_exit);
  atExitEnv = KXcreateEnvZlm();
  CHECK(KXexecuteScriptZlm(atExitEnv, "QUIT\n") == ZOLMA_OK);
  check_dead_handles();
  check_log_from_callback();
  check_long_log_path();
  check_floating_point_traps();
  check_page_length_in_scripts();
  check_echo_in_the_log();
  check_short_pieces_on_stdout();
  check_values_before_incumbents();
  check_values_of_global_solves();
  check_threads();
  if (failures == 0) printf("host_misuse: all checks passed\n");
  return failures ? 1 : 0;
}
