// The EnvState's record of the data links: the open data source's text.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

struct DataLinkState {
  BlockHandle dataSourceBlock = 0;  // character block of the open data source's text
  std::int32_t dataSourceLength = 0;
};

}  // namespace zolma
