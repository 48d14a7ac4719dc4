// The database session of the @ODBC links and the credentials it connects with.
#include "datasources/odbc_session.h"

#include <algorithm>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "datasources/link_texts.h"
#include "datasources/odbc_layer.h"

namespace zolma {

namespace {

constexpr int kCharType = 1;

// True when a session exists and the stored name equals name exactly, case included. An empty name
// never matches, because a stored length of 0 counts as nothing remembered.
bool remembered(const Workspace& ws, const EnvState& st, std::string_view name) {
  const DataLinkState& l = st.links;
  if (l.dbSession == 0 || l.dataSourceLength <= 0 || l.dataSourceBlock < 1 ||
      static_cast<std::size_t>(l.dataSourceLength) != name.size()) {
    return false;
  }
  const BlockRef chars(ws, st, l.dataSourceBlock, kCharType);
  for (std::size_t k = 0; k < name.size(); ++k) {
    // Characters in a block are numbered from 1, those of name from 0.
    if (chars.getChar(static_cast<std::int64_t>(k) + 1) != name[k]) return false;
  }
  return true;
}

// The view's length is held between 0 and kDbCredentialMax, so a stored length of -3 gives an
// empty credential and one too large cannot reach past the field.
std::string_view credential(const std::array<char, kDbCredentialMax + 1>& field,
                            std::int32_t length) {
  return {field.data(), static_cast<std::size_t>(std::clamp(length, 0, kDbCredentialMax))};
}

}  // namespace

void initdbs_(Workspace& ws, EnvState& st, std::string_view name, int& status) {
  status = 0;
  if (remembered(ws, st, name)) return;
  // The old session and its name go first, so a failure further down cannot leave the former name
  // matching.
  exitdbs_(st);
  DataLinkState& l = st.links;
  odbcinit_(l.dbSession);
  if (l.dbSession == 0) {
    // A driver manager that cannot be loaded is reported as the data source's failure,
    // with its name and the loader's reason; status 1 is a lack of memory.
    const std::string unavailable = odbcUnavailable_();
    putErrorText(st.err.t1,
                 unavailable.empty() ? "Could not initialize database object." : unavailable);
    status = unavailable.empty() ? 1 : 2;
    return;
  }
  putErrorText(st.err.t1, "");
  std::string message;
  int s = 0;
  odbcdsrc_(l.dbSession, name, credential(l.dbUserId, l.dbUserIdLength),
            credential(l.dbPassword, l.dbPasswordLength), s, message);
  if (s > 0) {
    putErrorText(st.err.t1, message);
    odbcend_(l.dbSession);
    status = 2;
    return;
  }
  // An empty name still asks for a block of one character.
  std::int64_t size = std::max<std::int64_t>(static_cast<std::int64_t>(name.size()), 1);
  setblk_(ws, st, kCharType, size, l.dataSourceBlock, s);
  // A session whose name cannot be stored is ended again, since remembered could not recognise it
  // later.
  if (s != 0) {
    odbcend_(l.dbSession);
    status = 1;
    return;
  }
  const BlockRef chars(ws, st, l.dataSourceBlock, kCharType);
  for (std::size_t k = 0; k < name.size(); ++k) {
    chars.putChar(static_cast<std::int64_t>(k) + 1, name[k]);
  }
  // Set last: until then the length is 0 from exitdbs_, and remembered rejects the half-written
  // name.
  l.dataSourceLength = static_cast<std::int32_t>(name.size());
}

// Zeroing the block number keeps a second call from releasing the same block twice.
void exitdbs_(EnvState& st) {
  DataLinkState& l = st.links;
  odbcend_(l.dbSession);
  if (l.dataSourceBlock > 0) rlsblk_(st, l.dataSourceBlock);
  l.dataSourceBlock = 0;
  l.dataSourceLength = 0;
}

void initDataLinkState(EnvState& st) {
  DataLinkState& l = st.links;
  clrdbs_(l.dbUserId.data(), l.dbUserIdLength, kDbCredentialMax);
  // Must follow clrdbs_, whose blanks would overwrite it; the field then also reads as an empty C
  // string.
  l.dbUserId[0] = '\0';
  clrdbs_(l.dbPassword.data(), l.dbPasswordLength, kDbCredentialMax);
  l.dbPassword[0] = '\0';
}

// A negative n blanks nothing, but the length is zeroed all the same.
void clrdbs_(char* text, std::int32_t& length, std::int32_t n) {
  length = 0;
  std::fill(text, text + std::max(n, 0), ' ');
}

}  // namespace zolma
