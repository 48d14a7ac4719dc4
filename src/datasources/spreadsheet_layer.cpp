// The spreadsheet layer without a back end: nothing starts, nothing opens.
#include "datasources/spreadsheet_layer.h"

namespace zolma {

int xlxinit_(std::uintptr_t&) { return 0; }
void xlxexit_() {}
int xlxopenfile_(std::uintptr_t&, const std::string&) { return 0; }
std::string xlxgetnameofactiveworkbook_() { return {}; }

}  // namespace zolma
