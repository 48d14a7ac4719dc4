// A claimed point's linear rows outside the matrices held exactly by the least change of
// their columns (sdp_row_repair.cpp). Internal to libqorda.
#ifndef QORDA_SDP_ROW_REPAIR_H
#define QORDA_SDP_ROW_REPAIR_H

#include <vector>

#include "sdp.h"

namespace qorda {

// x with the least change (in the sum of squares) of the continuous columns in no matrix
// that puts each broken linear row among those columns alone back on its side, every
// other equality row among them kept at its value; then put in [lo, up]. Rows that read
// a matrix entry are left to the caller (which sets tied entries from them).
void holdLinearRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    std::vector<double>& x);

}  // namespace qorda

#endif
