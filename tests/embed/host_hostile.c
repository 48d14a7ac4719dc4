/* A hostile host of libzolma: seeded random sequences of calls to every export with
   null, deleted and foreign handles, null and huge names and paths, unknown callback
   items, areas cleared or added from inside callbacks, scripts of junk bytes, long
   lines and unfinished models, calls back into the running environment from its
   callbacks, several environments at once, and threads that share one of them. Each
   call must return a code of the header, the one its arguments call for where they
   decide it; nothing may end the process (run it under the sanitizers to see writes
   outside a buffer).
     test_embed_hostile [SEED [STEPS [THREADS]]]   (defaults 1, 400, 4)
   Prints "FAIL ..." lines and the count of calls made; exits 1 on a failure. */
#include <limits.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "zolma.h"

enum { kEnvs = 6, kAreas = 4, kAreaDoubles = 4096, kHugeName = 200000 };

static int failures = 0;
static long calls = 0;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void fail(unsigned seed, long step, const char* what, int rc) {
  pthread_mutex_lock(&lock);
  printf("FAIL seed %u step %ld: %s (code %d)\n", seed, step, what, rc);
  ++failures;
  pthread_mutex_unlock(&lock);
}

static void counted(void) {
  pthread_mutex_lock(&lock);
  ++calls;
  pthread_mutex_unlock(&lock);
}

/* xorshift32: the same sequence for a seed on every machine. */
static unsigned next(unsigned* s) {
  unsigned x = *s ? *s : 0x9e3779b9u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return *s = x;
}
static int below(unsigned* s, int n) { return (int)(next(s) % (unsigned)n); }

/* Areas of the host: zeroed at the end, so that one read as text always ends. */
struct Areas {
  double d[kAreas][kAreaDoubles];
};

struct Walker {
  unsigned seed, rng;
  long step;
  pZolmaEnv envs[kEnvs];
  pZolmaEnv dead[8];
  int deadCount;
  struct Areas* areas;
  char* huge;       /* a name of kHugeName characters */
  int threaded;
  int inCallback;   /* depth: calls back into the environment whose script runs */
  pZolmaEnv running;
};

static int validCode(int rc) { return rc >= ZOLMA_OK && rc <= ZOLMA_ERR_UNKNOWN_NAME; }

static void expect(struct Walker* w, const char* what, int rc, int want) {
  counted();
  if (!validCode(rc)) fail(w->seed, w->step, what, rc);
  else if (want >= 0 && rc != want) fail(w->seed, w->step, what, rc);
}

static const char* const kScripts[] = {
    "SET TERSEO 2\nMODEL:\nMAX = 3 * X + 2 * Y;\nX + Y <= 4;\nX + 3 * Y <= 6;\nX <= 3;\nEND\n"
    "GO\nQUIT\n",
    "MODEL:\nSETS: S /1..3/: A, X; ENDSETS\nDATA: A = @POINTER( 1); @POINTER( 2) = X;\n"
    "ENDDATA\nMAX = @SUM( S: A * X); @FOR( S: X <= 1); @SUM( S: X) <= 2;\nEND\nGO\n",
    "MODEL:\nMIN = X + 2 * Y; X + Y >= 2.5; @GIN( X); @GIN( Y);\nEND\nGO\nSOLUTION\n",
    "MODEL:\nMAX = X +;\nY <= ;\nEND\nGO\nLOOK ALL\n",
    "",
    "MODEL:\nMIN = @EXP( X) + (X - 2) ^ 2; X >= -3;\nEND\nGO\n",
    "MODEL:\nMIN = X; X >= 1; X <= 0;\nEND\nGO\nDEBUG\n",
    "DIVERT full\nMODEL:\nMAX = X; X <= 1;\nEND\nGO\nRVRT\nTAKE /nonexistent/file\n",
    "MODEL:\nSETS: P /@POINTER( 3)/: C; ENDSETS\nDATA: C = @POINTER( 4); ENDDATA\n"
    "MAX = @SUM( P: C); END\nGO\n",
    "MODEL:\nCALC: @POINTER( 2) = @POINTER( 1); @POINTER( 9) = 1; ENDCALC\nMAX = X;\nX <= 2;\n"
    "END\nGO\n",
    "QUIT\nMODEL:\nMAX = X;\nEND\n",
    "MODEL:\nMAX = X + Y; [R] X + Y <= 2; @BND( -1E30, X, 12); @GIN( X); @GIN( Y);\nEND\nGO\n",
};
enum { kScriptCount = sizeof kScripts / sizeof kScripts[0] };

/* A script of junk: random printable and control bytes, or a line of 100,000 bytes. */
static char* junkScript(unsigned* rng) {
  const int longLine = below(rng, 3) == 0;
  const size_t n = longLine ? 100000 : (size_t)below(rng, 3000);
  char* s = malloc(n + 16);
  if (!s) return NULL;
  size_t k = 0;
  if (longLine) {
    memcpy(s, "MODEL:\nMAX=", 11);
    k = 11;
  }
  for (; k < n; ++k) s[k] = (char)(1 + below(rng, longLine ? 90 : 255));
  strcpy(s + k, "\nEND\nGO\n");
  return s;
}

static pZolmaEnv pickHandle(struct Walker* w, int* live) {
  const int kind = below(&w->rng, 10);
  static char foreign[256];
  *live = 0;
  if (kind == 0) return NULL;
  /* A deleted handle, unless a later environment took its address (it names that
     one then); threads drop none: another thread's environment may have it. */
  if (kind == 1 && w->deadCount && !w->threaded) {
    pZolmaEnv h = w->dead[below(&w->rng, w->deadCount)];
    for (int k = 0; k < kEnvs; ++k)
      if (w->envs[k] == h) return NULL;
    return h;
  }
  if (kind == 2) return (pZolmaEnv)foreign;
  const int k = below(&w->rng, kEnvs);
  *live = w->envs[k] != NULL;
  return w->envs[k];
}

static void remember(struct Walker* w, pZolmaEnv dead) {
  w->dead[w->deadCount < 8 ? w->deadCount++ : below(&w->rng, 8)] = dead;
}

/* A node of the full device (the kernel's 1,7) in the working folder, which is the
   run's own temporary folder: it takes no writes, and a writer that replaced it would
   replace only this node. Making one needs root; without it that path is left out. */
static int haveFull = 0;

static const char* logPath(struct Walker* w) {
  switch (below(&w->rng, 7)) {
    case 0: return NULL;
    case 1: return "";
    case 2: return ".";
    case 3: return w->huge;
    case 4: return "/nonexistent/folder/log.txt";
    case 5: return haveFull ? "full" : "/nonexistent/full";
    default: return "session.log";
  }
}

static const char* primalName(struct Walker* w) {
  switch (below(&w->rng, 7)) {
    case 0: return NULL;
    case 1: return "";
    case 2: return w->huge;
    case 3: return "NOSUCHNAME";
    case 4: return "X Y";
    case 5: return "A";
    default: return "X";
  }
}

static void step(struct Walker* w);

static int onSolver(pZolmaEnv env, int reserved, void* user) {
  struct Walker* w = user;
  (void)reserved;
  if (w->inCallback > 2) return 0;
  ++w->inCallback;
  /* The environment that runs refuses a second script and its own deletion. */
  expect(w, "script from a callback", KXexecuteScriptZlm(env, "QUIT\n"), ZOLMA_ERR_BUSY);
  expect(w, "delete from a callback", KXdeleteEnvZlm(env), ZOLMA_ERR_BUSY);
  w->running = env;
  if (below(&w->rng, 4) == 0) step(w);
  w->running = NULL;
  --w->inCallback;
  return below(&w->rng, 20) == 0;  /* now and then: stop the solve */
}

static void onError(pZolmaEnv env, void* user, int message, char* text) {
  struct Walker* w = user;
  if (!text || message < 0) fail(w->seed, w->step, "error callback arguments", message);
  if (w->inCallback > 2) return;
  ++w->inCallback;
  w->running = env;
  if (below(&w->rng, 3) == 0) step(w);
  w->running = NULL;
  --w->inCallback;
}

static void stepCreate(struct Walker* w) {
  const int k = below(&w->rng, kEnvs);
  if (w->envs[k] || w->inCallback) return;
  w->envs[k] = KXcreateEnvZlm();
  counted();
  if (!w->envs[k]) fail(w->seed, w->step, "create", -1);
}

static void stepDelete(struct Walker* w) {
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  const int rc = KXdeleteEnvZlm(h);
  if (live && h == w->running) {
    expect(w, "delete of the running environment", rc, ZOLMA_ERR_BUSY);
    return;
  }
  if (live && w->inCallback) {
    /* Another environment: it may be idle (deleted) or an outer running one (busy). */
    expect(w, "delete from a callback", rc, -1);
  } else {
    expect(w, "delete", rc, live ? ZOLMA_OK : ZOLMA_ERR_NULL);
  }
  if (live && rc == ZOLMA_OK) {
    for (int k = 0; k < kEnvs; ++k)
      if (w->envs[k] == h) w->envs[k] = NULL;
    remember(w, h);
  }
}

static void stepExecute(struct Walker* w) {
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  const int which = below(&w->rng, kScriptCount + 3);
  char* junk = which >= kScriptCount + 1 ? junkScript(&w->rng) : NULL;
  const char* script = which < kScriptCount ? kScripts[which] : junk;
  const int rc = KXexecuteScriptZlm(h, script);
  if (!live || !script) expect(w, "script with a bad argument", rc, ZOLMA_ERR_NULL);
  else if (w->inCallback) expect(w, "script from a callback", rc, -1);
  else expect(w, "script", rc, ZOLMA_OK);
  free(junk);
}

static void stepLog(struct Walker* w) {
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  if (below(&w->rng, 3) == 0) {
    const int rc = KXcloseLogFileZlm(h);
    expect(w, "close log", rc, !live ? ZOLMA_ERR_NULL : w->inCallback ? -1 : ZOLMA_OK);
    return;
  }
  const char* path = logPath(w);
  const int rc = KXopenLogFileZlm(h, path);
  int want = -1;
  if (!live) want = ZOLMA_ERR_NULL;
  else if (w->inCallback) want = -1;
  else if (!path) want = ZOLMA_ERR_NULL;
  else if (path[0] == '\0' || path == w->huge || path[0] == '.' || path[1] == 'n' ||
           strcmp(path, "full") == 0)  /* a log that takes no writes */
    want = ZOLMA_ERR_LOG_OPEN;
  else want = ZOLMA_OK;
  expect(w, "open log", rc, want);
}

static void stepPointer(struct Walker* w) {
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  if (below(&w->rng, 4) == 0) {
    expect(w, "clear areas", KXclearPointersZlm(h), live ? -1 : ZOLMA_ERR_NULL);
    return;
  }
  int index = -7;
  const int nullArea = below(&w->rng, 5) == 0, nullIndex = below(&w->rng, 5) == 0;
  void* area = nullArea ? NULL : w->areas->d[below(&w->rng, kAreas)];
  const int rc = KXsetPointerZlm(h, area, nullIndex ? NULL : &index);
  if (!live || nullArea || nullIndex) {
    expect(w, "area with a bad argument", rc, ZOLMA_ERR_NULL);
  } else {
    expect(w, "area", rc, -1);
    if (rc == ZOLMA_OK && index < 1) fail(w->seed, w->step, "area number", index);
  }
}

static void stepCallbacks(struct Walker* w) {
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  const int none = below(&w->rng, 3) == 0;
  const int want = live ? -1 : ZOLMA_ERR_NULL;
  if (below(&w->rng, 2))
    expect(w, "solver callback", KXsetCallbackSolverZlm(h, none ? NULL : onSolver, w), want);
  else
    expect(w, "error callback", KXsetCallbackErrorZlm(h, none ? NULL : onError, w), want);
}

static void stepInfo(struct Walker* w) {
  static const int kItems[] = {-1, 0, 3, 7, 9, 10, 12, 13, 99, INT_MAX, INT_MIN};
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  const int item = kItems[below(&w->rng, (int)(sizeof kItems / sizeof kItems[0]))];
  union {
    int i;
    double d;
  } value;
  const int nullValue = below(&w->rng, 6) == 0;
  const int rc = KXgetCallbackInfoZlm(h, item, nullValue ? NULL : &value);
  int want = -1;
  if (!live || nullValue) want = ZOLMA_ERR_NULL;
  else if (item < 0 || item > 12) want = ZOLMA_ERR_ITEM;
  expect(w, "callback information", rc, want);
}

static void stepPrimal(struct Walker* w) {
  static double values[kAreaDoubles];
  int live = 0;
  pZolmaEnv h = pickHandle(w, &live);
  const char* name = primalName(w);
  const int nullValues = below(&w->rng, 6) == 0;
  const int rc = KXgetCallbackVarPrimalZlm(h, name, nullValues ? NULL : values);
  int want = -1;
  if (!live || !name || nullValues) want = ZOLMA_ERR_NULL;
  expect(w, "variable values", rc, want);
  if (rc == ZOLMA_OK && (name == w->huge || name[0] == '\0'))
    fail(w->seed, w->step, "values of a name no model has", rc);
}

static void step(struct Walker* w) {
  ++w->step;
  switch (below(&w->rng, 10)) {
    case 0: stepCreate(w); break;
    case 1: stepDelete(w); break;
    case 2:
    case 3: stepExecute(w); break;
    case 4: stepLog(w); break;
    case 5: stepPointer(w); break;
    case 6: stepCallbacks(w); break;
    case 7: stepInfo(w); break;
    default: stepPrimal(w); break;
  }
}

static void walk(struct Walker* w, long steps) {
  for (long k = 0; k < steps; ++k) step(w);
  for (int k = 0; k < kEnvs; ++k) {
    if (w->envs[k]) expect(w, "final delete", KXdeleteEnvZlm(w->envs[k]), ZOLMA_OK);
    w->envs[k] = NULL;
  }
}

static void* walkThread(void* arg) {
  struct Walker* w = arg;
  walk(w, w->step);
  return NULL;
}

/* Threads each with environments of their own, all also calling one shared one: a
   call finds it idle or busy, never broken. */
static pZolmaEnv shared;
static void* sharedThread(void* arg) {
  unsigned* rng = arg;
  for (int k = 0; k < 30; ++k) {
    const int rc = below(rng, 2) ? KXexecuteScriptZlm(shared, kScripts[below(rng, 3)])
                                 : KXclearPointersZlm(shared);
    counted();
    if (rc != ZOLMA_OK && rc != ZOLMA_ERR_BUSY) fail(*rng, k, "shared environment", rc);
  }
  return NULL;
}

static struct Walker* newWalker(unsigned seed, char* huge) {
  struct Walker* w = calloc(1, sizeof *w);
  w->areas = calloc(1, sizeof *w->areas);
  if (!w || !w->areas) exit(2);
  w->seed = w->rng = seed;
  w->huge = huge;
  for (int a = 0; a < kAreas; ++a)
    for (int k = 0; k < 64; ++k) w->areas->d[a][k] = 1 + k % 7;
  return w;
}

int main(int argc, char** argv) {
  const unsigned seed = argc > 1 ? (unsigned)strtoul(argv[1], NULL, 10) : 1;
  const long steps = argc > 2 ? strtol(argv[2], NULL, 10) : 400;
  const int threads = argc > 3 ? atoi(argv[3]) : 4;
  char* huge = malloc(kHugeName + 1);
  if (!huge) return 2;
  haveFull = mknod("full", S_IFCHR | 0600, makedev(1, 7)) == 0;
  memset(huge, 'Q', kHugeName);
  huge[kHugeName] = '\0';

  struct Walker* first = newWalker(seed, huge);
  walk(first, steps);

  pthread_t ids[16];
  struct Walker* walkers[16];
  unsigned rngs[16];
  const int n = threads < 16 ? threads : 16;
  shared = KXcreateEnvZlm();
  for (int t = 0; t < n; ++t) {
    walkers[t] = newWalker(seed * 131u + (unsigned)t + 1, huge);
    walkers[t]->step = steps / 4;
    walkers[t]->threaded = 1;
    rngs[t] = seed * 7u + (unsigned)t + 1;
    pthread_create(&ids[t], NULL, t % 2 ? sharedThread : walkThread,
                   t % 2 ? (void*)&rngs[t] : (void*)walkers[t]);
  }
  for (int t = 0; t < n; ++t) pthread_join(ids[t], NULL);
  expect(first, "shared delete", KXdeleteEnvZlm(shared), ZOLMA_OK);
  printf("%ld calls, %d failures\n", calls, failures);
  return failures ? 1 : 0;
}
