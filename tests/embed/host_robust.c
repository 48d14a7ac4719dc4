/* A host program of libzolma that hands it bad input: a null @POINTER area, calls back
   into the environment whose script is running, a coefficient too large for the linear
   solvers, and a model line longer than the reader takes. The host process must
   survive each, and each must be answered by a code or a numbered message. Prints
   "FAIL ..." lines and exits 1 on a failure. */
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

struct Messages {
  int count;
  int numbers[16];
};

static void on_error(pZolmaEnv env, void* data, int message, char* text) {
  struct Messages* m = (struct Messages*)data;
  (void)env;
  (void)text;
  if (m->count < 16) m->numbers[m->count] = message;
  ++m->count;
}

static int saw(const struct Messages* m, int number) {
  for (int k = 0; k < m->count && k < 16; ++k)
    if (m->numbers[k] == number) return 1;
  return 0;
}

/* A null area is refused and takes no number: the next area is still @POINTER(1). */
static void check_null_area(void) {
  double a[1] = {0};
  int index = -1;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetPointerZlm(env, NULL, &index) == ZOLMA_ERR_NULL);
  CHECK(KXsetPointerZlm(env, a, &index) == ZOLMA_OK && index == 1);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

struct Reentry {
  pZolmaEnv env;
  int calls;
  int script;  /* what KXexecuteScriptZlm answered inside the callback */
  int removal; /* what KXdeleteEnvZlm answered inside the callback */
};

static int on_solver(pZolmaEnv env, int reserved, void* data) {
  struct Reentry* r = (struct Reentry*)data;
  (void)reserved;
  if (r->calls++ == 0) {
    r->script = KXexecuteScriptZlm(env, "MODEL:\nMAX = Y;\nY <= 1;\nEND\nGO\nQUIT\n");
    r->removal = KXdeleteEnvZlm(env);
  }
  return 0;
}

/* A script started from inside a callback of the same environment, and the deletion
   of that environment, are refused at once; the outer script goes on and solves its
   model: max 3x + 2y, x + y <= 4, x + 3y <= 6, x <= 3 has x = 3, y = 1 (by hand:
   the corner of x <= 3 and x + y <= 4, objective 11). */
static void check_reentry(void) {
  double xy[2] = {-1, -1};
  int index = 0;
  struct Reentry r = {NULL, 0, -1, -1};
  pZolmaEnv env = KXcreateEnvZlm();
  r.env = env;
  CHECK(KXsetPointerZlm(env, xy, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetCallbackSolverZlm(env, on_solver, &r) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env,
                           "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\n"
                           "X <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\nQUIT\n") ==
        ZOLMA_OK);
  CHECK(r.calls > 0);
  CHECK(r.script == ZOLMA_ERR_BUSY);
  CHECK(r.removal == ZOLMA_ERR_BUSY);
  CHECK(xy[0] == 3.0 && xy[1] == 1.0);
  CHECK(KXsetCallbackSolverZlm(env, NULL, NULL) == ZOLMA_OK);
  /* Once the script is over the environment takes scripts again. */
  CHECK(KXexecuteScriptZlm(env, "QUIT\n") == ZOLMA_OK);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A coefficient of 1e26 would stop the process inside Clp (and Cbc): the library
   solves the objective at a power of two of its size instead (no message 173; -1E27 at
   X = 10, and the second model unbounded, message 82), and the same environment then
   solves the next model (max x, x <= 10: 10). */
static void check_coefficient_too_large(void) {
  double x[1] = {-1};
  int index = 0;
  struct Messages m = {0, {0}};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, x, &index) == ZOLMA_OK && index == 1);
  CHECK(KXexecuteScriptZlm(env, "MODEL:\nMIN = -1E26*X;\n@GIN( X);\nX <= 10;\nEND\nGO\n"
                                "MODEL:\nMIN = -1E26*X;\nEND\nGO\n"
                                "MODEL:\nMAX = X;\nX <= 10;\nDATA:\n@POINTER(1) = X;\nENDDATA\n"
                                "END\nGO\nQUIT\n") == ZOLMA_OK);
  CHECK(!saw(&m, 173));
  CHECK(saw(&m, 82));
  CHECK(x[0] == 10.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A data line of 810 characters is read in pieces cut at blanks: its end ("7;")
   comes as the next line, nothing is lost (no message 3), and the model solves
   with W = 3 5 7, so X = 1 1 1 reaches @POINTER(1). */
static void check_overlength_line(void) {
  static char script[2048];
  char blanks[801];
  double x[3] = {-1, -1, -1};
  int index = 0;
  struct Messages m = {0, {0}};
  pZolmaEnv env = KXcreateEnvZlm();
  memset(blanks, ' ', 800);
  blanks[800] = '\0';
  snprintf(script, sizeof script,
           "MODEL:\nSETS:\nS /1..3/: W, X;\nENDSETS\nDATA:\nW = 3 5%s7;\nENDDATA\n"
           "MIN = @SUM(S: W * X);\n@FOR(S: X >= 1);\nDATA:\n@POINTER(1) = X;\nENDDATA\n"
           "END\nGO\nQUIT\n",
           blanks);
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, x, &index) == ZOLMA_OK && index == 1);
  CHECK(KXexecuteScriptZlm(env, script) == ZOLMA_OK);
  CHECK(!saw(&m, 3));
  CHECK(x[0] == 1.0 && x[1] == 1.0 && x[2] == 1.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

int main(void) {
  check_null_area();
  check_reentry();
  check_coefficient_too_large();
  check_overlength_line();
  if (failures) printf("%d failure(s)\n", failures);
  return failures ? 1 : 0;
}
