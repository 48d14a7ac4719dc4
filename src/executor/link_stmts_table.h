// The opcodes of the data link statements in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

// OLE 141, ODBC 142, TEXT 143; POINTER 159.
inline constexpr std::array<OpcodeRange, 2> kDataLinkRanges = {{
    {141, 143, Handler::kDataLink},
    {159, 159, Handler::kDataLink},
}};

}  // namespace zolma
