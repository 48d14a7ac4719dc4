// The distribution sampler: a distribution code with three parameters, evaluated one
// value at a time (density, cumulative probability or inverse) by the library's own
// distribution evaluator, so that the executor's distribution functions and the rows
// of the solver agree.
#include <new>

#include "eval.h"
#include "store.h"

struct KXsampleRec {
  int dist = 0;
  double params[3] = {0.0, 0.0, 0.0};
};

extern "C" {

KXsample KXsampCreate(KXenv env, int distribution, int* errorCode) {
  int rc = QORDA_OK;
  KXsample s = nullptr;
  if (!env)
    rc = QORDA_ERR_BAD_HANDLE;
  else if (!qorda::knownDistribution(distribution))
    rc = QORDA_ERR_BAD_ARGUMENT;
  else
    s = new (std::nothrow) KXsampleRec{distribution, {0.0, 0.0, 0.0}};
  if (rc == QORDA_OK && !s) rc = QORDA_ERR_NO_MEMORY;
  if (errorCode) *errorCode = rc;
  return s;
}

int KXsampSetDistrParam(KXsample s, int index, double value) {
  if (!s) return QORDA_ERR_BAD_HANDLE;
  if (index < 0 || index > 2) return QORDA_ERR_BAD_INDEX;
  s->params[index] = value;
  return QORDA_OK;
}

int KXsampEvalDistr(KXsample s, int function, double x, double* result) {
  if (!s) return QORDA_ERR_BAD_HANDLE;
  if (!result) return QORDA_ERR_BAD_ARGUMENT;
  return qorda::evalDistribution(s->dist, function, s->params, x, *result);
}

int KXsampDelete(KXsample* s) {
  if (!s || !*s) return QORDA_ERR_BAD_HANDLE;
  delete *s;
  *s = nullptr;
  return QORDA_OK;
}

}  // extern "C"
