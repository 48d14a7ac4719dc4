// Executor error records and the printing of executor error messages.
#include "executor/xerrors.h"

#include <algorithm>

#include "base/envstate.h"
#include "executor/xerrors_table.h"
#include "core/message_state.h"
#include "core/messages.h"

namespace zolma {

namespace {

// A blank and a NUL both count as unset, so the texts that clearerr_ fills with blanks read as
// empty here.
bool textSet(const std::array<char, kTextWidth>& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\0'; });
}

}  // namespace

void clearerr_(ErrorRecord& record) {
  record.i.fill(0);
  record.d.fill(0.0);
  record.t1.fill(' ');
  record.t2.fill(' ');
}

void lerrtoeerr_(Workspace&, EnvState& st, ErrorRecord& record) {
  record.i = st.err.i;
  record.d = st.err.d;
  record.t1 = st.err.t1;
  record.t2 = st.err.t2;
}

// Merges field by field, so a record fresh from clearerr_ changes nothing and a 0 in the record
// cannot reset a value already in the EnvState.
void eerrtolerrconditional_(Workspace&, EnvState& st, const ErrorRecord& record) {
  for (std::size_t k = 0; k < record.i.size(); ++k) {
    if (record.i[k] != 0) st.err.i[k] = record.i[k];
  }
  for (std::size_t k = 0; k < record.d.size(); ++k) {
    if (!(record.d[k] == 0.0)) st.err.d[k] = record.d[k];
  }
  if (textSet(record.t1)) st.err.t1 = record.t1;
  if (textSet(record.t2)) st.err.t2 = record.t2;
}

int executorMessageNumber(std::int32_t code) {
  // The range is tested before the table is indexed: code 2 reads entry 1 and gives 70, while 0 or
  // 122 would fall outside the array.
  if (code < 1 || code > static_cast<std::int32_t>(kExecutorMessages.size())) {
    return kInternalErrorMessage;
  }
  return kExecutorMessages[static_cast<std::size_t>(code - 1)];
}

void symxec_emess_(Workspace& ws, EnvState& st, std::int32_t code) {
  // The flag must be up while errmsh_ runs; afterwards it is set to 0, not to its earlier value.
  st.msg.sourceLineFlag = 1;
  errmsh_(&ws, st, executorMessageNumber(code));
  st.msg.sourceLineFlag = 0;
}

}  // namespace zolma
