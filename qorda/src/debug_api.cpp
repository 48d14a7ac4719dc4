// The calls of the infeasibility and unboundedness analysis and of the dual model:
// KXfindIIS, KXgetIIS, KXfindIUS, KXgetIUS, KXgetDualModel.
#include <algorithm>
#include <new>

#include "guarded.h"
#include "sdp.h"
#include "store.h"

using namespace qorda;

namespace {

// A null out means the caller does not want that value, so one getter call can ask for any subset
// of the results.
void put(int* out, int v) {
  if (out) *out = v;
}

// The list's length is not checked against the caller's room: call first with null lists to read
// the counts, then with arrays at least that long. An empty list writes nothing.
void putList(int* out, const std::vector<int>& v) {
  if (out) std::copy(v.begin(), v.end(), out);
}

}  // namespace

extern "C" {

int KXfindIIS(KXmodel model, int level) {
  if (!model) return QORDA_ERR_BAD_HANDLE;
  // The loaded test comes first, so a model with nothing loaded is not inspected here but goes on
  // to the search, whose code is returned.
  if (model->m.loaded && mentionsPosd(model->m)) return QORDA_ERR_POSD_SETS;
  return guarded([&] { return runIisSearch(model->m, level); });
}

int KXgetIIS(KXmodel model, int* nSufRows, int* nRows, int* rows, int* nSufBounds,
             int* nBounds, int* cols, int* kinds) {
  if (!model) return QORDA_ERR_BAD_HANDLE;
  const IrreducibleSet& s = model->m.iis;
  put(nSufRows, s.sufficientRows);
  put(nRows, static_cast<int>(s.rows.size()));
  putList(rows, s.rows);
  put(nSufBounds, s.sufficientCols);
  put(nBounds, static_cast<int>(s.cols.size()));
  putList(cols, s.cols);
  putList(kinds, s.kinds);
  return QORDA_OK;
}

int KXfindIUS(KXmodel model, int level) {
  if (!model) return QORDA_ERR_BAD_HANDLE;
  if (model->m.loaded && mentionsPosd(model->m)) return QORDA_ERR_POSD_SETS;
  return guarded([&] { return runIusSearch(model->m, level); });
}

int KXgetIUS(KXmodel model, int* nSufCols, int* nCols, int* cols) {
  if (!model) return QORDA_ERR_BAD_HANDLE;
  const IrreducibleSet& s = model->m.ius;
  put(nSufCols, s.sufficientCols);
  put(nCols, static_cast<int>(s.cols.size()));
  putList(cols, s.cols);
  return QORDA_OK;
}

int KXgetDualModel(KXmodel model, KXmodel target) {
  if (!model || !target) return QORDA_ERR_BAD_HANDLE;
  // The primal's names and title are still read after the target has been loaded, so one model
  // cannot serve as both.
  if (model == target) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] { return buildDualModel(model->m, target->m); });
}

}  // extern "C"
