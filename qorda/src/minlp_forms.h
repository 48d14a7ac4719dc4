// The integer search of a convex quadratic model whose integer columns meet its
// objective and rows only through fewer linear forms than there are columns (see
// minlp_forms.cpp). Internal to libqorda.
#ifndef QORDA_MINLP_FORMS_H
#define QORDA_MINLP_FORMS_H

#include "store.h"

namespace qorda {

// When m (proven convex quadratic, every column integer and free, no sets) reads its
// columns only through r < n independent forms with small rational coefficients, and
// its objective's linear part falls along the rest by no more than rounding: the model
// solved over r whole coordinates of those forms, its solution stored as m's own, rc
// and status the search's. False when the model is not of that kind (nothing is done).
bool solveOverWholeForms(Model& m, bool proven, int& status, int& rc);

}  // namespace qorda

#endif
