// A claimed point's linear rows held through matrix entries that no other row reads
// (sdp_row_entry.cpp). Internal to libqorda.
#ifndef QORDA_SDP_ROW_ENTRY_H
#define QORDA_SDP_ROW_ENTRY_H

#include <vector>

#include "sdp.h"

namespace qorda {

// Each linear row that x misses beyond the rounding of its sum (summed in long double)
// put back on its side by moving one continuous @POSD entry that no other row reads,
// within its box: a diagonal entry only up (which keeps its matrix in the cone), an
// off-diagonal one where its matrix lies no farther from the cone at its unit diagonal
// than before. The rows are taken once for diagonal entries alone, then for any entry;
// of a row's entries, the one that raises the objective (minimising sense) least. The caller checks every row, the
// matrices and the objective again.
void holdRowsOnEntries(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double>& x);

}  // namespace qorda

#endif
