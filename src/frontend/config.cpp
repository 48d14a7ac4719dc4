// The configuration file ZOLMA.CNF: the start-up search over the environment
// variables and the working directory, reading the file, and FREEZE.
#include "frontend/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "base/envstate.h"
#include "reports/pending_file.h"
#include "services/param_format.h"
#include "services/param_table.h"
#include "core/params.h"

namespace zolma {

namespace {

constexpr const char* kConfigName = "ZOLMA.CNF";
constexpr const char* kHeader = "! ZOLMA Custom Configuration Data:";
constexpr int kMajorVersion = 14;
constexpr std::size_t kCnfFileLimit = 300;  // longer values count as unset
constexpr std::size_t kHomeLimit = 512;
constexpr std::size_t kLinePiece = 253;     // a longer file line continues as the next
constexpr int kPieceLimit = 100000;         // far beyond a file FREEZE writes

std::string envName(const char* suffix) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "ZOLMA_%02d_%s", kMajorVersion, suffix);
  return buf;
}

// The variable's value, or empty when it is unset or too long.
std::string envValue(const char* suffix, std::size_t limit) {
  const char* v = std::getenv(envName(suffix).c_str());
  if (!v || std::strlen(v) >= limit) return {};
  return v;
}

// The candidate paths of the search, in order; none is ever cut short.
std::vector<std::string> candidates(const char* dir1, const char* dir2, int dirLength) {
  std::vector<std::string> out;
  if (std::string f = envValue("CNF_FILE", kCnfFileLimit); !f.empty()) out.push_back(f);
  if (std::string h = envValue("HOME", kHomeLimit); !h.empty()) {
    if (h.back() != '/' && h.back() != '\\') h += '/';
    out.push_back(h + kConfigName);
  }
  out.push_back(mkpath_(dir1, dirLength, kConfigName));
  out.push_back(mkpath_(dir2, dirLength, kConfigName));
  return out;
}

void setPath(EnvState& st, const std::string& path) {
  std::array<char, 600>& f = st.params.configPath;
  f.fill('\0');
  std::memcpy(f.data(), path.data(), std::min(path.size(), f.size() - 1));
}

bool fileExists(const char* path) {
  struct stat sb;
  return ::stat(path, &sb) == 0 && !S_ISDIR(sb.st_mode);
}

// Applies one line; 1 applied, 0 ignored, -1 a read or range error, 2 stop reading.
int applyLine(EnvState& st, std::string line) {
  if (line.size() < 6) return 0;
  int k = 0;
  getparamx_(nullptr, line.c_str(), k);
  if (k == 0) return 0;
  const std::string_view rest =
      line.size() > 7 ? std::string_view(line).substr(7) : std::string_view();
  std::int32_t iv = 0;
  double rv = 0.0;
  const bool isInt = paramSpec(k).type == kParamInt;
  const int r = isInt ? readFreeInt(rest, iv) : readFreeReal(rest, rv);
  if (r == 0) return 2;
  if (r < 0) return -1;
  if (paramSpec(k).type == kParamHurdle) iv = 1;
  int status = 0;
  setpam_(st, line.c_str(), iv, rv, status);
  return status == 0 ? 1 : -1;
}

// Reads the next piece of a line (at most kLinePiece characters); false at the end.
bool readPiece(std::FILE* f, std::string& out, bool& readError) {
  out.clear();
  int c;
  while (out.size() < kLinePiece && (c = std::fgetc(f)) != EOF) {
    if (c == '\n') return true;
    out += static_cast<char>(c);
  }
  if (out.size() >= kLinePiece) return true;
  readError = std::ferror(f) != 0;
  return !out.empty();
}

std::string realField(double x) { return formatG(x, 16, 8); }

bool writeLines(EnvState& st, std::FILE* f) {
  if (std::fprintf(f, "%s\n", kHeader) < 0) return false;
  const ParameterValues& p = st.params;
  for (int k = 1; k <= kParamCount; ++k) {
    const ParamSpec& s = paramSpec(k);
    int n = 0;
    if (s.type == kParamInt && p.intValues[k] != s.intDefault) {
      n = std::fprintf(f, "%s=  %d\n", s.key, p.intValues[k]);
    } else if (s.type == kParamReal && p.realValues[k] != s.realDefault) {
      n = std::fprintf(f, "%s=%s\n", s.key, realField(p.realValues[k]).c_str());
    } else if (s.type == kParamHurdle && p.intValues[k] != 0) {
      n = std::fprintf(f, "%s=%s\n", s.key, realField(p.realValues[k]).c_str());
    }
    if (n < 0) return false;
  }
  return true;
}

}  // namespace

std::string mkpath_(const char* dir, int dirLength, const char* fileName) {
  std::string path;
  for (int i = 0; dir && i < dirLength && dir[i] != '\0'; ++i) path += dir[i];
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  std::string name(fileName);
  name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
  return path + name;
}

void getcnf_(EnvState& st, const char* path, int& exists, int& error) {
  error = 0;
  loadpvector_(st);
  exists = fileExists(path) ? 1 : 0;
  if (!exists) {
    loadpscalar_(st);
    return;
  }
  std::FILE* f = std::fopen(path, "r");
  if (!f) {
    error = 1;
    loadpscalar_(st);
    return;
  }
  std::string line;
  bool readError = false;
  // A file that never ends (a device such as /dev/zero behind the name) is read no
  // further than any configuration file reaches.
  for (int pieces = 0; readPiece(f, line, readError); ++pieces) {
    if (pieces >= kPieceLimit) {
      error = 1;
      break;
    }
    if (line.empty()) continue;
    const int r = applyLine(st, line);
    if (r == 2) break;  // a key with no value: the rest of the file is not read
    if (r < 0) error = 1;
  }
  if (readError) error = 1;
  std::fclose(f);
  loadpscalar_(st);
}

void getconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& exists,
                int& error) {
  exists = 0;
  error = 0;
  for (const std::string& path : candidates(dir1, dir2, dirLength)) {
    setPath(st, path);
    getcnf_(st, path.c_str(), exists, error);
    if (exists && !error) return;
  }
  setPath(st, "");
}

void ptconf_(EnvState& st, int, const char* path, int& result) {
  result = 0;
  loadpvector_(st);
  // Written beside the target and renamed over it only when complete, so a failed
  // write leaves the old file whole; a symbolic link stays and its target gets the text.
  PendingFile file(path);
  if (!file.created()) return;
  std::FILE* f = std::fopen(file.path().c_str(), "w");
  if (!f) return;
  const bool written = writeLines(st, f);
  const bool closed = std::fclose(f) == 0;
  if (written && closed && file.commit()) result = -1;
}

void putconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& status) {
  status = 0;
  int result = 0;
  if (st.params.configPath[0] != '\0') {
    ptconf_(st, -1, st.params.configPath.data(), result);
    if (result != -1) status = -1;
    return;
  }
  for (const std::string& path : candidates(dir1, dir2, dirLength)) {
    setPath(st, path);
    ptconf_(st, -1, path.c_str(), result);
    if (result == -1) return;
  }
  status = -1;
  setPath(st, "");
}

}  // namespace zolma
