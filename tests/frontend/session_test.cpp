// Workspace sizing of the session driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/envstate.h"

#include "frontend/session.h"

namespace zolma {
namespace {

std::int64_t gLimit = 0;  // the largest allocation the fake allocator grants
bool fakeAlloc(std::int64_t words) { return words <= gLimit; }

TEST(SizeWorkspaceTest, DefaultRequestIsGrantedWhole) {
  gLimit = INT64_MAX;
  EXPECT_EQ(sizeworkspace_(32, fakeAlloc), 8388608);
}

TEST(SizeWorkspaceTest, FailedRequestSettlesOnNinetyPercentOfTheLargestFound) {
  gLimit = 1000000;
  const std::int64_t size = sizeworkspace_(32, fakeAlloc);
  EXPECT_EQ(size % 8, 0);
  EXPECT_LE(size, 900000);
  EXPECT_GE(size, static_cast<std::int64_t>((1000000 - 10000) * 0.9) - 8);
}

TEST(SizeWorkspaceTest, NoProbeNoWorkspace) {
  gLimit = 63999;
  EXPECT_EQ(sizeworkspace_(32, fakeAlloc), 0);
}

TEST(SizeWorkspaceTest, LargeRequestsComputeInSixtyFourBits) {
  gLimit = INT64_MAX;
  EXPECT_EQ(sizeworkspace_(10000, fakeAlloc), std::int64_t{262144} * 10000);
  gLimit = 5000000;
  EXPECT_GT(sizeworkspace_(100000, fakeAlloc), 4000000);
}

// A broken invariant inside a session ends that session with its short text and
// result 2; the process (or the library's host) goes on.
TEST(SessionTest, BrokenInvariantEndsTheSessionNotTheProcess) {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  st->params.mxmemb = 1;
  st->mem.handleCapacity = 1;  // too small for the block tables: intmem_ refuses it
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  st->con.terminalOutput = st->con.currentOutput = out;
  void* slot = nullptr;
  EXPECT_EQ(zolma_(*st, slot), 2);
  EXPECT_EQ(st->mem.workspaceBase, nullptr);
  std::rewind(out);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  EXPECT_NE(text.find("\nINTMEM\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace zolma
