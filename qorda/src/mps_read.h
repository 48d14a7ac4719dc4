// MPS files read in one pass into rows, columns and the matrix by column (mps_read.cpp).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "store.h"

namespace qorda {

// A special ordered set of an MPS file: type 1 or 2, members in the order of the file
// with their weights.
struct MpsSet {
  int type = 1;
  std::vector<int> members;
  std::vector<double> weights;
};

// Matrix entries (row, value) in the order they are read, kept in blocks of a fixed
// size: a growing file never moves or copies what was read, and touches no memory
// ahead of it. A block is large enough to be mapped apart from the heap, so that the
// memory goes back to the system when the matrix is let go.
class MpsEntries {
 public:
  void push(int row, double value) {
    if ((size_ & kMask) == 0) blocks_.push_back(Block{});
    Block& b = blocks_.back();
    b.row[size_ & kMask] = row;
    b.value[size_ & kMask] = value;
    ++size_;
  }
  std::size_t size() const { return size_; }
  int row(std::size_t k) const { return blocks_[k >> kShift].row[k & kMask]; }
  double value(std::size_t k) const { return blocks_[k >> kShift].value[k & kMask]; }
  void clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    size_ = 0;
  }

 private:
  static constexpr std::size_t kShift = 15, kBlock = std::size_t{1} << kShift, kMask = kBlock - 1;
  struct Block {
    std::unique_ptr<int[]> row = std::make_unique_for_overwrite<int[]>(kBlock);
    std::unique_ptr<double[]> value = std::make_unique_for_overwrite<double[]>(kBlock);
  };
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
};

// What an MPS file holds. The matrix is by column in the file's order: column j's
// entries are colStart[j] up to colStart[j + 1], no row twice in a column; bounds at or
// past 1e30 are infinite. kind: 0 continuous, 1 integer, 2 semicontinuous, 4
// semicontinuous integer.
struct MpsFile {
  std::string title, objName;
  std::vector<std::string> rowNames, colNames;
  std::vector<double> rowLower, rowUpper, colLower, colUpper, obj;
  std::vector<std::size_t> colStart{0};
  MpsEntries entries;
  std::vector<char> kind;
  std::vector<MpsSet> sets;
  std::vector<QTerm> quad;  // the objective's quadratic terms
  bool maximise = false;
  double objOffset = 0.0;  // the objective row's right-hand side: minus the constant
};

// Reads the file, fixed or free (a free file may also say FREE on its NAME line).
// QORDA_OK, QORDA_ERR_FILE_OPEN, QORDA_ERR_NO_MEMORY for a file past 2^31 - 1 rows,
// columns or entries, or QORDA_ERR_FILE_FORMAT with the line at fault set into the
// model's file error.
int readMpsFile(Model& m, const char* fileName, bool freeFormat, MpsFile& out);

}  // namespace qorda
