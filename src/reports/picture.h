// The matrix picture (PICTURE, @PIC): the generated model's coefficients drawn
// as one character each, in the model's own order (mode 0), a lower-triangular
// order (1) or an order by blocks (2).
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

// The picture to the current output; `number` is the requested block count of
// mode 2.
void dopic_(Workspace& ws, EnvState& st, int mode, int number);
// The code of a magnitude: '1'..'9' for whole numbers, else Z..G by its power of
// ten.
void piccoef_(char& code, double value);

// One band of columns drawn together: its first display position (0-based), its
// column count and whether the sense and right-hand side follow its last column.
struct PictureBlock {
  std::int32_t first = 0, count = 0;
  bool rightHandSide = false;
};
// The bands for n columns, `perBlock` to a band; the band that carries the
// right-hand side keeps two column places free for it, and when it cannot, the
// right-hand side gets a band of its own, so the bands always end.
std::vector<PictureBlock> pictureBlocks(std::int32_t n, std::int32_t perBlock);

}  // namespace zolma
