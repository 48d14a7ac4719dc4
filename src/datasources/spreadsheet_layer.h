// The spreadsheet layer of the @OLE links. This build has no spreadsheet back
// end: the interface never starts, so every @OLE transfer fails at its first
// step that needs a workbook.
#pragma once

#include <cstdint>
#include <string>

namespace zolma {

// Non-zero when the interface is ready; always 0 here.
int xlxinit_(std::uintptr_t& handle);
// Closes the interface (nothing to close here).
void xlxexit_();
// Bit 0 set when the workbook is open; 0 here.
int xlxopenfile_(std::uintptr_t& handle, const std::string& workbook);
// The active workbook's name; none here.
std::string xlxgetnameofactiveworkbook_();

}  // namespace zolma
