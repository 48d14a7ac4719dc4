// Workspace sizing of the session driver.
#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
}  // namespace zolma
