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
  if (failures == 0) printf("host: all checks passed\n");
  return failures ? 1 : 0;
}
