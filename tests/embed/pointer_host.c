/* A host program of libzolma that hands a model its data through @POINTER areas
   while the model compiles, and reads the solution back from its own memory.
   Prints "FAIL ..." lines and exits 1 on a failure. */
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
  int last;
  char text[4096];
};

static void on_error(pZolmaEnv env, void* user, int message, char* text) {
  struct Messages* m = (struct Messages*)user;
  (void)env;
  ++m->count;
  m->last = message;
  snprintf(m->text, sizeof m->text, "%s", text);
}

static int registered(pZolmaEnv env, void* area, int expected) {
  int index = 0;
  return KXsetPointerZlm(env, area, &index) == ZOLMA_OK && index == expected;
}

/* Two plants ship to three markets over five routes (SFO -> M3 is missing).
     capacities  SEA 30, SFO 50          demands  M1 20, M2 30, M3 25
     costs       SEA: M1 2, M2 4, M3 5   SFO: M1 3, M2 1
   By hand: M2 takes SFO's cost 1 (SEA's is 4): SFO -> M2 30. SEA saves 2 a unit
   over SFO on M3 (5 against 7, and SFO cannot ship there at all) and 1 on M1
   (2 against 3), so SEA's 30 go first to M3 (25), the other 5 to M1, and SFO
   sends M1 the remaining 15 (SFO ships 45 of its 50). Cost 25*5 + 5*2 + 30*1 +
   15*3 = 125 + 10 + 30 + 45 = 210. Every unused route prices out positive
   (SEA -> M2: 4 - (1 - 1) = 4 with the duals SEA -1, M1 3, M2 1, M3 6), so the
   optimum is unique; glpsol finds the same flows and 210. */
static const char* kTransport =
    "SET TERSEO 3\n"
    "MODEL:\n"
    "SETS:\n"
    "PLANT / @POINTER( 3) /: CAP;\n"
    "MARKET / M1 M2 M3 /: DEM;\n"
    "ROUTE( PLANT, MARKET) / @POINTER( 4) /: COST, FLOW;\n"
    "ENDSETS\n"
    "MIN = TOTAL;\n"
    "TOTAL = @SUM( ROUTE( I, J): COST( I, J) * FLOW( I, J));\n"
    "@FOR( PLANT( I): @SUM( ROUTE( I, J): FLOW( I, J)) <= CAP( I));\n"
    "@FOR( MARKET( J): @SUM( ROUTE( I, J): FLOW( I, J)) = DEM( J));\n"
    "DATA:\n"
    "CAP = @POINTER( 1);\n"
    "DEM = 20 30 25;\n"
    "COST = @POINTER( 5);\n"
    "@POINTER( 2) = FLOW;\n"
    "@POINTER( 6) = TOTAL;\n"
    "@POINTER( 7) = @STATUS();\n"
    "ENDDATA\n"
    "END\n"
    "GO\n"
    "QUIT\n";

static void check_transport(void) {
  double capacity[2] = {30, 50};
  double flow[6] = {-1, -1, -1, -1, -1, -7}; /* the sixth stays as it is */
  char plants[] = "SEA\r\n SFO \r\n";
  char routes[] = "SEA\nM1\nSEA\nM2\nSEA\nM3\nSFO\nM1\nSFO\nM2\n";
  double cost[5] = {2, 4, 5, 3, 1};
  double total = -1, status = -1;
  struct Messages m = {0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(registered(env, capacity, 1));
  CHECK(registered(env, flow, 2));
  CHECK(registered(env, plants, 3));
  CHECK(registered(env, routes, 4));
  CHECK(registered(env, cost, 5));
  CHECK(registered(env, &total, 6));
  CHECK(registered(env, &status, 7));
  CHECK(KXexecuteScriptZlm(env, kTransport) == ZOLMA_OK);
  CHECK(m.count == 0);
  CHECK(status == 0.0);
  CHECK(total == 210.0);
  CHECK(flow[0] == 5 && flow[1] == 0 && flow[2] == 25 && flow[3] == 15 && flow[4] == 30);
  CHECK(flow[5] == -7);

  /* The next script of the same environment compiles afresh and reads the area
     again (its output operations start from nothing, not from the blocks of the
     last script's Workspace): with SEA at 40, SEA sends M3 25 and
     M1 15, SFO M1 5 and M2 30: 25*5 + 15*2 + 5*3 + 30*1 = 125 + 30 + 15 + 30 = 200
     (glpsol: the same). */
  capacity[0] = 40;
  CHECK(KXexecuteScriptZlm(env, kTransport) == ZOLMA_OK);
  CHECK(m.count == 0);
  CHECK(total == 200.0);
  CHECK(flow[0] == 15 && flow[1] == 0 && flow[2] == 25 && flow[3] == 5 && flow[4] == 30);
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* DATA statements that define a primitive and a derived set from areas, values
   for the derived set's attribute, and INIT start values that a CALC section
   writes back, together with the derived set's members. */
static void check_data_sets_and_init(void) {
  char members[] = "A\nB\nC\n";
  char pairs[] = "A\nB\nC\nA\n";
  double weights[2] = {1.5, 2.5};
  double starts[3] = {7, 8, 9};
  double back[3] = {0, 0, 0};
  char stream[32];
  struct Messages m = {0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  memset(stream, 'x', sizeof stream);
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(registered(env, members, 1));
  CHECK(registered(env, pairs, 2));
  CHECK(registered(env, weights, 3));
  CHECK(registered(env, starts, 4));
  CHECK(registered(env, back, 5));
  CHECK(registered(env, stream, 6));
  CHECK(KXexecuteScriptZlm(env,
                           "SET TERSEO 3\nMODEL:\nSETS:\nS: X;\nP( S, S): W;\nENDSETS\nDATA:\n"
                           "S = @POINTER( 1);\nP = @POINTER( 2);\nW = @POINTER( 3);\nENDDATA\n"
                           "INIT:\nX = @POINTER( 4);\nENDINIT\nCALC:\n@POINTER( 5) = X;\n"
                           "@POINTER( 6) = P;\nENDCALC\nMAX = @SUM( P( I, J): W( I, J) * X( I));\n"
                           "@FOR( S( I): X( I) <= 1);\nEND\nGO\nQUIT\n") == ZOLMA_OK);
  CHECK(m.count == 0);
  CHECK(back[0] == 7 && back[1] == 8 && back[2] == 9);
  CHECK(memcmp(stream, "A\nB\nC\nA\n", 9) == 0 && stream[9] == 'x');
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

struct Fault {
  const char* model; /* the lines between MODEL: and END */
  int message;
};

/* Faults reach the host as the compile error's message. */
static void check_faults(void) {
  static const struct Fault faults[] = {
      /* an area that is not registered, for values and for members */
      {"SETS:\nS / A B /: X;\nENDSETS\nDATA:\nX = @POINTER( 3);\nENDDATA\n", 144},
      {"SETS:\nS / @POINTER( 3) /;\nENDSETS\n", 284},
      /* three names for members of two index positions */
      {"SETS:\nS / A B /;\nP( S, S);\nENDSETS\nDATA:\nP = @POINTER( 1);\nENDDATA\n", 40},
      /* a text that is no name */
      {"SETS:\nS / @POINTER( 2) /;\nENDSETS\n", 164},
      /* the attribute of a set without members */
      {"SETS:\nS: X;\nENDSETS\nDATA:\nX = @POINTER( 1);\nENDDATA\n", 124},
  };
  char three[] = "A\nB\nA\n";
  char bad[] = "A+B\n";
  char script[512];
  struct Messages m = {0, 0, ""};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, on_error, &m) == ZOLMA_OK);
  CHECK(registered(env, three, 1));
  CHECK(registered(env, bad, 2));
  for (size_t k = 0; k < sizeof faults / sizeof faults[0]; ++k) {
    m.count = 0;
    snprintf(script, sizeof script, "MODEL:\n%sMAX = Z;\nZ <= 1;\nEND\nGO\nQUIT\n",
             faults[k].model);
    CHECK(KXexecuteScriptZlm(env, script) == ZOLMA_OK);
    if (m.count != 1 || m.last != faults[k].message) {
      printf("FAIL fault %d: %d messages, last %d, expected %d\n", (int)k, m.count, m.last,
             faults[k].message);
      ++failures;
    }
  }
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

/* Records every message number, in order. */
struct MessageList {
  int count;
  int numbers[8];
};

static void list_message(pZolmaEnv env, void* user, int message, char* text) {
  struct MessageList* m = (struct MessageList*)user;
  (void)env;
  (void)text;
  if (m->count < 8) m->numbers[m->count] = message;
  ++m->count;
}

struct OutputFault {
  const char* settings; /* SET lines before the model */
  const char* output;   /* the DATA output statement */
  int messages[3];      /* the messages in order, 0-ended */
};

/* DATA outputs to an area after the solve: an area that is not registered fails
   with message 107 (values and members alike); values that need dual or range
   computations that are off are named by message 140 or 184 before the
   operation's failure (145). The output walk then ends with message 134. */
static void check_output_faults(void) {
  static const struct OutputFault faults[] = {
      {"", "@POINTER( 3) = X;", {107, 134}},
      {"", "@POINTER( 3) = S;", {107, 134}},
      {"", "@POINTER( 3) = @STATUS();", {107, 145, 134}},
      {"SET DUALCO 0\n", "@POINTER( 1) = @DUAL( X);", {140, 145, 134}},
      {"SET DUALCO 1\n", "@POINTER( 1) = @RANGEU( X);", {184, 145, 134}},
      {"SET DUALCO 2\n", "@POINTER( 1) = @RANGEU( X);", {0}},
  };
  double values[4];
  char members[16];
  char script[512];
  struct MessageList m = {0, {0}};
  pZolmaEnv env = KXcreateEnvZlm();
  CHECK(KXsetCallbackErrorZlm(env, list_message, &m) == ZOLMA_OK);
  CHECK(registered(env, values, 1));
  CHECK(registered(env, members, 2));
  for (size_t k = 0; k < sizeof faults / sizeof faults[0]; ++k) {
    int same = 1;
    int expected = 0;
    while (expected < 3 && faults[k].messages[expected] != 0) ++expected;
    m.count = 0;
    snprintf(script, sizeof script,
             "SET TERSEO 1\n%sMODEL:\nSETS:\nS / A B /: X;\nENDSETS\nDATA:\n%s\nENDDATA\n"
             "MAX = @SUM( S: X);\n@FOR( S: X <= 1);\nEND\nGO\nQUIT\n",
             faults[k].settings, faults[k].output);
    CHECK(KXexecuteScriptZlm(env, script) == ZOLMA_OK);
    for (int j = 0; j < expected && j < m.count; ++j) same = same && m.numbers[j] == faults[k].messages[j];
    if (m.count != expected || !same) {
      printf("FAIL output fault %d: %d messages, the first %d; expected %d, the first %d\n",
             (int)k, m.count, m.count ? m.numbers[0] : 0, expected, faults[k].messages[0]);
      ++failures;
    }
  }
  CHECK(KXdeleteEnvZlm(env) == ZOLMA_OK);
}

int main(void) {
  check_transport();
  check_data_sets_and_init();
  check_faults();
  check_output_faults();
  if (failures == 0) printf("pointer host: all checks passed\n");
  return failures ? 1 : 0;
}
