// The program's versions of the hooks through which the library reaches its
// host: progress, interrupt requests, the message capture, incumbents and
// thisistheapi_.
// The program has no host, so none of them does anything.
#include "services/hooks.h"

namespace zolma {

int thisistheapi_(EnvState&) { return 0; }
void userinterrupt_(void*, int& flag) { flag = 0; }
void statupd_(EnvState&, int, int) {}
void nwatsupc_(EnvState&, int) {}
void watsupgen_(EnvState&, int) {}
void record_(EnvState&, int, int) {}
int zolmcallbackmipngop_(void*, void*, double, double*) { return 0; }

}  // namespace zolma
