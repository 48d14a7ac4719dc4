/* A small host program of libzolma: drives the exported interface as a C program
   would and checks each result. Prints "FAIL ..." lines and exits 1 on a failure. */
#include <stdio.h>
#include <string.h>

#include "zolma.h"

static int failures = 0;

#define CHECK(cond)                                                   \
  do {                                                                \
    if (!(cond)) {                                                    \
      printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #cond);          \
      ++failures;                                                     \
    }                                                                 \
  } while (0)

static void check_null_arguments(void) {
  double d = 0;
  int i = 0;
  CHECK(KXdeleteEnvZlm(NULL) == ZOLMA_ERR_NULL);
  CHECK(KXexecuteScriptZlm(NULL, "QUIT\n") == ZOLMA_ERR_NULL);
  CHECK(KXopenLogFileZlm(NULL, "x.log") == ZOLMA_ERR_NULL);
  CHECK(KXgetCallbackInfoZlm(NULL, 0, &i) == ZOLMA_ERR_NULL);
  CHECK(KXsetPointerZlm(NULL, &d, &i) == ZOLMA_ERR_NULL);
  CHECK(KXgetCallbackVarPrimalZlm(NULL, "X", &d) == ZOLMA_ERR_NULL);
}

static void check_callback_info_at_creation(pZolmaEnv env) {
  int n = -1;
  double d = -1;
  for (int item = 0; item <= 8; ++item) {
    CHECK(KXgetCallbackInfoZlm(env, item, &n) == ZOLMA_OK);
    CHECK(n == 0);
  }
  CHECK(KXgetCallbackInfoZlm(env, 9, &d) == ZOLMA_OK && d == 0.0);
  CHECK(KXgetCallbackInfoZlm(env, 10, &d) == ZOLMA_OK && d == 0.0);
  d = 7.0;
  CHECK(KXgetCallbackInfoZlm(env, 11, &d) == ZOLMA_ERR_NOT_AVAILABLE && d == 7.0);
  CHECK(KXgetCallbackInfoZlm(env, 12, &d) == ZOLMA_ERR_NOT_AVAILABLE);
  CHECK(KXgetCallbackInfoZlm(env, 13, &d) == ZOLMA_ERR_ITEM);
  CHECK(KXgetCallbackInfoZlm(env, -1, &d) == ZOLMA_ERR_ITEM);
  CHECK(KXgetCallbackInfoZlm(env, 13, NULL) == ZOLMA_ERR_NULL);
}

static void check_pointer_numbering(pZolmaEnv env) {
  double a[2], b[2];
  int index = -1;
  CHECK(KXsetPointerZlm(env, a, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetPointerZlm(env, b, &index) == ZOLMA_OK && index == 2);
  CHECK(KXsetPointerZlm(env, a, &index) == ZOLMA_OK && index == 3);
  CHECK(KXclearPointersZlm(env) == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, b, &index) == ZOLMA_OK && index == 1);
}

static void check_no_values_between_scripts(pZolmaEnv env) {
  double x = 0;
  CHECK(KXgetCallbackVarPrimalZlm(env, "X", &x) == ZOLMA_ERR_NOT_AVAILABLE);
}

/* Reads a whole file into buf (at most size - 1 bytes); returns the length. */
static long read_file(const char* path, char* buf, long size) {
  FILE* f = fopen(path, "rb");
  long n = 0;
  if (f) {
    n = (long)fread(buf, 1, (size_t)(size - 1), f);
    fclose(f);
  }
  buf[n] = '\0';
  return n;
}

struct Messages {
  int count;
  int last;
  int interrupts; /* message 73 seen */
  char text[4096];
};

static void on_error(pZolmaEnv env, void* user, int message, char* text) {
  struct Messages* m = (struct Messages*)user;
  ++m->count;
  m->last = message;
  if (message == 73) ++m->interrupts;
  snprintf(m->text, sizeof m->text, "%s", text);
}

static void check_scripts(void) {
  static char log[1 << 16];
  struct Messages m = {0, 0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);

  /* A script of QUIT alone runs a whole session. */
  CHECK(KXopenLogFileZlm(env, "host_session.log") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "QUIT\n") == ZOLMA_OK);
  CHECK(KXcloseLogFileZlm(env) == ZOLMA_OK);
  read_file("host_session.log", log, sizeof log);
  CHECK(strstr(log, "ZOLMA/LNX32 14.0.1.56") != NULL);
  CHECK(strstr(log, "QORDA API") != NULL);
  CHECK(m.count == 0);

  /* An error reaches the callback once, its lines ended by CR LF, the error-code
     line left out, the closing blank line last. CR LF scripts with blank lines
     between the commands read the same. */
  CHECK(KXexecuteScriptZlm(env, "\r\n\r\nFOO\r\n\r\nSET PRECIS 5\r\nQUIT\r\n") == ZOLMA_OK);
  CHECK(m.count == 1 && m.last == 117);
  CHECK(strstr(m.text, "Invalid command: FOO\r\n") != NULL);
  CHECK(strstr(m.text, "Error Code") == NULL);
  CHECK(strlen(m.text) >= 3 && strcmp(m.text + strlen(m.text) - 3, " \r\n") == 0);

  /* Parameters stay from one script to the next. */
  CHECK(KXopenLogFileZlm(env, "host_params.log") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET PRECIS 6\nQUIT\n") == ZOLMA_OK);
  CHECK(KXcloseLogFileZlm(env) == ZOLMA_OK);
  read_file("host_params.log", log, sizeof log);
  CHECK(strstr(log, "PRECIS             5             6") != NULL);

  /* TAKE inside a script runs the file to its end, then the script goes on. */
  FILE* f = fopen("host_take.cmd", "w");
  fputs("BAR\n", f);
  fclose(f);
  m.count = 0;
  CHECK(KXexecuteScriptZlm(env, "TAKE host_take.cmd\nBAZ\nQUIT\n") == ZOLMA_OK);
  CHECK(m.count == 2 && m.last == 117 && strstr(m.text, "BAZ") != NULL);

  /* A script without QUIT ends with its text. */
  CHECK(KXexecuteScriptZlm(env, "SET PRECIS 7") == ZOLMA_OK);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

struct Progress {
  int calls;
  int stopAt;    /* answer 1 once the solver reports this many iterations; 0: never */
  double lastX;  /* X read inside the callback, -1 when it was not available */
};

static int on_solver(pZolmaEnv env, int reserved, void* user) {
  struct Progress* p = (struct Progress*)user;
  double x = -1;
  int iterations = 0;
  (void)reserved;
  ++p->calls;
  if (KXgetCallbackVarPrimalZlm(env, "X", &x) == ZOLMA_OK) p->lastX = x;
  KXgetCallbackInfoZlm(env, ZOLMA_INF_ITERATIONS, &iterations);
  return p->stopAt > 0 && iterations >= p->stopAt;
}

/* A small LP: 3X + 2Y, X + Y <= 4, X + 3Y <= 6, X <= 3; optimum 11 at X 3, Y 1. */
static const char* kLp =
    "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\nX <= 3;\nEND\nGO\nQUIT\n";

/* A knapsack MIP whose incumbents the host can read while it runs. */
static const char* kMip =
    "SET TERSEO 3\nMODEL:\nMAX = 5*X + 4*Y + 3*Z;\n2*X + 3*Y + Z <= 5;\n4*X + Y + 2*Z <= 11;\n"
    "3*X + 4*Y + 2*Z <= 8;\n@GIN(X); @GIN(Y); @GIN(Z);\nEND\nGO\nQUIT\n";

/* A nonlinear model: the solver reports progress at every iteration. */
static const char* kNlp =
    "MODEL:\nMIN = (X - 1)^2 + (Y - 2)^2 + @EXP(X*Y/10);\nX + Y >= 1;\n@FREE(X); @FREE(Y);\n"
    "END\nGO\nQUIT\n";

static void check_solve_callbacks(void) {
  struct Progress p = {0, 0, -1};
  int n = -1;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackSolverZlm(env, on_solver, &p) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, kLp) == ZOLMA_OK);
  /* Status reports during generation and the solve reached the callback, and the
     model's sizes stay readable after it. */
  CHECK(p.calls > 0);
  CHECK(KXgetCallbackInfoZlm(env, ZOLMA_INF_VARIABLES, &n) == ZOLMA_OK && n == 2);
  CHECK(KXgetCallbackInfoZlm(env, ZOLMA_INF_INTEGER_VARIABLES, &n) == ZOLMA_OK && n == 0);
  CHECK(KXgetCallbackInfoZlm(env, ZOLMA_INF_NONLINEAR_VARIABLES, &n) == ZOLMA_OK && n == 0);

  /* Integer incumbents are stored as they come: the host reads X in the callback. */
  p.calls = 0;
  p.lastX = -1;
  CHECK(KXexecuteScriptZlm(env, kMip) == ZOLMA_OK);
  CHECK(KXgetCallbackInfoZlm(env, ZOLMA_INF_INTEGER_VARIABLES, &n) == ZOLMA_OK && n == 3);
  CHECK(p.calls > 0);
  CHECK(p.lastX >= 0.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A callback that answers 1 while the solver runs stops the solve: message 73,
   the user interrupt, reaches the error callback, and the solver has run exactly
   the iterations it had reported. */
static void check_callback_stops_solve(void) {
  struct Progress p = {0, 2, -1};
  int iterations = 0;
  struct Messages m = {0, 0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackSolverZlm(env, on_solver, &p) == ZOLMA_OK);
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, kNlp) == ZOLMA_OK);
  CHECK(p.calls > 0);
  CHECK(m.interrupts == 1);
  CHECK(KXgetCallbackInfoZlm(env, ZOLMA_INF_ITERATIONS, &iterations) == ZOLMA_OK &&
        iterations == 2);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A model whose CALC section reads C from @POINTER(1) and writes D = 2C to
   @POINTER(2) (one area per object), C and D member by member to @POINTER(3),
   and the members of S as text lines to @POINTER(4). Reading a fifth area,
   which is not registered, ends the run with message 144 (errors show only
   while TERSEO is below 3). */
static void check_pointer_transfers(void) {
  double c[3] = {1.5, -2.0, 4.0};
  double d[3] = {0, 0, 0};
  double both[6] = {0, 0, 0, 0, 0, 0};
  char members[32];
  int index = 0;
  struct Messages m = {0, 0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  memset(members, 'x', sizeof members);
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, c, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetPointerZlm(env, d, &index) == ZOLMA_OK && index == 2);
  CHECK(KXsetPointerZlm(env, both, &index) == ZOLMA_OK && index == 3);
  CHECK(KXsetPointerZlm(env, members, &index) == ZOLMA_OK && index == 4);
  CHECK(KXexecuteScriptZlm(env,
                           "SET TERSEO 3\nMODEL:\nSETS:\nS /A B C/: C, D;\nENDSETS\nCALC:\n"
                           "C = @POINTER(1);\n@FOR(S(I): D(I) = 2 * C(I));\n@POINTER(2) = D;\n"
                           "@POINTER(3) = C, D;\n@POINTER(4) = S;\nENDCALC\nMAX = Z;\nZ <= 1;\n"
                           "END\nGO\nQUIT\n") == ZOLMA_OK);
  CHECK(m.count == 0);
  CHECK(d[0] == 3.0 && d[1] == -4.0 && d[2] == 8.0);
  CHECK(both[0] == 1.5 && both[1] == 3.0 && both[2] == -2.0 && both[3] == -4.0 &&
        both[4] == 4.0 && both[5] == 8.0);
  CHECK(memcmp(members, "A\nB\nC\n", 7) == 0 && members[7] == 'x');
  CHECK(KXexecuteScriptZlm(env,
                           "SET TERSEO 0\nMODEL:\nSETS:\nS /A B C/: C;\nENDSETS\nCALC:\n"
                           "C = @POINTER(5);\nENDCALC\nMAX = Z;\nZ <= 1;\nEND\nGO\nQUIT\n") ==
        ZOLMA_OK);
  CHECK(m.count >= 1 && m.last == 144);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* DATA outputs to @POINTER areas run after each solve: the solution's values
   and the solver status reach the host's memory. */
static void check_data_pointer_outputs(void) {
  double xy[2] = {-1, -1};
  double status[1] = {-1};
  int index = 0;
  struct Messages m = {0, 0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, xy, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetPointerZlm(env, status, &index) == ZOLMA_OK && index == 2);
  CHECK(KXexecuteScriptZlm(env,
                           "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\n"
                           "X <= 3;\nDATA:\n@POINTER(1) = X, Y;\n@POINTER(2) = @STATUS();\nENDDATA\n"
                           "END\nGO\nQUIT\n") == ZOLMA_OK);
  CHECK(m.count == 0);
  CHECK(xy[0] == 3.0 && xy[1] == 1.0);
  CHECK(status[0] == 0.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

int main(void) {
  check_null_arguments();
  pZolmaEnv first = KXcreateEnvZlm();
  pZolmaEnv second = KXcreateEnvZlm();
  CHECK(first != NULL && second != NULL && first != second);
  check_callback_info_at_creation(first);
  check_pointer_numbering(first);
  check_callback_info_at_creation(second);
  check_no_values_between_scripts(second);
  CHECK(KXdeleteEnvZlm(first) == ZOLMA_OK);
  check_callback_info_at_creation(second);
  CHECK(KXdeleteEnvZlm(second) == ZOLMA_OK);
  check_scripts();
  check_solve_callbacks();
  check_data_pointer_outputs();
  check_callback_stops_solve();
  check_pointer_transfers();
  if (failures == 0) printf("host: all checks passed\n");
  return failures ? 1 : 0;
}
