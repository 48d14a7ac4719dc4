// Environments, models and their copies, version texts, error texts and the date base.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "error_texts.h"
#include "flat_stop.h"
#include "gop_stop.h"
#include "minlp_stop.h"
#include "store.h"

namespace {

// The date base is one calendar date for the whole process; it is packed into one
// word so that a reader never sees half of an update.
std::atomic<int> gBaseDate{1900 * 10000 + 1 * 100 + 1};

// The environment's set is what KXdeleteEnv walks to free the models, so each new handle must
// enter it once its m.env is set. The lock keeps concurrent creations and deletions from changing
// the set together.
void registerModel(KXmodel h) {
  std::lock_guard<std::mutex> lock(h->m.env->mutex);
  h->m.env->models.insert(h);
}

}  // namespace

namespace qorda {

// Leaves the numbers KXgetErrorMessage will quote in the environment, then returns the step limit
// code whether or not anything was recorded. With a limit of zero or less, the earlier record
// stays as it was.
int linearStepLimitReached(const Model& m) {
  const int steps = paramInt(m, QORDA_PAR_SEARCH_STEPLIM, 2000);
  if (m.env && steps > 0) {
    m.env->stepLimit = steps;
    m.env->stepNodes = kLinearNodesPerStep * steps;
    m.env->ownRunCap = 0;
  }
  return QORDA_ERR_STEP_LIMIT;
}

}  // namespace qorda

extern "C" {

int KXgetVersionInfo(char* version, char* build) {
  if (version) std::snprintf(version, 800, "%s", "1.0.0");
  if (build) std::snprintf(build, 800, "%s", "zolma solver library, COIN-OR back ends");
  return QORDA_OK;
}

KXenv KXcreateEnvProdCode(int* errorCode, int productCode) {
  KXenv env = new (std::nothrow) KXenvRec;
  if (env) env->env.productCode = productCode;
  if (errorCode) *errorCode = env ? QORDA_OK : QORDA_ERR_NO_MEMORY;
  return env;
}

// Models still registered are deleted with the environment, so their handles are dead afterwards.
// They are deleted directly because KXdeleteModel would erase from the set during the walk. The
// caller's handle becomes null, and a second call returns the bad handle code.
int KXdeleteEnv(KXenv* env) {
  if (!env || !*env) return QORDA_ERR_BAD_HANDLE;
  for (KXmodel m : (*env)->env.models) delete m;
  delete *env;
  *env = nullptr;
  return QORDA_OK;
}

KXmodel KXcreateModel(KXenv env, int* errorCode) {
  KXmodel model = env ? new (std::nothrow) KXmodelRec : nullptr;
  if (model) {
    model->m.env = &env->env;
    // The model keeps its own handle so that internal code holding only the Model can call the C
    // interface, as buildDualModel does with target.self.
    model->m.self = model;
    registerModel(model);
  }
  if (errorCode) *errorCode = model ? QORDA_OK : (env ? QORDA_ERR_NO_MEMORY : QORDA_ERR_BAD_HANDLE);
  return model;
}

int KXdeleteModel(KXmodel* model) {
  if (!model || !*model) return QORDA_ERR_BAD_HANDLE;
  // The environment is read before the delete, since the model that holds the pointer is gone
  // afterwards.
  qorda::Env* env = (*model)->m.env;
  {
    std::lock_guard<std::mutex> lock(env->mutex);
    env->models.erase(*model);
  }
  delete *model;
  *model = nullptr;
  return QORDA_OK;
}

KXmodel KXcopyModel(KXmodel model, int* errorCode) {
  if (!model) {
    if (errorCode) *errorCode = QORDA_ERR_BAD_HANDLE;
    return nullptr;
  }
  KXmodel copy = nullptr;
  try {
    copy = new KXmodelRec{model->m};
  } catch (const std::bad_alloc&) {
    if (errorCode) *errorCode = QORDA_ERR_NO_MEMORY;
    return nullptr;
  }
  // The copied record still carries the source's handle; without this reset, calls through self
  // would reach the source model.
  copy->m.self = copy;
  if (model->m.lp) copy->m.lp = qorda::cloneLp(*model->m.lp);
  // Registered last, when the copy is complete, in the environment the source belongs to.
  registerModel(copy);
  if (errorCode) *errorCode = QORDA_OK;
  return copy;
}

// Writes at most 1000 characters, terminator included. For the step limit code the most specific
// record wins: a step limit with its node count, the step limit alone, or the local solver's cap,
// then the searches' own texts, and last the fixed table. Without an environment only the table is
// used.
int KXgetErrorMessage(KXenv env, int code, char* text) {
  if (!text) return QORDA_ERR_BAD_ARGUMENT;
  // The step limit a search stopped at is named with the value it had.
  const int steps = env && code == QORDA_ERR_STEP_LIMIT ? env->env.stepLimit.load() : 0;
  const long nodes = steps > 0 ? env->env.stepNodes.load() : 0;
  // The cap is looked at only when no step limit is recorded: with a limit of 50 and a cap of
  // 3000, the message names the 50.
  const int runCap = env && code == QORDA_ERR_STEP_LIMIT && steps <= 0 ? env->env.ownRunCap.load() : 0;
  if (runCap > 0) {
    std::snprintf(text, 1000,
                  "The local solver stopped at its own cap of %d iterations a run (parameter "
                  "99003; no iteration limit was set), and what it left is not proven. Its best "
                  "point, if it found one, is kept as feasible.",
                  runCap);
    return QORDA_OK;
  }
  if (nodes > 0) {
    std::snprintf(text, 1000,
                  "The search stopped at its step limit: parameter 5343 is %d, which a linear "
                  "search takes as %ld nodes (fewer when they lie deep). Its best point, if it "
                  "found one, is kept as feasible.",
                  steps, nodes);
    return QORDA_OK;
  }
  if (steps > 0) {
    std::snprintf(text, 1000,
                  "The search stopped at its step limit: parameter 5343 is %d. Its best point, "
                  "if it found one, is kept as feasible.",
                  steps);
    return QORDA_OK;
  }
  if (env && code == QORDA_ERR_STEP_LIMIT && qorda::gop::searchStopText(env->env, text, 1000)) return QORDA_OK;
  if (env && code == QORDA_ERR_STEP_LIMIT && qorda::searchLeftOpenText(env->env, text, 1000)) return QORDA_OK;
  if (env && code == QORDA_ERR_STEP_LIMIT && qorda::flatStopText(env->env, text, 1000)) return QORDA_OK;
  for (const qorda::ErrorText& e : qorda::kErrorTexts) {
    if (e.code == code) {
      std::snprintf(text, 1000, "%s", e.text);
      return QORDA_OK;
    }
  }
  // An unknown code still fills the buffer, so the caller has text to show even though the call
  // returns an error.
  std::snprintf(text, 1000, "Unknown error code %d.", code);
  return QORDA_ERR_BAD_ARGUMENT;
}

int KXgetErrorRowIndex(KXmodel model, int* row) {
  if (!model) return QORDA_ERR_BAD_HANDLE;
  if (row) *row = model->m.errorRow;
  return QORDA_OK;
}

// The date is packed as decimal digits: 2024, 2, 29 becomes 20240229. The range checks keep month
// and day within their two digits, so neither spills into the next field.
int KXdateSetBaseDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return QORDA_ERR_BAD_ARGUMENT;
  gBaseDate.store(year * 10000 + month * 100 + day);
  return QORDA_OK;
}

}  // extern "C"
