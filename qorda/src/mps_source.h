// The MPS file as CoinMpsIO is given it: checked line by line, and copied with the
// sections the reader does not know rewritten only when the file has one (mps_source.cpp).
#pragma once

#include <string>

#include "store.h"

namespace qorda {

// The MPS reader knows no sense section (it would print a complaint and ignore it): a
// file with OBJSENSE is read from a copy without that section. `removed` counts the
// lines left out, for error line numbers. The reader takes a file as free MPS only when
// its NAME line says FREE: a free file read as such is read from a copy whose NAME line
// says so. A QMATRIX section (the whole symmetric matrix) is read from the copy as a
// QUADOBJ section (one triangle), its entries off the diagonal then counted half.
struct SenseSection {
  bool maximise = false;
  bool present = false;
  bool quadMatrix = false;
  int removed = 0;
  std::string copy;  // path of the copy, empty when none was needed
};

// Checks the file (checkMpsLine) and fills `sense`, writing the copy when one is needed;
// the file is read by blocks, once, and a second time only to write a copy.
// QORDA_OK, QORDA_ERR_FILE_OPEN, or QORDA_ERR_FILE_FORMAT with the line at fault set
// into the model's file error.
int prepareMpsSource(Model& m, const char* fileName, bool markFree, SenseSection& sense);

}  // namespace qorda
