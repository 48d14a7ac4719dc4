// The matrix picture's magnitude codes and its bands of columns.
#include <gtest/gtest.h>

#include <vector>

#include "reports/picture.h"

namespace zolma {
namespace {

TEST(PictureCodes, EachBandIncludesItsLowerBound) {
  const struct {
    double value;
    char code;
  } cases[] = {{2, '2'},      {9, '9'},       {1, '1'},      {2.5, 'A'},  {10, 'B'},  {0.05, 'U'},
               {1e-7, 'Z'},   {1e-6, 'Y'},    {9.9e-6, 'Y'}, {1e-5, 'X'}, {1e-4, 'W'}, {1e-3, 'V'},
               {0.01, 'U'},   {0.1, 'T'},     {0.999, 'T'},  {99, 'B'},   {100, 'C'}, {1000, 'D'},
               {1e4, 'E'},    {1e5, 'F'},     {1e6, 'G'},    {3e8, 'G'},  {1e300, 'G'}, {-3, '3'}};
  for (const auto& c : cases) {
    char code = ' ';
    piccoef_(code, c.value);
    EXPECT_EQ(code, c.code) << c.value;
  }
}

std::vector<std::vector<int>> bands(int n, int perBlock) {
  std::vector<std::vector<int>> out;
  for (const PictureBlock& b : pictureBlocks(n, perBlock)) out.push_back({b.first, b.count, b.rightHandSide ? 1 : 0});
  return out;
}

TEST(PictureBands, TheRightHandSideFindsRoomAndTheBandsEnd) {
  using B = std::vector<std::vector<int>>;
  // 60 columns, 32 to a band: the second band has room for the right-hand side.
  EXPECT_EQ(bands(60, 32), (B{{0, 32, 0}, {32, 28, 1}}));
  // A full last band gives its last two columns to a band of their own.
  EXPECT_EQ(bands(64, 32), (B{{0, 32, 0}, {32, 30, 0}, {62, 2, 1}}));
  // Bands too narrow for the right-hand side beside any column still end.
  EXPECT_EQ(bands(3, 1), (B{{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 1}}));
  EXPECT_EQ(bands(2, 0), (B{{0, 1, 0}, {1, 1, 0}, {2, 0, 1}}));
  EXPECT_EQ(bands(0, 10), (B{{0, 0, 1}}));
}

}  // namespace
}  // namespace zolma
