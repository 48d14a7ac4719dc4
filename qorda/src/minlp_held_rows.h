// The rows of a copy whose integer columns are held at one whole point: rows left with
// no free column checked and set aside, rows left with one free column linear in them
// turned into that column's bounds (minlp_held_rows.cpp). Internal to libqorda.
#pragma once

#include <vector>

#include "store.h"

namespace qorda {

// In `fixed`, a copy of m whose columns `held` sit at lo = up (m's rows, types and
// bounds otherwise), each linear or quadratic row that reads no other column is checked
// at the held values and, when it holds, set aside (a free row); each linear row whose
// one other column is continuous becomes that column's bound and is set aside. The
// types are taken from m first, so the copy can be held at one point after another.
// False when a row breaks at the held values, or a column's bounds cross: the point has
// no continuous completion.
QORDA_INTERNAL bool setRowsAsideAtHeldPoint(const Model& m, Model& fixed, const std::vector<int>& held);

}  // namespace qorda
