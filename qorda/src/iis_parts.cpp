// Parts of the model for the infeasible-set searches, the sufficient/necessary split and
// the stored set (see iis_parts.h).
#include "iis_parts.h"

#include <algorithm>

namespace qorda {

// Every column bound starts switched on, so testing a set of rows this way tests them together
// with all bounds.
Part withRows(const Model& m, std::vector<int> rows) {
  Part p;
  p.rows = std::move(rows);
  p.lowerOn.assign(static_cast<size_t>(m.nVars), 1);
  p.upperOn.assign(static_cast<size_t>(m.nVars), 1);
  return p;
}

// Only the listed bounds stay on: the pair (3, -1) sets lowerOn[3], (3, 1) sets upperOn[3], and a
// column with both needs both pairs.
Part partOf(const Model& m, const Found& f) {
  Part p = withRows(m, f.rows);
  std::fill(p.lowerOn.begin(), p.lowerOn.end(), 0);
  std::fill(p.upperOn.begin(), p.upperOn.end(), 0);
  for (auto [j, kind] : f.bounds) (kind < 0 ? p.lowerOn : p.upperOn)[static_cast<size_t>(j)] = 1;
  return p;
}

namespace {

// Sorts members into those whose absence leaves the whole model with a point (first)
// and the rest, keeping their order within each.
template <typename Member>
bool sortBySufficiency(std::vector<Member>& members, const std::function<Part(const Member&)>& without,
                       const FeasibilityTest& feasible, int& sufficient) {
  std::vector<Member> first, last;
  for (const Member& member : members) {
    const Answer answer = feasible(without(member));
    // Leaving here keeps members in its old order, since the sorted list is written back only
    // after the last test.
    if (answer == Answer::Stopped) return false;
    (answer == Answer::Feasible ? first : last).push_back(member);
  }
  // Counted before the rest is appended, as first then holds all members.
  sufficient = static_cast<int>(first.size());
  first.insert(first.end(), last.begin(), last.end());
  members = std::move(first);
  return true;
}

}  // namespace

bool splitSufficient(const Model& m, const FeasibilityTest& feasible, Found& f,
                     int& sufficientRows, int& sufficientBounds) {
  const std::function<Part(const int&)> withoutRow = [&](const int& i) {
    Part whole = wholeModel(m);
    // The row must be among the whole model's rows, because erasing at end() is undefined.
    whole.rows.erase(std::find(whole.rows.begin(), whole.rows.end(), i));
    return whole;
  };
  const std::function<Part(const std::pair<int, int>&)> withoutBound =
      [&](const std::pair<int, int>& b) {
        Part whole = wholeModel(m);
        (b.second < 0 ? whole.lowerOn : whole.upperOn)[static_cast<size_t>(b.first)] = 0;
        return whole;
      };
  // Bounds are tested only once the rows are fully sorted; a stop in between leaves the rows
  // reordered but the bounds untouched.
  return sortBySufficiency(f.rows, withoutRow, feasible, sufficientRows) &&
         sortBySufficiency(f.bounds, withoutBound, feasible, sufficientBounds);
}

// Entry k of cols and kinds together name one bound, and the sufficient members must already lead
// each list, as only their counts are stored.
void storeIis(Model& m, const Found& f, int sufficientRows, int sufficientBounds) {
  IrreducibleSet& set = m.iis;
  set = IrreducibleSet{};
  set.rows = f.rows;
  set.sufficientRows = sufficientRows;
  for (auto [j, kind] : f.bounds) {
    set.cols.push_back(j);
    set.kinds.push_back(kind);
  }
  set.sufficientCols = sufficientBounds;
}

bool reduceIis(Model& m, Found& f, int level, const FeasibilityTest& feasible,
               const BoundsOfRows& boundsOf, const FeasibilityTest* split) {
  // Stored before the first test, so a stop during the row filter still leaves a set in the model.
  f.bounds = boundsOf(f.rows);
  storeIis(m, f, 0, 0);
  const std::function<Answer(const std::vector<int>&)> rowTest = [&](const std::vector<int>& rows) {
    return feasible(withRows(m, rows));
  };
  if ((level & kIisReduceRows) && !reduceMembers(f.rows, rowTest)) return false;
  // Fewer rows can use fewer columns, so the bounds are gathered again before they are filtered.
  f.bounds = boundsOf(f.rows);
  storeIis(m, f, 0, 0);
  const std::function<Answer(const std::vector<std::pair<int, int>>&)> boundTest =
      [&](const std::vector<std::pair<int, int>>& bounds) {
        return feasible(partOf(m, Found{f.rows, bounds}));
      };
  const bool reduced = !(level & kIisReduceBounds) || reduceMembers(f.bounds, boundTest);
  // Stored before the stop is acted on, so whatever the bound filter left in f.bounds is kept.
  storeIis(m, f, 0, 0);
  if (!reduced) return false;
  int sufficientRows = 0, sufficientBounds = 0;
  // Without the split flag both counts stay 0; without a separate split test the reduction's own
  // test decides.
  if ((level & kIisSplit) &&
      !splitSufficient(m, split ? *split : feasible, f, sufficientRows, sufficientBounds))
    return false;
  storeIis(m, f, sufficientRows, sufficientBounds);
  return true;
}

}  // namespace qorda
