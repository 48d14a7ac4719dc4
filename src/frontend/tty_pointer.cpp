// The program's @POINTER primitives: there is no host, so output goes nowhere and
// numeric input reads 1, 2, 3, ...
#include "datasources/pointer_io.h"

namespace zolma {

int putptrvals_(void* const&, const int&, const int&, const double*) { return 0; }

int putptrset_(void* const&, const int&, const int&, const char*) { return 0; }

int getptrvals_(void* const&, const int&, const int& count, double* values) {
  for (int k = 0; k < count; ++k) values[k] = k + 1;
  return 0;
}

// No names can be read; the result says so, and the caller reports the failure.
int getptrnames_(void* const&, const int&, const int&, const int&, char*, int& stored,
                 int& found) {
  stored = 0;
  found = 0;
  return 1;
}

}  // namespace zolma
