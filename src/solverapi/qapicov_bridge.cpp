// The bridge from the library's user-function callback to the system's @USER
// handler, and the appending of one solver log line to the log file.
#include <cstdio>

#include "solverapi/qapicov.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

int _SETUSERINSTRUCTCALLBACK(void* const& model, void* const& userData) {
  return KXsetUsercalc(static_cast<KXmodel>(model), CZOLMUSERINSTRUCTCALLBACK, userData);
}

bool _FKXAPPENDTOSOLVERLOG(const char* fileName, const char* text) {
  if (!fileName || !text) return false;
  std::FILE* f = std::fopen(fileName, "a");
  if (!f) return false;
  const bool put = std::fputs(text, f) >= 0 && std::fflush(f) == 0;
  return std::fclose(f) == 0 && put;
}

}  // namespace zolma

extern "C" int CZOLMUSERINSTRUCTCALLBACK(KXmodel model, int nargs, double* args, void* userData,
                                         double* result) {
  void* m = model;
  return zolma::zolmuserinstructcallback_(m, nargs, args, userData, *result);
}
