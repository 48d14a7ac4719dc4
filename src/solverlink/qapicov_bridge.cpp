// The bridge from the library's user-function callback to the system's @USER
// handler, and the appending of one solver log line to the log file.
#include <cstdio>

#include "solverlink/qapicov.h"
#include "solverlink/solver_callbacks.h"

namespace zolma {

int _SETUSERINSTRUCTCALLBACK(void* const& model, void* const& userData) {
  return KXsetUsercalc(static_cast<KXmodel>(model), CZOLMUSERINSTRUCTCALLBACK, userData);
}

void _FKXAPPENDTOSOLVERLOG(const char* fileName, const char* text) {
  if (!fileName || !text) return;
  std::FILE* f = std::fopen(fileName, "a");
  if (!f) return;
  std::fputs(text, f);
  std::fclose(f);
}

}  // namespace zolma

extern "C" int CZOLMUSERINSTRUCTCALLBACK(KXmodel model, int nargs, double* args, void* userData,
                                         double* result) {
  void* m = model;
  return zolma::zolmuserinstructcallback_(m, nargs, args, userData, *result);
}
