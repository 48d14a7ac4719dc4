// A host that runs libzolma on several threads: environments of their own, each
// solving other models at the same time, and a second thread that tries to use
// an environment while the first one runs a script in it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zolma.h"

namespace {

// max 3X + 2Y, X + Y <= 4, X + 3Y <= 6, X <= 3. The corners (0,0), (3,0), (3,1),
// (0,2) give 0, 9, 11, 4: X = 3, Y = 1.
constexpr const char* kLp =
    "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\nX <= 3;\nDATA:\n"
    "@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\nQUIT\n";

// Binary knapsack: values 10 13 7 8 11 9, weights 5 7 4 3 6 5, capacity 15. The best
// of the 64 subsets (enumerated in the test) is worth 31.
constexpr const char* kMip =
    "SET TERSEO 3\nMODEL:\nSETS:\nI /1..6/: V, W, X;\nENDSETS\nDATA:\nV = 10 13 7 8 11 9;\n"
    "W = 5 7 4 3 6 5;\n@POINTER(1) = X;\nENDDATA\nMAX = @SUM(I: V*X);\n@SUM(I: W*X) <= 15;\n"
    "@FOR(I: @BIN(X));\nEND\nGO\nQUIT\n";
constexpr double kValue[6] = {10, 13, 7, 8, 11, 9};
constexpr double kWeight[6] = {5, 7, 4, 3, 6, 5};

// min (X - 1)^2 + (Y - 2)^2 with X + Y <= 1: the gradient (2(X-1), 2(Y-2)) is
// normal to the line where X - 1 = Y - 2, so X = 0, Y = 1.
constexpr const char* kNlp =
    "SET TERSEO 3\nMODEL:\nMIN = (X - 1)^2 + (Y - 2)^2;\nX + Y <= 1;\n@FREE(X); @FREE(Y);\n"
    "DATA:\n@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\nQUIT\n";

double bestKnapsack() {
  double best = 0;
  for (int subset = 0; subset < 64; ++subset) {
    double v = 0, w = 0;
    for (int k = 0; k < 6; ++k) {
      if (subset >> k & 1) v += kValue[k], w += kWeight[k];
    }
    if (w <= 15 && v > best) best = v;
  }
  return best;
}

// What went wrong on a thread, gathered for the test's own thread.
struct Failures {
  std::mutex lock;
  std::vector<std::string> lines;
  void add(const std::string& line) {
    const std::lock_guard<std::mutex> guard(lock);
    lines.push_back(line);
  }
};

// One thread: its own environment and log, five solves of the three kinds of model
// in an order of its own.
void solveMixed(int thread, double best, Failures& failures) {
  pZolmaEnv env = KXcreateEnvZlm();
  if (!env) return failures.add("no environment");
  double v[6];
  int index = 0;
  KXsetPointerZlm(env, v, &index);
  const std::string log = "thread" + std::to_string(thread) + ".log";
  KXopenLogFileZlm(env, log.c_str());
  for (int round = 0; round < 5; ++round) {
    for (double& x : v) x = -1;
    const int kind = (thread + round) % 3;
    const int rc = KXexecuteScriptZlm(env, kind == 0 ? kLp : kind == 1 ? kMip : kNlp);
    bool right = false;
    if (kind == 0) right = v[0] == 3.0 && v[1] == 1.0;
    if (kind == 1) {
      double worth = 0, weight = 0;
      for (int k = 0; k < 6; ++k) worth += kValue[k] * v[k], weight += kWeight[k] * v[k];
      right = std::fabs(worth - best) < 1e-9 && weight <= 15 + 1e-9;
    }
    if (kind == 2) right = std::fabs(v[0]) < 1e-5 && std::fabs(v[1] - 1) < 1e-5;
    if (rc != ZOLMA_OK || !right) {
      failures.add("thread " + std::to_string(thread) + " round " + std::to_string(round) +
                   " model " + std::to_string(kind) + ": result " + std::to_string(rc) +
                   ", values " + std::to_string(v[0]) + " " + std::to_string(v[1]));
    }
  }
  if (KXdeleteEnvZlm(env) != ZOLMA_OK) failures.add("delete failed");
  // The log holds this environment's five sessions, and nothing of the others'.
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  int banners = 0;
  for (std::size_t at = s.find("ZOLMA/"); at != std::string::npos; at = s.find("ZOLMA/", at + 1)) {
    ++banners;
  }
  if (banners != 5) failures.add(log + " holds " + std::to_string(banners) + " sessions");
}

TEST(ThreadsHost, EnvironmentsOnSixThreadsSolveTheirOwnModels) {
  const double best = bestKnapsack();
  ASSERT_EQ(best, 31.0);
  Failures failures;
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) threads.emplace_back(solveMixed, t, best, std::ref(failures));
  for (std::thread& t : threads) t.join();
  for (const std::string& line : failures.lines) ADD_FAILURE() << line;
}

// A solver callback that holds the running script at its first call until the
// test lets it go on.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
};

int holdAtFirstCall(pZolmaEnv, int, void* user) {
  Gate& g = *static_cast<Gate*>(user);
  std::unique_lock<std::mutex> lock(g.lock);
  if (!g.entered) {
    g.entered = true;
    g.changed.notify_all();
    g.changed.wait(lock, [&] { return g.released; });
  }
  return 0;
}

int neverInterrupts(pZolmaEnv, int, void*) { return 0; }
void ignoreMessage(pZolmaEnv, void*, int, char*) {}

// While one thread runs a script, every export called on another thread for the
// same environment is refused as busy and changes nothing; the script then ends
// with its answer, and the other thread may use the environment.
TEST(ThreadsHost, ASecondThreadIsRefusedWhileAScriptRuns) {
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  double xy[2] = {-1, -1};
  double spare[2] = {0, 0};
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, xy, &index), ZOLMA_OK);
  Gate gate;
  ASSERT_EQ(KXsetCallbackSolverZlm(env, holdAtFirstCall, &gate), ZOLMA_OK);
  int scriptResult = -1;
  std::thread runner([&] { scriptResult = KXexecuteScriptZlm(env, kLp); });
  {
    std::unique_lock<std::mutex> lock(gate.lock);
    gate.changed.wait(lock, [&] { return gate.entered; });
  }
  int n = -7;
  double d = -7;
  double values[2] = {-7, -7};
  const std::vector<std::pair<const char*, std::function<int()>>> calls = {
      {"KXexecuteScriptZlm", [&] { return KXexecuteScriptZlm(env, "QUIT\n"); }},
      {"KXdeleteEnvZlm", [&] { return KXdeleteEnvZlm(env); }},
      {"KXopenLogFileZlm", [&] { return KXopenLogFileZlm(env, "other.log"); }},
      {"KXcloseLogFileZlm", [&] { return KXcloseLogFileZlm(env); }},
      {"KXsetPointerZlm", [&] { return KXsetPointerZlm(env, spare, &index); }},
      {"KXclearPointersZlm", [&] { return KXclearPointersZlm(env); }},
      {"KXsetCallbackSolverZlm", [&] { return KXsetCallbackSolverZlm(env, neverInterrupts, 0); }},
      {"KXsetCallbackErrorZlm", [&] { return KXsetCallbackErrorZlm(env, ignoreMessage, 0); }},
      {"KXgetCallbackInfoZlm", [&] { return KXgetCallbackInfoZlm(env, 0, &n); }},
      {"KXgetCallbackInfoZlm double", [&] { return KXgetCallbackInfoZlm(env, 10, &d); }},
      {"KXgetCallbackVarPrimalZlm", [&] { return KXgetCallbackVarPrimalZlm(env, "X", values); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), ZOLMA_ERR_BUSY) << name;
  EXPECT_EQ(index, 1);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(d, -7);
  EXPECT_EQ(values[0], -7);
  {
    const std::lock_guard<std::mutex> lock(gate.lock);
    gate.released = true;
    gate.changed.notify_all();
  }
  runner.join();
  EXPECT_EQ(scriptResult, ZOLMA_OK);
  EXPECT_EQ(xy[0], 3.0);
  EXPECT_EQ(xy[1], 1.0);
  EXPECT_FALSE(std::ifstream("other.log").good());
  // Idle again: this thread may run a script and delete the environment.
  xy[0] = xy[1] = -1;
  ASSERT_EQ(KXsetCallbackSolverZlm(env, nullptr, nullptr), ZOLMA_OK);
  EXPECT_EQ(KXexecuteScriptZlm(env, kLp), ZOLMA_OK);
  EXPECT_EQ(xy[0], 3.0);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
}

// Two threads that both keep running scripts in one environment: each call either
// runs its whole script or is refused as busy, and a thread refused tries again
// until its script has run. How often the threads collide depends on the
// scheduler, so only the outcome is counted: all 60 scripts ran, nothing else
// came back, and the last one left the optimum in the area.
TEST(ThreadsHost, TwoThreadsTakingTurnsOnOneEnvironment) {
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  double xy[2] = {-1, -1};
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, xy, &index), ZOLMA_OK);
  std::atomic<int> ran{0}, other{0};
  auto work = [&] {
    for (int k = 0; k < 30; ++k) {
      int rc = ZOLMA_ERR_BUSY;
      while ((rc = KXexecuteScriptZlm(env, kLp)) == ZOLMA_ERR_BUSY) std::this_thread::yield();
      (rc == ZOLMA_OK ? ran : other)++;
    }
  };
  std::thread a(work), b(work);
  a.join();
  b.join();
  EXPECT_EQ(other.load(), 0);
  EXPECT_EQ(ran.load(), 60);
  EXPECT_EQ(xy[0], 3.0);
  EXPECT_EQ(xy[1], 1.0);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
}

// Two environments whose error callbacks wait for each other's message: the
// first one's callback holds its script until the second environment, on another
// thread, has reported its own message. Messages of one environment must not wait
// for the callbacks of another, or such hosts hang.
struct Rendezvous {
  std::mutex lock;
  std::condition_variable changed;
  bool firstWaiting = false;
  bool secondArrived = false;
};

void waitForTheSecond(pZolmaEnv, void* user, int, char*) {
  Rendezvous& r = *static_cast<Rendezvous*>(user);
  std::unique_lock<std::mutex> lock(r.lock);
  r.firstWaiting = true;
  r.changed.notify_all();
  r.changed.wait_for(lock, std::chrono::seconds(20), [&] { return r.secondArrived; });
}

void secondArrives(pZolmaEnv, void* user, int, char*) {
  Rendezvous& r = *static_cast<Rendezvous*>(user);
  const std::lock_guard<std::mutex> lock(r.lock);
  r.secondArrived = true;
  r.changed.notify_all();
}

TEST(ThreadsHost, AnErrorCallbackHoldsUpNoOtherEnvironment) {
  pZolmaEnv first = KXcreateEnvZlm();
  pZolmaEnv second = KXcreateEnvZlm();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Rendezvous r;
  ASSERT_EQ(KXsetCallbackErrorZlm(first, waitForTheSecond, &r), ZOLMA_OK);
  ASSERT_EQ(KXsetCallbackErrorZlm(second, secondArrives, &r), ZOLMA_OK);
  ASSERT_EQ(KXopenLogFileZlm(first, "first.log"), ZOLMA_OK);
  ASSERT_EQ(KXopenLogFileZlm(second, "second.log"), ZOLMA_OK);
  const auto start = std::chrono::steady_clock::now();
  std::thread a([&] { EXPECT_EQ(KXexecuteScriptZlm(first, "BOGUS_FIRST\nQUIT\n"), ZOLMA_OK); });
  {
    std::unique_lock<std::mutex> lock(r.lock);
    r.changed.wait(lock, [&] { return r.firstWaiting; });
  }
  std::thread b([&] { EXPECT_EQ(KXexecuteScriptZlm(second, "BOGUS_SECOND\nQUIT\n"), ZOLMA_OK); });
  b.join();
  a.join();
  EXPECT_TRUE(r.secondArrived);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(KXdeleteEnvZlm(first), ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(second), ZOLMA_OK);
}

}  // namespace
