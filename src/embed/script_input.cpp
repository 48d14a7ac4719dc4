// The script of a running KXexecuteScriptZlm call, read line by line.
#include "embed/envhandle.h"

namespace zolma {

void getcallinput_(void* const& handleSlot, char* buf, int& length) {
  const int limit = length;
  length = 0;
  EnvHandle* h = handleOf(handleSlot);
  if (!h || !h->scriptCopy) return;
  const std::string& s = *h->scriptCopy;
  std::size_t& at = h->scriptCursor;
  while (at < s.size() && (s[at] == '\r' || s[at] == '\n')) ++at;
  while (length < limit && at < s.size() && s[at] != '\r' && s[at] != '\n' && s[at] != '\0') {
    buf[length++] = s[at++];
  }
}

}  // namespace zolma
