// C stream, console, environment and file helpers, byte comparison and the
// C-level formatters.
#include "services/cstream.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zolma {

namespace {

// A null stream means standard input to the readers and standard output to the writers, so one
// null value serves both directions.
std::FILE* readStream(StreamUnit stream) { return stream ? stream : stdin; }
std::FILE* writeStream(StreamUnit stream) { return stream ? stream : stdout; }

// Larger lengths saturate at INT_MAX instead of turning negative.
int clampToInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

// Writes the bytes; 0 on success, EOF on failure.
int writeBytes(std::string_view text, std::FILE* out) {
  if (text.empty()) return 0;
  // A short write counts as failure, though part of the text may already have gone out.
  return std::fwrite(text.data(), 1, text.size(), out) == text.size() ? 0 : EOF;
}

// vsnprintf into buf bounded by its size; returns the characters kept.
int formatAt(std::span<char> buf, std::size_t at, const char* format, ...) {
  // Also keeps the size subtraction below from wrapping.
  if (at >= buf.size()) return 0;
  std::va_list args;
  va_start(args, format);
  int wanted = std::vsnprintf(buf.data() + at, buf.size() - at, format, args);
  va_end(args);
  // On a formatting error the text ends at the starting position, so what stood before it
  // survives.
  if (wanted < 0) {
    buf[at] = '\0';
    return 0;
  }
  // vsnprintf reports the length the whole text needed; with 8 bytes and 10 wanted, 7 were kept.
  return std::min(wanted, clampToInt(buf.size() - at - 1));
}

// Length of the NUL-terminated text in buf; a field without a NUL is cut to
// leave room for one.
std::size_t textEnd(std::span<char> buf) {
  std::size_t n = strnlen(buf.data(), buf.size());
  // A full 4-byte field "abcd" becomes "abc" with length 3. The buffer must not be empty, which
  // the callers check first.
  if (n == buf.size()) buf[--n] = '\0';
  return n;
}

// Accepts a format with exactly one conversion whose letter is in `letters`
// (flags, width and precision allowed, and the modifier 'l' when `allowL`),
// plus any number of "%%". Anything else could read arguments never passed.
bool oneConversion(const char* format, const char* letters, bool allowL) {
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    // Skips the parts in the order printf expects them. A "*" is not skipped and is no accepted
    // letter, so "%*f", which would take a second argument, is refused.
    p += std::strspn(p, "-+ #0");
    p += std::strspn(p, "0123456789");
    if (*p == '.') {
      ++p;
      p += std::strspn(p, "0123456789");
    }
    if (allowL && *p == 'l') ++p;
    // The end of the format is tested separately because strchr also finds the terminating NUL of
    // letters and would accept a lone "%" at the end.
    if (*p == '\0' || std::strchr(letters, *p) == nullptr) return false;
    ++conversions;
  }
  // A format with no conversion is refused as well as one with two; "%5.2f%%" passes.
  return conversions == 1;
}

// Negative zero compares equal to zero, so it comes back positive and prints no minus sign. NaN
// compares unequal and passes unchanged.
double withoutNegativeZero(double value) { return value == 0.0 ? 0.0 : value; }

}  // namespace

// --- Streams and console ---------------------------------------------------

StreamUnit _FOPEN(const char* path, const char* mode) { return std::fopen(path, mode); }

int _FCLOSE(StreamUnit& stream) {
  if (stream == nullptr) return -1;
  int result = std::fclose(stream);
  // Cleared even when fclose fails, since the stream may not be used again. A second close then
  // returns -1, but the read and write helpers would take the null as the console.
  stream = nullptr;
  return result;
}

// Becomes nonzero only after a read has met the end, not when the last character was read.
int _FEOF(StreamUnit stream) { return std::feof(readStream(stream)); }

char* _FGETS(std::span<char> buf, StreamUnit stream) {
  if (buf.empty()) return nullptr;
  std::FILE* in = readStream(stream);
  const std::size_t room = buf.size() - 1;
  std::size_t n = 0;
  int c = 0;
  // The room is tested before reading, so no character is taken from the stream and lost when the
  // buffer is full.
  while (n < room && (c = std::getc(in)) != EOF) {
    // A NUL becomes a blank so that it does not end the C string early. The newline is stored,
    // which tells a whole line from a piece of one.
    buf[n++] = c == '\0' ? ' ' : static_cast<char>(c);
    if (c == '\n') break;
  }
  buf[n] = '\0';
  // Null means nothing was stored: end of input, a read error, or a buffer with room only for the
  // NUL.
  return n > 0 ? buf.data() : nullptr;
}

int _FPUTS(std::string_view text, StreamUnit stream) {
  std::FILE* out = writeStream(stream);
  int result = writeBytes(text, out);
  if (result < 0) return result;
  return std::fputc('\n', out) == EOF ? EOF : 0;
}

int _FPUTSNOLF(std::string_view text, StreamUnit stream) {
  return writeBytes(text, writeStream(stream));
}

char* _FGETSTD(std::span<char> buf, int n) {
  // Shows a prompt written without a line end before waiting for the answer.
  std::fflush(stdout);
  if (buf.empty()) return buf.data();
  int limit = std::min(n, clampToInt(buf.size() - 1));
  int stored = 0;
  while (stored < limit) {
    int c = std::getchar();
    // The newline is consumed but not stored, unlike in _FGETS. End of input and an empty line
    // both give an empty text. Characters beyond the limit stay for the next read.
    if (c == EOF || c == '\n') break;
    buf[stored++] = static_cast<char>(c);
  }
  buf[stored] = '\0';
  return buf.data();
}

int _PUTS(std::string_view text) { return _FPUTS(text, stdout); }

int _PUTSNOCR(std::string_view text) { return writeBytes(text, stdout); }

// Prints at most two characters; a shorter text is written whole.
int _PUTP(std::string_view text) { return writeBytes(text.substr(0, 2), stdout); }

// --- Files and environment -------------------------------------------------

int _FGETENV(const char* name, std::span<char> dest) {
  const char* value = std::getenv(name);
  if (value == nullptr) return 1;
  std::size_t n = std::strlen(value);
  // The NUL needs a place too: 8 bytes hold a value of 7 characters. A longer value returns 1, as
  // an unset variable does, and leaves dest unchanged.
  if (n >= dest.size()) return 1;
  std::memcpy(dest.data(), value, n + 1);
  return 0;
}

char* _FULLPATH(std::span<char> buf, const char* name) {
  constexpr std::size_t kDirMax = 1024;
  constexpr std::size_t kNameMax = 1023;
  char dir[kDirMax];
  if (getcwd(dir, sizeof dir) == nullptr) return nullptr;
  // Looking one character past the limit tells a name of exactly 1023 characters from a longer
  // one.
  if (strnlen(name, kNameMax + 1) > kNameMax || buf.empty()) return nullptr;
  // A plain joining of texts: ".." and links are not resolved.
  int wanted = std::snprintf(buf.data(), buf.size(), "%s/%s", dir, name);
  // A path that does not fit is emptied, so no cut path can be used by mistake.
  if (wanted < 0 || static_cast<std::size_t>(wanted) >= buf.size()) {
    buf[0] = '\0';
    return nullptr;
  }
  return buf.data();
}

int _FEXISTS(const char* path) {
  struct stat info;
  // Directories count as existing too, and any failure of stat gives 0.
  return stat(path, &info) == 0 ? 1 : 0;
}

// --- Comparison, copying and lengths ---------------------------------------

int _STRCMP(const char* a, const char* b) {
  // Compares unsigned bytes, so those above 127 sort after ASCII whether or not char is signed.
  auto ua = reinterpret_cast<const unsigned char*>(a);
  auto ub = reinterpret_cast<const unsigned char*>(b);
  while (*ua != 0 && *ua == *ub) ++ua, ++ub;
  // Yields exactly -1, 0 or 1. For "ab" and "abc" the terminating 0 meets 'c' and gives -1.
  return (*ua > *ub) - (*ua < *ub);
}

int _STRICMP(const char* a, const char* b) { return strcasecmp(a, b); }

int strlen0_(std::span<const char> text) {
  return clampToInt(strnlen(text.data(), text.size()));
}

void cunpack_(int n, std::span<const char> source, std::span<char> dest) {
  // A negative n would turn into a huge count in the cast below.
  if (n < 1) return;
  std::size_t count = std::min({static_cast<std::size_t>(n), source.size(), dest.size()});
  // Source and destination may overlap. No NUL is added, and the rest of dest keeps its content.
  std::memmove(dest.data(), source.data(), count);
}

// --- Formatters ------------------------------------------------------------

int _INT2TXTC(std::int32_t value, std::span<char> buf, std::int32_t& length) {
  int written = formatAt(buf, 0, "%-10d", value);
  auto text = std::string_view(buf.data(), static_cast<std::size_t>(written));
  // The number is left-aligned and blank-padded to 10, so the first blank marks its end: 42 gives
  // 2. With 1234567890 no blank is found and the minimum gives 10.
  length = static_cast<std::int32_t>(std::min<std::size_t>(text.find(' '), 10));
  length = std::min(length, static_cast<std::int32_t>(written));
  return written;
}

int _DOUBLE2TXT(double value, std::span<char> buf) {
  return formatAt(buf, 0, "%.16g", withoutNegativeZero(value));
}

int _SPRINTFD(std::span<char> buf, const char* format, double value) {
  // A refused format never reaches vsnprintf. The modifier is allowed because "%lf" and "%f" print
  // a double alike.
  if (!oneConversion(format, "aAeEfFgG", true)) {
    if (!buf.empty()) buf[0] = '\0';
    return -1;
  }
  return formatAt(buf, 0, format, withoutNegativeZero(value));
}

int _SPRINTFS(std::span<char> buf, const char* format, const char* text) {
  // The modifier is refused here because "%ls" expects wide characters.
  if (!oneConversion(format, "s", false)) {
    if (!buf.empty()) buf[0] = '\0';
    return -1;
  }
  return formatAt(buf, 0, format, text);
}

int _APPINTTOSTR(std::span<char> buf, std::int32_t value) {
  if (buf.empty()) return 0;
  std::size_t end = textEnd(buf);
  // Returns the whole length, not just the added part: "abc" with 7 becomes "abc 7" and gives 5.
  // When the field is full, nothing is added and the old length comes back.
  return clampToInt(end) + formatAt(buf, end, " %d", value);
}

int _APPVERTOSTR(std::span<char> buf, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d, const char* text) {
  if (buf.empty()) return 0;
  std::size_t end = textEnd(buf);
  return clampToInt(end) + formatAt(buf, end, " %d.%d.%d.%d (%s)", a, b, c, d, text);
}

int _ERRMESS234(std::int32_t count, double value, std::span<char> buf) {
  return formatAt(buf, 0, "%d large number(s) were truncated to a value of: %.3g", count,
                  value);
}

// --- Addresses -------------------------------------------------------------

void _GETPTR(const void* variable, const void*& result) { result = variable; }

void _ADDTOPTR(const void* address, std::int64_t offset, const void*& result) {
  // The char pointer makes the offset count bytes, whatever the address points to.
  result = static_cast<const char*>(address) + offset;
}

}  // namespace zolma
