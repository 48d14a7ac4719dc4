// The window-only hooks that are the same in the program and the library: these
// builds have no window, so each does nothing or answers a fixed value.
#include "services/hooks.h"

namespace zolma {

int setzolmastabilityflag_(EnvState&, int) { return 1; }
void addobjtooutline_(EnvState&, int, std::string_view, int& status) { status = 0; }

void printb_(EnvState&, StreamUnit) {}
void windoz_(EnvState&) {}
void kxbremv_(EnvState&) {}
void kxbupdt_(EnvState&, int) {}
void sigboxf_(EnvState&, int) {}
void setintbutton_(EnvState&, int) {}
void updatesolvebuttons_(EnvState&, int) {}
void showstatuswindow_(EnvState&, int) {}
void displaystatusbar_(EnvState&, int) {}
void newoutlinesready_(EnvState&) {}
void selectmultimipsolution_(EnvState&, int) {}
void getgeneratestatus_(EnvState&, int) {}
void setfeintflag_(EnvState&, int) {}
void clrsts_(EnvState&, int) {}
void clrstat_(EnvState&) {}
void setpane0unlock_(EnvState&) {}
void recvar_(EnvState&, int) {}
void nullname_(EnvState&) {}
void getrtic_(EnvState&) {}
void beeper_(EnvState&) {}
void gotolf_(EnvState&) {}
void ebox_(EnvState&, int) {}

}  // namespace zolma
