/* A C host of libzolma whose callbacks change the environment while its script
   runs: the solver callback swaps the @POINTER areas, opens a log and hands its
   place to another callback; the error callback reads progress values, closes the
   log and removes itself. Also a script of 20,000 typed rows, and empty scripts.
   Prints "FAIL ..." lines and exits 1 on a failure. */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

#include "zolma.h"

static int failures = 0;

#define CHECK(cond)                                          \
  do {                                                       \
    if (!(cond)) {                                           \
      printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                            \
    }                                                        \
  } while (0)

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

struct Swap {
  double* second_area; /* registered from the callback in place of the first */
  int calls;           /* calls of the first callback */
  int later_calls;     /* calls of the callback that took its place */
  int results[4];      /* what the exports called from inside answered */
  int index;
};

static int later_callback(pZolmaEnv env, int reserved, void* user) {
  (void)env;
  (void)reserved;
  ++((struct Swap*)user)->later_calls;
  return 0;
}

static int swapping_callback(pZolmaEnv env, int reserved, void* user) {
  struct Swap* s = (struct Swap*)user;
  (void)reserved;
  if (++s->calls == 2) {
    s->results[0] = KXclearPointersZlm(env);
    s->results[1] = KXsetPointerZlm(env, s->second_area, &s->index);
    s->results[2] = KXopenLogFileZlm(env, "from_callback.log");
    s->results[3] = KXsetCallbackSolverZlm(env, later_callback, s);
  }
  return 0;
}

struct Heard {
  int count;
  int message;
  int info_result;
  int variables;
  int close_result;
  int remove_result;
};

static void closing_error_callback(pZolmaEnv env, void* user, int message, char* text) {
  struct Heard* h = (struct Heard*)user;
  (void)text;
  ++h->count;
  h->message = message;
  h->info_result = KXgetCallbackInfoZlm(env, ZOLMA_INF_VARIABLES, &h->variables);
  h->close_result = KXcloseLogFileZlm(env);
  h->remove_result = KXsetCallbackErrorZlm(env, NULL, NULL);
}

/* max 3X + 2Y, X + Y <= 4, X + 3Y <= 6, X <= 3: the corners (0,0), (3,0), (3,1), (0,2)
   give 0, 9, 11, 4, so X = 3, Y = 1. The solution goes to the area that is
   registered when the solve ends: the one the callback put in place. */
static void check_changes_from_callbacks(void) {
  static char text[1 << 15];
  double first[2] = {-1, -1};
  double second[2] = {-1, -1};
  struct Swap s;
  struct Heard h;
  int index = 0;
  pZolmaEnv env = KXcreateEnvZlm();
  memset(&s, 0, sizeof s);
  memset(&h, 0, sizeof h);
  s.second_area = second;
  CHECK(KXsetPointerZlm(env, first, &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetCallbackSolverZlm(env, swapping_callback, &s) == ZOLMA_OK);
  CHECK(KXsetCallbackErrorZlm(env, closing_error_callback, &h) == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "SET TERSEO 2\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\n"
                                "X + 3*Y <= 6;\nX <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\n"
                                "END\nGO\nBOGUS_LOGGED\nBOGUS_NOT_LOGGED\nQUIT\n") == ZOLMA_OK);
  CHECK(s.calls == 2);
  CHECK(s.later_calls > 0);
  CHECK(s.results[0] == ZOLMA_OK && s.results[1] == ZOLMA_OK && s.index == 1);
  CHECK(s.results[2] == ZOLMA_OK && s.results[3] == ZOLMA_OK);
  CHECK(first[0] == -1 && first[1] == -1);
  CHECK(second[0] == 3.0 && second[1] == 1.0);
  /* The error callback heard the first mistake only: it removed itself. */
  CHECK(h.count == 1 && h.message == 117);
  CHECK(h.info_result == ZOLMA_OK && h.variables == 2);
  CHECK(h.close_result == ZOLMA_OK && h.remove_result == ZOLMA_OK);
  CHECK(read_file("from_callback.log", text, sizeof text) > 0);
  CHECK(strstr(text, "Invalid command: BOGUS_LOGGED") != NULL);
  CHECK(strstr(text, "BOGUS_NOT_LOGGED") == NULL);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* A model typed into the script, 20,000 rows X(i) <= i mod 5 + 1: the optimum of
   max sum X is 4,000 x (1 + 2 + 3 + 4 + 5) = 60,000. Empty scripts end at once. */
static void check_long_and_empty_scripts(void) {
  const int rows = 20000;
  size_t size = 256 + (size_t)rows * 40;
  char* script = (char*)malloc(size);
  size_t used = 0;
  double answer[2] = {-1, -1};
  int index = 0;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(script != NULL);
  if (!script) return;
  used += (size_t)sprintf(script + used,
                          "SET TERSEO 3\nMODEL:\nSETS:\nS /1..%d/: X;\nENDSETS\n"
                          "MAX = @SUM(S(I): X(I));\nTOTAL = @SUM(S(I): X(I));\n", rows);
  for (int i = 1; i <= rows; ++i) {
    used += (size_t)sprintf(script + used, "X(%d) <= %d;\n", i, i % 5 + 1);
  }
  sprintf(script + used, "DATA:\n@POINTER(1) = @STATUS();\n@POINTER(2) = TOTAL;\nENDDATA\n"
                         "END\nGO\nQUIT\n");
  CHECK(KXopenLogFileZlm(env, "long.log") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "") == ZOLMA_OK);
  CHECK(KXexecuteScriptZlm(env, "\r\n\r\r\n\n") == ZOLMA_OK);
  CHECK(KXsetPointerZlm(env, &answer[0], &index) == ZOLMA_OK && index == 1);
  CHECK(KXsetPointerZlm(env, &answer[1], &index) == ZOLMA_OK && index == 2);
  CHECK(KXexecuteScriptZlm(env, script) == ZOLMA_OK);
  CHECK(answer[0] == 0.0);
  CHECK(answer[1] == 60000.0);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
  free(script);
}

int main(void) {
  check_changes_from_callbacks();
  check_long_and_empty_scripts();
  if (failures == 0) printf("callback_host: all checks passed\n");
  return failures ? 1 : 0;
}
