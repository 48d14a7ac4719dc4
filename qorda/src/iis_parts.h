// The pieces both infeasible-set searches share (iis.cpp for linear models, minlp_iis.cpp
// for the others): the set as found so far, parts of the model built from it, the
// deletion filter, the split into sufficient and necessary members, and storing the set
// in the model. The searches differ only in the feasibility test they pass in.
#ifndef QORDA_IIS_PARTS_H
#define QORDA_IIS_PARTS_H

#include <functional>
#include <utility>
#include <vector>

#include "subsystem.h"

namespace qorda {

// What the search level asks for (bit values; the default 15 asks for all).
constexpr int kIisReduceRows = 1;
constexpr int kIisReduceBounds = 2;
constexpr int kIisSplit = 4;

// Returned by the search when the sets, integrality and semicontinuous columns have no
// point by themselves (a cardinality set of 0 over an SOS3's members): the set holds no
// row and no bound, which would read as "no infeasible set, the model has a point".
constexpr int kErrSetsAlone = 2080;

// The members of a set: its rows, and its bounds as column and kind (-1 lower, 1 upper).
struct Found {
  std::vector<int> rows;
  std::vector<std::pair<int, int>> bounds;
};

// Whether a part of the model has a point (or the test was stopped).
using FeasibilityTest = std::function<Answer(const Part&)>;

// The rows with every bound of every column.
Part withRows(const Model& m, std::vector<int> rows);
// The rows and bounds of a set, no other bound.
Part partOf(const Model& m, const Found& f);

// Deletion filter: a member without which the rest still has no point goes for good.
// False when a test was stopped (members then hold the set reduced so far).
template <typename Member>
bool reduceMembers(std::vector<Member>& members,
                   const std::function<Answer(const std::vector<Member>&)>& test) {
  for (size_t k = 0; k < members.size();) {
    std::vector<Member> rest = members;
    rest.erase(rest.begin() + static_cast<long>(k));
    const Answer answer = test(rest);
    if (answer == Answer::Stopped) return false;
    if (answer == Answer::Infeasible) members.swap(rest);
    else ++k;
  }
  return true;
}

// Puts first the members without which the whole model has a point (the sufficient
// part) and counts them. False when a test was stopped.
bool splitSufficient(const Model& m, const FeasibilityTest& feasible, Found& f,
                     int& sufficientRows, int& sufficientBounds);

// Stores the set in the model, where KXgetIIS finds it.
void storeIis(Model& m, const Found& f, int sufficientRows, int sufficientBounds);

// The finite bounds a set of rows brings with it.
using BoundsOfRows = std::function<std::vector<std::pair<int, int>>(const std::vector<int>&)>;

// From rows that have no point together: the deletion filters over rows and bounds and
// the split, as the level asks. The set is stored after every step, so a search stopped
// part way leaves the set reduced so far. False when a test was stopped. The split uses
// `split` when given (a test that counts only a point found as a point), else `feasible`.
bool reduceIis(Model& m, Found& f, int level, const FeasibilityTest& feasible,
               const BoundsOfRows& boundsOf, const FeasibilityTest* split = nullptr);

}  // namespace qorda

#endif
