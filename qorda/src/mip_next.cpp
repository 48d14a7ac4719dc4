// The next-best solution of a binary program: the solution found last is excluded by a
// row that asks at least one binary column to differ from it, and the search runs again.
// Repeated calls give the solutions in order of objective, each binary assignment once.
#include <cmath>
#include <new>

#include <coin/CoinError.hpp>

#include "nlp.h"
#include "store.h"

namespace qorda {
namespace {

// Every integer column is binary: integral with bounds inside [0, 1].
bool pureBinary(const Model& m) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && (m.lower[j] < 0.0 || m.upper[j] > 1.0)) return false;
  return true;
}

}  // namespace

int solveNextBestMip(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (!modelLinear(m) || integerCount(m) == 0 || !pureBinary(m))
    return QORDA_ERR_NOT_SUPPORTED;
  if (!m.sol.haveMip || m.sol.mx.size() != static_cast<size_t>(m.nVars))
    return QORDA_ERR_NO_SOLUTION;
  std::vector<int> ones;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && std::round(m.sol.mx[j]) >= 1.0) ones.push_back(j);
  m.excluded.push_back(std::move(ones));
  return runMip(m, status);
}

}  // namespace qorda

int KXgetNextBestMIPSol(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = QORDA_OK;
  try {
    rc = qorda::solveNextBestMip(h->m, s);
  } catch (const std::bad_alloc&) {
    rc = QORDA_ERR_NO_MEMORY;
  } catch (const CoinError&) {
    rc = QORDA_ERR_NUMERIC;
  } catch (const std::exception&) {
    rc = QORDA_ERR_NUMERIC;
  }
  if (status) *status = s;
  return rc;
}
