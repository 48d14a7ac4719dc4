// A search over whole numbers that ends with its gap open though no limit stopped it:
// the code it returns then and the text that code's message gives for it.
#pragma once

#include <cstddef>

#include "store.h"

namespace qorda {

// rc as the search returned it, or, for a search that ended by itself (rc QORDA_OK)
// with a point it could not prove or none (status feasible or unknown) after some
// nodes, the step limit's code with the stop noted in the model's environment: the
// caller then says why the answer is not proven instead of ending without a word.
QORDA_INTERNAL int searchLeftOpen(Model& m, const int& status, int rc);

// solveMinlp whose open end is told: searchLeftOpen on its answer. For the callers that
// answer a user; a search inside another (a part of an infeasible set) keeps the plain
// answer, where an unproven point is still a point.
QORDA_INTERNAL int solveMinlpSayingWhy(Model& m, bool proven, int& status);

// The text (at most 190 characters: message 191 prints no more) of the step limit's code
// for the last search that ended so; false when another stop (a step limit, the local
// solver's own cap, the global search's own stop) was noted after it.
QORDA_INTERNAL bool searchLeftOpenText(const Env& env, char* text, std::size_t size);

}  // namespace qorda
