// The configuration file ZOLMA.CNF.
#include "frontend/config.h"

#include "core/envstate.h"

namespace zolma {

void getconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& exists,
                int& error) {
  exists = 0;
  error = 0;
}

}  // namespace zolma
