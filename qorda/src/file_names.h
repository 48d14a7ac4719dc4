// The names and numbers that the MPS and LP writers put into a file: each class of
// names (columns, rows) is written as the model holds it when every name of the class
// fits the format, else as the numbered defaults; numbers in their shortest exact form,
// or cut to a fixed MPS field.
#ifndef QORDA_FILE_NAMES_H
#define QORDA_FILE_NAMES_H

#include <functional>
#include <string>
#include <vector>

#include "store.h"

namespace qorda {

// The names a file gets: columns, rows and the objective row.
struct FileNames {
  std::vector<std::string> cols, rows;
  std::string objective;
};

// legal(name) gives the form in which a name may be written, empty when it has none. A
// class with an empty legal form or two equal legal forms is written as "C1".."Cn" or
// "R1".."Rm"; the objective keeps its legal form when it has one and no row has it,
// else "OBJ" (with "_" appended until no row has it).
using LegalName = std::function<std::string(const std::string&)>;
FileNames chooseFileNames(const Model& m, const LegalName& legal);

// The shortest text that reads back as exactly v ("1e+30" for 1e30).
std::string exactNumber(double v);
// v in at most 12 characters, with as many significant digits as fit.
std::string fixedNumber(double v);

}  // namespace qorda

#endif
