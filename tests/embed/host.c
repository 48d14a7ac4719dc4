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
  char text[4096];
};

static void on_error(pZolmaEnv env, void* user, int message, char* text) {
  struct Messages* m = (struct Messages*)user;
  ++m->count;
  m->last = message;
  snprintf(m->text, sizeof m->text, "%s", text);
}

static void check_scripts(void) {
  static char log[1 << 16];
  struct Messages m = {0, 0, ""};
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
  if (failures == 0) printf("host: all checks passed\n");
  return failures ? 1 : 0;
}
