// Environments, models, version texts, error texts and the date base of libqorda.
#include "qorda/qorda.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

struct KXenvRec {
  int productCode = 0;
};

struct KXmodelRec {
  KXenv env = nullptr;
};

namespace {

struct ErrorText {
  int code;
  const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {QORDA_OK, "No error."},
    {QORDA_ERR_NO_MEMORY, "Out of memory."},
    {QORDA_ERR_BAD_HANDLE, "Invalid environment or model handle."},
    {QORDA_ERR_BAD_ARGUMENT, "Invalid argument."},
    {QORDA_ERR_ITERATION_LIMIT, "Iteration limit reached."},
    {QORDA_ERR_TIME_LIMIT, "Time limit reached."},
    {QORDA_ERR_NOT_CONVEX, "The model is not convex."},
    {QORDA_ERR_NUMERIC, "Numerical error."},
    {QORDA_ERR_INTERRUPTED, "The solver was interrupted."},
};

// The date base is one calendar date for the whole process; it is packed into one
// word so that a reader never sees half of an update.
std::atomic<int> gBaseDate{1900 * 10000 + 1 * 100 + 1};

}  // namespace

extern "C" {

int KXgetVersionInfo(char* version, char* build) {
  if (version) std::snprintf(version, 800, "%s", "1.0.0");
  if (build) std::snprintf(build, 800, "%s", "zolma solver library, COIN-OR back ends");
  return QORDA_OK;
}

KXenv KXcreateEnvProdCode(int* errorCode, int productCode) {
  KXenv env = new (std::nothrow) KXenvRec;
  if (env) env->productCode = productCode;
  if (errorCode) *errorCode = env ? QORDA_OK : QORDA_ERR_NO_MEMORY;
  return env;
}

int KXdeleteEnv(KXenv* env) {
  if (!env || !*env) return QORDA_ERR_BAD_HANDLE;
  delete *env;
  *env = nullptr;
  return QORDA_OK;
}

KXmodel KXcreateModel(KXenv env, int* errorCode) {
  KXmodel model = env ? new (std::nothrow) KXmodelRec : nullptr;
  if (model) model->env = env;
  if (errorCode) *errorCode = model ? QORDA_OK : (env ? QORDA_ERR_NO_MEMORY : QORDA_ERR_BAD_HANDLE);
  return model;
}

int KXdeleteModel(KXmodel* model) {
  if (!model || !*model) return QORDA_ERR_BAD_HANDLE;
  delete *model;
  *model = nullptr;
  return QORDA_OK;
}

int KXgetErrorMessage(KXenv env, int code, char* text) {
  if (!text) return QORDA_ERR_BAD_ARGUMENT;
  for (const ErrorText& e : kErrorTexts) {
    if (e.code == code) {
      std::snprintf(text, 1000, "%s", e.text);
      return QORDA_OK;
    }
  }
  text[0] = '\0';
  return QORDA_ERR_BAD_ARGUMENT;
}

int KXdateSetBaseDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return QORDA_ERR_BAD_ARGUMENT;
  gBaseDate.store(year * 10000 + month * 100 + day);
  return QORDA_OK;
}

}  // extern "C"
