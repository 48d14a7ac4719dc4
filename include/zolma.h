/* zolma.h: the C interface of libzolma, the zolma modeling system as a shared library.

   A host creates an environment, registers callbacks, @POINTER memory areas and a log
   file as it needs, runs command scripts in it, reads progress and variable values
   from inside its callbacks, and deletes the environment. Link with -lzolma
   (pkg-config zolma). */
#ifndef ZOLMA_H
#define ZOLMA_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void* pZolmaEnv;

/* Called during status and progress reports; second argument always 0. A nonzero
   result asks the session to interrupt, or the solver to stop. A C++ exception
   thrown by it while a solver runs does not pass through the solver: it stops the
   solve as a nonzero result does, and KXexecuteScriptZlm returns ZOLMA_ERR_INTERNAL. */
typedef int (*SolverCallback)(pZolmaEnv env, int reserved, void* userData);

/* Called once per numbered message with its printed lines (CR LF line ends, at most
   4,095 characters, NUL-terminated). The text is valid only during the call. */
typedef void (*ErrorCallback)(pZolmaEnv env, void* userData, int message, char* text);

/* Return codes of the exports. */
enum {
  ZOLMA_OK = 0,
  ZOLMA_ERR_MEMORY = 1,
  ZOLMA_ERR_LOG_OPEN = 2,
  ZOLMA_ERR_NULL = 3,
  ZOLMA_ERR_ITEM = 4,
  ZOLMA_ERR_NOT_AVAILABLE = 5,
  ZOLMA_ERR_INTERNAL = 6, /* a broken internal invariant abandoned a command of the script
                             (the session went on) or ended its session */
  ZOLMA_ERR_BUSY = 7,     /* the environment is in use: KXexecuteScriptZlm or
                             KXdeleteEnvZlm called from inside one of its callbacks, or
                             any export called on another thread while a script (or
                             another export) of the environment runs */
  ZOLMA_ERR_UNKNOWN_NAME = 8
};

/* CallbackInfo items: 0..8 are int, 9..12 double. A double item of magnitude 1e30 or
   more (none before the first report, none while a solve has no such figure yet) is
   answered with ZOLMA_ERR_NOT_AVAILABLE. */
enum {
  ZOLMA_INF_VARIABLES = 0,
  ZOLMA_INF_INTEGER_VARIABLES = 1,
  ZOLMA_INF_NONLINEAR_VARIABLES = 2,
  ZOLMA_INF_CONSTRAINTS = 3,
  ZOLMA_INF_NONLINEAR_CONSTRAINTS = 4,
  ZOLMA_INF_NONZEROS = 5,
  ZOLMA_INF_NONLINEAR_NONZEROS = 6,
  ZOLMA_INF_ITERATIONS = 7,
  ZOLMA_INF_STEPS = 8,
  ZOLMA_INF_INFEASIBILITY = 9,
  ZOLMA_INF_OBJECTIVE = 10,
  ZOLMA_INF_BOUND = 11,
  ZOLMA_INF_BEST_OBJECTIVE = 12
};

pZolmaEnv KXcreateEnvZlm(void);
int KXdeleteEnvZlm(pZolmaEnv env);
int KXexecuteScriptZlm(pZolmaEnv env, const char* script);
int KXopenLogFileZlm(pZolmaEnv env, const char* path);
int KXcloseLogFileZlm(pZolmaEnv env);
int KXsetPointerZlm(pZolmaEnv env, void* area, int* index);
int KXclearPointersZlm(pZolmaEnv env);
int KXsetCallbackSolverZlm(pZolmaEnv env, SolverCallback callback, void* userData);
int KXsetCallbackErrorZlm(pZolmaEnv env, ErrorCallback callback, void* userData);
int KXgetCallbackInfoZlm(pZolmaEnv env, int item, void* value);
int KXgetCallbackVarPrimalZlm(pZolmaEnv env, const char* name, double* values);

#ifdef __cplusplus
}
#endif
#endif
