// The MPS text of a linear or integer model, for the MPS writer and for the core file of
// the SMPS writer (which needs the names the text gives and entries kept at 0).
#ifndef QORDA_MPS_WRITE_H
#define QORDA_MPS_WRITE_H

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "file_names.h"
#include "store.h"

namespace qorda {

// Matrix entries (row, column; row -1 the objective) written even when they are 0.
using MpsKeep = std::set<std::pair<int, int>>;

// QORDA_OK when MPS and LP files can hold the model: linear rows, an objective that is
// linear or quadratic, SOS1 and SOS2 sets, semicontinuous columns that are 0 or within
// [l, u] with 0 <= l <= u; else QORDA_ERR_FILE_FORM (the MPI file holds any model).
int fileFormHolds(const Model& m);

// QORDA_ERR_NUMBER_RANGE when a column bound is not a number (a bound computed as 0/0,
// say), else QORDA_OK. No model file can hold such a bound: the MPS, LP and MPI writers
// refuse the model instead of writing "nan", which a reader would refuse or misread.
int boundsAreNumbers(const Model& m);

// The objective's quadratic terms merged by column pair (a <= b), zeros left out.
std::vector<QTerm> objectiveQuadratic(const Model& m);

// The model as fixed or free MPS text and the names it uses; QORDA_ERR_FILE_FORM for a
// model the file cannot hold (fileFormHolds).
int mpsText(const Model& m, bool fixed, const MpsKeep& keep, std::string& text, FileNames& names);
// Writes text to fileName (2014 when that fails).
int writeTextFile(const char* fileName, const std::string& text);

}  // namespace qorda

#endif
