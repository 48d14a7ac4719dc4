// Closing files the session has written, with the check that everything reached them.
#include "services/written_file.h"

#include <algorithm>
#include <cstdio>

#include "base/envstate.h"

namespace zolma {

bool closewritten_(StreamUnit& stream) {
  if (!stream) return false;
  const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
  const bool closed = std::fclose(stream) == 0;
  stream = nullptr;
  return written && closed;
}

bool flushwritten_(StreamUnit stream) {
  return stream && std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

void setwritefailure_(EnvState& st, std::string_view name) {
  st.err.t1.fill(' ');
  name = name.substr(0, std::min(name.find('\0'), st.err.t1.size() - 1));
  std::copy(name.begin(), name.end(), st.err.t1.begin());
}

}  // namespace zolma
