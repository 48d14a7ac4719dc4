/* A host program with a SIGINT handler of its own: libzolma and the solvers under
   it must never touch it. Two threads solve models at once in environments of
   their own (linear programs, whose simplex installs a Ctrl-C handler unless told
   not to, and a mixed-integer and a nonlinear model); every solver callback looks
   at the handler from inside the solve, and afterwards the handler must be the
   host's and still answer a SIGINT. Prints "FAIL ..." lines and exits 1 on a
   failure. */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>

#include "zolma.h"

enum { kRounds = 40 };

static volatile sig_atomic_t hostInterrupts = 0;
static int failures = 0;
static pthread_mutex_t failureLock = PTHREAD_MUTEX_INITIALIZER;

#define CHECK(cond)                                          \
  do {                                                       \
    if (!(cond)) {                                           \
      pthread_mutex_lock(&failureLock);                      \
      printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                            \
      pthread_mutex_unlock(&failureLock);                    \
    }                                                        \
  } while (0)

static void hostHandler(int sig) {
  (void)sig;
  ++hostInterrupts;
}

static int handlerIsHosts(void) {
  struct sigaction now;
  return sigaction(SIGINT, NULL, &now) == 0 && now.sa_handler == hostHandler;
}

/* Called from inside the solves: counts the calls and those that found another
   handler in place. */
struct Watch {
  int calls;
  int foreign;
};

static int watchHandler(pZolmaEnv env, int reserved, void* userData) {
  struct Watch* w = (struct Watch*)userData;
  (void)env;
  (void)reserved;
  ++w->calls;
  if (!handlerIsHosts()) ++w->foreign;
  return 0;
}

/* A transportation LP (optimum 161, examples/transport.zm), a knapsack of 250
   binaries (solved by Cbc's own driver) and a small nonlinear model. */
static const char* const kScripts[] = {
    "SET TERSEO 3\nMODEL:\nSETS:\nPLANTS: CAPACITY;\nMARKETS: DEMAND;\n"
    "ROUTES( PLANTS, MARKETS): COST, FLOW;\nENDSETS\nDATA:\nPLANTS = P1 P2 P3;\n"
    "CAPACITY = 30 25 21;\nMARKETS = C1 C2 C3 C4;\nDEMAND = 15 17 22 12;\n"
    "COST = 6 2 6 7 4 9 5 3 8 8 1 5;\nENDDATA\nMIN = @SUM( ROUTES: COST * FLOW);\n"
    "@FOR( MARKETS( J): @SUM( PLANTS( I): FLOW( I, J)) >= DEMAND( J));\n"
    "@FOR( PLANTS( I): @SUM( MARKETS( J): FLOW( I, J)) <= CAPACITY( I));\nEND\nGO\nQUIT\n",
    "SET TERSEO 3\nMODEL:\nSETS:\nITEMS /1..250/: W, V, X;\nENDSETS\nCALC:\n"
    "@FOR( ITEMS( I): W( I) = 20 + @MOD( I * 37, 101); V( I) = W( I) + @MOD( I * 53, 31));\n"
    "ENDCALC\nMAX = @SUM( ITEMS: V * X);\n@SUM( ITEMS: W * X) <= 4000;\n"
    "@FOR( ITEMS: @BIN( X));\nEND\nGO\nQUIT\n",
    "SET TERSEO 3\nMODEL:\nMIN = ( X - 1) ^ 2 + ( Y - 2) ^ 2 + X * Y;\nX + Y >= 1;\n"
    "END\nGO\nQUIT\n",
};

struct Worker {
  int first; /* the script of the first round; the rounds go round the list */
  struct Watch watch;
};

static void* solveRounds(void* arg) {
  struct Worker* w = (struct Worker*)arg;
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(env != NULL);
  if (!env) return NULL;
  CHECK(KXsetCallbackSolverZlm(env, watchHandler, &w->watch) == ZOLMA_OK);
  for (int k = 0; k < kRounds; ++k) {
    /* The linear program every other round, so that both threads are in Clp often. */
    const int script = k % 2 == 0 ? 0 : 1 + (w->first + k / 2) % 2;
    CHECK(KXexecuteScriptZlm(env, kScripts[script]) == ZOLMA_OK);
  }
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
  return NULL;
}

int main(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = hostHandler;
  sigemptyset(&action.sa_mask);
  CHECK(sigaction(SIGINT, &action, NULL) == 0);

  struct Worker workers[2] = {{0, {0, 0}}, {1, {0, 0}}};
  pthread_t threads[2];
  for (int t = 0; t < 2; ++t) CHECK(pthread_create(&threads[t], NULL, solveRounds, &workers[t]) == 0);
  for (int t = 0; t < 2; ++t) CHECK(pthread_join(threads[t], NULL) == 0);

  for (int t = 0; t < 2; ++t) {
    CHECK(workers[t].watch.calls > 0);
    CHECK(workers[t].watch.foreign == 0);
  }
  CHECK(handlerIsHosts());
  CHECK(raise(SIGINT) == 0);
  CHECK(hostInterrupts == 1);
  printf("signal_host: %d and %d solver callbacks; %d failure(s)\n", workers[0].watch.calls,
         workers[1].watch.calls, failures);
  return failures ? 1 : 0;
}
