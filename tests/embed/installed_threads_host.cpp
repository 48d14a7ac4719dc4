// A C++ host built against an installed libzolma only (its header and pkg-config
// file): four threads, each with an environment of its own, solve a product-mix LP
// with data of their own in a loop and read the answer back through @POINTER; the
// error callback of each environment hears only of its own mistakes. Prints
// "FAIL ..." lines and exits 1 on a failure.
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zolma.h>

namespace {

std::mutex failureLock;
int failures = 0;

void fail(const std::string& what) {
  const std::lock_guard<std::mutex> guard(failureLock);
  std::printf("FAIL %s\n", what.c_str());
  ++failures;
}

// max P1 A + P2 B with A + B <= 40 (labour), 2A + B <= 60 (machine), A, B >= 0.
// Corners: (0,0), (30,0), (20,20), (0,40). Profits (3, 2) pick (20,20), worth 100;
// (1, 4) pick (0,40), worth 160; (5, 1) pick (30,0), worth 150.
constexpr const char* kMix =
    "SET TERSEO 3\nMODEL:\nSETS:\nP /1..2/: PROFIT, MAKE;\nENDSETS\nDATA:\n"
    "PROFIT = @POINTER(1);\n@POINTER(2) = MAKE;\nENDDATA\nMAX = @SUM(P: PROFIT * MAKE);\n"
    "MAKE(1) + MAKE(2) <= 40;\n2 * MAKE(1) + MAKE(2) <= 60;\nEND\nGO\nQUIT\n";

struct Case {
  double profit[2];
  double make[2];
};

constexpr Case kCases[] = {{{3, 2}, {20, 20}}, {{1, 4}, {0, 40}}, {{5, 1}, {30, 0}}};

struct Heard {
  int thread;
  std::vector<std::string> texts;
};

void onError(pZolmaEnv, void* user, int message, char* text) {
  auto* h = static_cast<Heard*>(user);
  h->texts.push_back(std::to_string(message) + ":" + text);
}

void work(int thread) {
  pZolmaEnv env = KXcreateEnvZlm();
  if (!env) return fail("no environment");
  double profit[2] = {0, 0};
  double make[2] = {0, 0};
  int index = 0;
  Heard heard{thread, {}};
  if (KXsetPointerZlm(env, profit, &index) != ZOLMA_OK || index != 1 ||
      KXsetPointerZlm(env, make, &index) != ZOLMA_OK || index != 2) {
    fail("pointer numbering");
  }
  KXsetCallbackErrorZlm(env, onError, &heard);
  for (int round = 0; round < 6; ++round) {
    const Case& c = kCases[(thread + round) % 3];
    profit[0] = c.profit[0];
    profit[1] = c.profit[1];
    make[0] = make[1] = -1;
    if (KXexecuteScriptZlm(env, kMix) != ZOLMA_OK) fail("script");
    if (std::fabs(make[0] - c.make[0]) > 1e-9 || std::fabs(make[1] - c.make[1]) > 1e-9) {
      fail("thread " + std::to_string(thread) + ": made " + std::to_string(make[0]) + ", " +
           std::to_string(make[1]));
    }
  }
  // A mistake of this thread's own, named after it; the terse setting of the
  // scripts before stays with the environment and must be put back first.
  const std::string bogus = "BOGUS" + std::to_string(thread);
  if (KXexecuteScriptZlm(env, ("SET TERSEO 0\n" + bogus + "\nQUIT\n").c_str()) != ZOLMA_OK) {
    fail("bogus script");
  }
  if (heard.texts.size() != 1 ||
      heard.texts[0].find("117:  Invalid command: " + bogus + "\r\n") != 0) {
    fail("thread " + std::to_string(thread) + " heard " + std::to_string(heard.texts.size()) +
         " messages");
  }
  int n = 0;
  double d = 0;
  if (KXgetCallbackInfoZlm(env, 13, &n) != ZOLMA_ERR_ITEM) fail("item 13");
  if (KXgetCallbackInfoZlm(env, ZOLMA_INF_OBJECTIVE, nullptr) != ZOLMA_ERR_NULL) fail("null");
  if (KXgetCallbackInfoZlm(env, ZOLMA_INF_BEST_OBJECTIVE, &d) != ZOLMA_ERR_NOT_AVAILABLE) {
    fail("best objective without a callback");
  }
  if (KXdeleteEnvZlm(env) != ZOLMA_OK) fail("delete");
  if (KXdeleteEnvZlm(env) != ZOLMA_ERR_NULL) fail("second delete");
}

}  // namespace

int main() {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back(work, t);
  for (std::thread& t : threads) t.join();
  if (failures == 0) std::printf("installed_threads_host: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
