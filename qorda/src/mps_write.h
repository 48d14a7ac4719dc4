// The MPS text of a linear or integer model, for the MPS writer and for the core file of
// the SMPS writer (which needs the names the text gives and entries kept at 0).
#ifndef QORDA_MPS_WRITE_H
#define QORDA_MPS_WRITE_H

#include <set>
#include <string>
#include <utility>

#include "file_names.h"
#include "store.h"

namespace qorda {

// Matrix entries (row, column; row -1 the objective) written even when they are 0.
using MpsKeep = std::set<std::pair<int, int>>;

// The model as fixed or free MPS text and the names it uses; 2012 for sets or
// semicontinuous columns, or a row that is not linear.
int mpsText(const Model& m, bool fixed, const MpsKeep& keep, std::string& text, FileNames& names);
// Writes text to fileName (2014 when that fails).
int writeTextFile(const char* fileName, const std::string& text);

}  // namespace qorda

#endif
