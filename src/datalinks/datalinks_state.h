// The EnvState's record of the data links: the database session with the data
// source it serves, and the database user id and password that DBUID and
// DBPWD store.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zolma {

inline constexpr int kDbCredentialMax = 127;

struct DataLinkState {
  BlockHandle dataSourceBlock = 0;  // character block of the open data source's text
  std::int32_t dataSourceLength = 0;
  std::uintptr_t dbSession = 0;     // the database layer's session object, 0 none
  std::uintptr_t spreadsheet = 0;   // the spreadsheet layer's handle, 0 none
  // NUL-ended, at most 127 characters each; the password is never printed.
  std::array<char, kDbCredentialMax + 1> dbUserId{};
  std::int32_t dbUserIdLength = 0;
  std::array<char, kDbCredentialMax + 1> dbPassword{};
  std::int32_t dbPasswordLength = 0;
};

}  // namespace zolma
