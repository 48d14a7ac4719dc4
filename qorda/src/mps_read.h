// MPS files read in one pass into row-wise lists (mps_read.cpp).
#pragma once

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

// What an MPS file holds. The matrix is row-wise (rowStart has a row count + 1 entries,
// the columns of a row ascending); bounds at or past 1e30 are infinite. kind: 0
// continuous, 1 integer, 2 semicontinuous, 4 semicontinuous integer.
struct MpsFile {
  std::string title, objName;
  std::vector<std::string> rowNames, colNames;
  std::vector<double> rowLower, rowUpper, colLower, colUpper, obj;
  std::vector<int> rowStart, column;
  std::vector<double> value;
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
