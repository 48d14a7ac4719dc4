// The layer between the system's counted, blank-padded texts and the C library:
// streams, console lines, environment, files, byte comparison and the formatters
// whose exact output other code depends on.
//
// A null StreamUnit stands for the console: reads take standard input, writes
// go to standard output. Destinations are spans, and no routine writes past the
// end of its span: a formatted text that does not fit is cut short (always
// NUL-terminated) and the routine returns the number of characters it kept.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// --- Streams and console ---------------------------------------------------

// Opens the file with a C mode text ("rt", "wt", "at", ...); null on failure.
StreamUnit _FOPEN(const char* path, const char* mode);
// -1 when the stream is null; else the close result. The variable is cleared
// whenever a close was attempted, since the stream is gone either way.
int _FCLOSE(StreamUnit& stream);
// The end-of-file indicator of the stream (nonzero at end).
int _FEOF(StreamUnit stream);
// One line including its line end, at most buf.size() - 1 bytes, NUL-terminated; a NUL
// byte in the input is read as a blank, so it neither cuts the line nor joins the next.
// Returns buf.data(), or null at end of input (or for an empty buffer).
char* _FGETS(std::span<char> buf, StreamUnit stream);
// Writes the text and a newline: the first negative write result, else the last.
int _FPUTS(std::string_view text, StreamUnit stream);
// Writes the text without a line end: negative on failure.
int _FPUTSNOLF(std::string_view text, StreamUnit stream);
// Flushes standard output, then reads standard input up to a newline or end of
// input, storing at most n bytes (and never more than buf.size() - 1); the
// newline is consumed, not stored; a longer line's rest stays unread. Always
// NUL-terminated when buf is not empty. Nothing is read when n < 1.
char* _FGETSTD(std::span<char> buf, int n);
// Text and a newline to standard output.
int _PUTS(std::string_view text);
// Text to standard output without a line end.
int _PUTSNOCR(std::string_view text);
// The first two bytes of the text (fewer if it is shorter) to standard output.
int _PUTP(std::string_view text);

// --- Files and environment -------------------------------------------------

// 1 when the variable is not set or its value does not fit with its NUL in
// dest (dest then unchanged); else copies value and NUL and returns 0.
int _FGETENV(const char* name, std::span<char> dest);
// buf := working directory + "/" + name. Null when the working directory
// cannot be read, the name is longer than 1023 bytes or the result does not fit.
char* _FULLPATH(std::span<char> buf, const char* name);
// 1 when the file's status can be read, else 0.
int _FEXISTS(const char* path);

// --- Comparison, copying and lengths ---------------------------------------

// Byte-wise comparison of unsigned bytes: -1, 0 or 1.
int _STRCMP(const char* a, const char* b);
// Comparison ignoring letter case, with the C library's result.
int _STRICMP(const char* a, const char* b);
// Bytes before the first NUL of the field (the whole field when it has none).
int strlen0_(std::span<const char> text);
// Copies n bytes from source to destination, bounded by both; none when n < 1.
void cunpack_(int n, std::span<const char> source, std::span<char> dest);

// --- Formatters ------------------------------------------------------------
// Each returns the number of characters in its (NUL-terminated) result.

// "%-10d"; length := characters before the first blank, at most 10.
int _INT2TXTC(std::int32_t value, std::span<char> buf, std::int32_t& length);
// "%.16g"; a value equal to zero is written as 0.
int _DOUBLE2TXT(double value, std::span<char> buf);
// The format applied to the double, with the zero rule of _DOUBLE2TXT. The format
// must hold exactly one floating conversion (a e f g, either case, with flags,
// width and precision but no '*') besides "%%"; any other format gives -1 and
// an empty text.
int _SPRINTFD(std::span<char> buf, const char* format, double value);
// The format applied to the text. The format must hold exactly one "%s"
// conversion (flags, width and precision allowed, no '*') besides "%%"; any
// other format gives -1 and an empty text.
int _SPRINTFS(std::span<char> buf, const char* format, const char* text);
// Appends a blank and the integer to the NUL-terminated text in buf ("%s %d").
int _APPINTTOSTR(std::span<char> buf, std::int32_t value);
// Appends " a.b.c.d (text)" to the NUL-terminated text in buf ("%s %d.%d.%d.%d (%s)").
int _APPVERTOSTR(std::span<char> buf, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d, const char* text);
// "%d large number(s) were truncated to a value of: %.3g"
int _ERRMESS234(std::int32_t count, double value, std::span<char> buf);

// --- Addresses for the data links and the solver link ----------------------

// result := the address of the variable.
void _GETPTR(const void* variable, const void*& result);
// result := address + offset bytes.
void _ADDTOPTR(const void* address, std::int64_t offset, const void*& result);

}  // namespace zolma
