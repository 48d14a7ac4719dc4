// C stream, console, environment and file helpers, and the C-level formatters.
#include "services/cstream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace zolma {
namespace {

// The process id in the name keeps test programs running at the same time from sharing a file.
std::string cstreamPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          (std::string("zolma_cstream_") + std::to_string(getpid()) + "_" + name))
      .string();
}

// _FPUTS adds a line end and _FPUTSNOLF does not, so the last two writes form one line, "no end
// here". That line is then read back in two pieces.
TEST(CStreamTest, WriteThenReadLines) {
  std::string path = cstreamPath("lines");
  StreamUnit out = _FOPEN(path.c_str(), "wt");
  ASSERT_NE(out, nullptr);
  EXPECT_GE(_FPUTS("first line", out), 0);
  EXPECT_GE(_FPUTSNOLF("no end ", out), 0);
  EXPECT_GE(_FPUTS("here", out), 0);
  EXPECT_EQ(_FCLOSE(out), 0);
  // Closing also clears the caller's unit, so it no longer refers to the closed stream.
  EXPECT_EQ(out, nullptr);

  StreamUnit in = _FOPEN(path.c_str(), "rt");
  ASSERT_NE(in, nullptr);
  std::array<char, 64> buf{};
  ASSERT_EQ(_FGETS(buf, in), buf.data());
  EXPECT_STREQ(buf.data(), "first line\n");
  // A short buffer gets size - 1 bytes; the rest of the line follows.
  std::array<char, 5> small{};
  ASSERT_NE(_FGETS(small, in), nullptr);
  EXPECT_STREQ(small.data(), "no e");
  ASSERT_NE(_FGETS(buf, in), nullptr);
  EXPECT_STREQ(buf.data(), "nd here\n");
  // All the text has been read, but end of file is reported only after a read has run into it,
  // hence the failing _FGETS before the second check.
  EXPECT_EQ(_FEOF(in), 0);
  EXPECT_EQ(_FGETS(buf, in), nullptr);
  EXPECT_NE(_FEOF(in), 0);
  EXPECT_EQ(_FCLOSE(in), 0);
  std::remove(path.c_str());
}

// The two blanks in "1 2  3" are the replaced NUL and the blank that was already behind it.
TEST(CStreamTest, ANulByteIsReadAsABlank) {
  std::string path = cstreamPath("nul");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The byte count is given because a string write would stop at the NUL: nine bytes, both line
  // ends included.
  std::fwrite("1 2\0 3\n4\n", 1, 9, f);
  std::fclose(f);
  StreamUnit in = _FOPEN(path.c_str(), "rt");
  ASSERT_NE(in, nullptr);
  std::array<char, 64> buf{};
  ASSERT_NE(_FGETS(buf, in), nullptr);
  EXPECT_STREQ(buf.data(), "1 2  3\n");  // the line goes on past the NUL
  ASSERT_NE(_FGETS(buf, in), nullptr);
  EXPECT_STREQ(buf.data(), "4\n");
  EXPECT_EQ(_FCLOSE(in), 0);
  std::remove(path.c_str());
}

// Failures come back as results: null from opening and reading, -1 from closing. The read combines
// an empty buffer with a null unit and must store nothing.
TEST(CStreamTest, OpenAndCloseFailures) {
  EXPECT_EQ(_FOPEN("/nonexistent-dir/x.txt", "rt"), nullptr);
  StreamUnit none = nullptr;
  EXPECT_EQ(_FCLOSE(none), -1);
  EXPECT_EQ(none, nullptr);
  std::array<char, 4> buf{};
  EXPECT_EQ(_FGETS(std::span<char>(buf.data(), 0), none), nullptr);
}

// _PUTS ends its line, _PUTSNOCR does not, and _PUTP writes at most the first two characters, so
// "? rest" gives "? ". A null unit sends _FPUTS to the console.
TEST(CStreamTest, ConsoleWrites) {
  testing::internal::CaptureStdout();
  _PUTS("hello");
  _PUTSNOCR("ab");
  _PUTP("? rest");
  _PUTP("!");  // shorter than two bytes: only what is there
  _FPUTS("to console", nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\nab? !to console\n");
}

// Reads standard input from a file; this redirection stays for the process.
TEST(CStreamTest, ConsoleLineInput) {
  std::string path = cstreamPath("stdin");
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("abcdef\nxy\nlonger line\n", f);
  std::fclose(f);
  ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);

  std::array<char, 16> buf{};
  // The count is in characters, without the closing NUL, so 3 takes "abc" and leaves "def" for the
  // next call.
  EXPECT_STREQ(_FGETSTD(buf, 3), "abc");
  EXPECT_STREQ(_FGETSTD(buf, 3), "def");
  // n bytes were stored, so the line end is still unread: an empty line follows.
  EXPECT_STREQ(_FGETSTD(buf, 3), "");
  EXPECT_STREQ(_FGETSTD(buf, 10), "xy");  // the newline is consumed
  // A leftover character shows that a count of zero still stores an empty string and does not
  // leave the old text standing.
  buf[0] = 'Q';
  EXPECT_STREQ(_FGETSTD(buf, 0), "");  // nothing read
  std::array<char, 4> small{};
  // Four bytes hold three characters and the NUL. The rest of the line is not lost; the next call
  // returns it.
  EXPECT_STREQ(_FGETSTD(small, 10), "lon");  // bounded by the buffer
  EXPECT_STREQ(_FGETSTD(buf, 10), "ger line");
  // End of input gives the same empty string as an empty line, so the result alone can't tell the
  // two apart.
  EXPECT_STREQ(_FGETSTD(buf, 10), "");  // end of input
  std::remove(path.c_str());
}

// The 16-byte destination must also hold the NUL: 15 characters fit, 16 do not. A value that is
// too long and an unset variable both return 1 and leave the destination untouched, as the 'x'
// shows.
TEST(CStreamTest, EnvironmentVariables) {
  ::setenv("ZOLMA_TEST_VAR16", "0123456789ABCDEF", 1);
  ::setenv("ZOLMA_TEST_VAR15", "0123456789ABCDE", 1);
  ::unsetenv("ZOLMA_TEST_UNSET");
  std::array<char, 16> dest{};
  dest[0] = 'x';
  EXPECT_EQ(_FGETENV("ZOLMA_TEST_VAR16", dest), 1);
  EXPECT_EQ(dest[0], 'x');
  EXPECT_EQ(_FGETENV("ZOLMA_TEST_UNSET", dest), 1);
  EXPECT_EQ(dest[0], 'x');
  EXPECT_EQ(_FGETENV("ZOLMA_TEST_VAR15", dest), 0);
  EXPECT_STREQ(dest.data(), "0123456789ABCDE");
}

// A relative name is completed with the current folder, and the result is the caller's buffer, or
// null on failure.
TEST(CStreamTest, FullPathAndExistence) {
  std::string cwd = std::filesystem::current_path().string();
  std::array<char, 2100> buf{};
  ASSERT_EQ(_FULLPATH(buf, "model.zm"), buf.data());
  EXPECT_EQ(std::string(buf.data()), cwd + "/model.zm");

  // "/model.zm" alone is nine characters, so eight bytes are too few whatever the current folder
  // is.
  std::array<char, 8> tiny{};
  EXPECT_EQ(_FULLPATH(tiny, "model.zm"), nullptr);
  // With a current folder of ordinary length the result would fit in the 2100 bytes of buf, so
  // this refusal comes from a length limit of the call itself.
  std::string tooLong(1024, 'n');
  EXPECT_EQ(_FULLPATH(buf, tooLong.c_str()), nullptr);

  std::string path = cstreamPath("exists");
  EXPECT_EQ(_FEXISTS(path.c_str()), 0);
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(_FEXISTS(path.c_str()), 1);
  std::remove(path.c_str());
}

// _STRCMP must return exactly -1, 0 or 1, while for _STRICMP only the sign is checked. As a signed
// char, "\xe9" would be negative and sort before "a".
TEST(CStreamTest, Comparisons) {
  struct Case {
    const char* a;
    const char* b;
    int result;
  };
  const Case cases[] = {
      {"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1},
      {"ab", "abc", -1}, {"", "", 0},        {"\xe9", "a", 1},  // bytes are unsigned
      {"a", "A", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(_STRCMP(c.a, c.b), c.result) << c.a << " vs " << c.b;
  EXPECT_EQ(_STRICMP("Model", "mODEL"), 0);
  // These two pairs would order the other way by plain byte value, since capitals come before
  // small letters in ASCII. They pass only if case is ignored.
  EXPECT_LT(_STRICMP("apple", "BANANA"), 0);
  EXPECT_GT(_STRICMP("Zeta", "alpha"), 0);
}

// strlen0_ stops at the first NUL or at the end of the field. cunpack_ copies the given number of
// characters, adds no NUL and leaves the remaining bytes as they were, so 2 characters over "----"
// give "ab--".
TEST(CStreamTest, LengthsAndCopies) {
  const char empty[4] = {'\0', 'x', 'y', 'z'};
  EXPECT_EQ(strlen0_(empty), 0);
  const char mid[6] = {'a', 'b', '\0', 'c', 'd', '\0'};
  EXPECT_EQ(strlen0_(mid), 2);
  const char full[3] = {'a', 'b', 'c'};  // no NUL: the field's end bounds it
  EXPECT_EQ(strlen0_(full), 3);

  std::array<char, 4> dest{'-', '-', '-', '-'};
  cunpack_(0, std::string_view("abc"), dest);
  EXPECT_EQ(std::string(dest.data(), 4), "----");
  cunpack_(2, std::string_view("abc"), dest);
  EXPECT_EQ(std::string(dest.data(), 4), "ab--");
  cunpack_(10, std::string_view("0123456789"), dest);  // bounded by the destination
  EXPECT_EQ(std::string(dest.data(), 4), "0123");
}

// The text is left-justified and padded with blanks to ten characters. The return value counts the
// padded text, while length counts the number alone, up to ten: -42 returns 10 with length 3, and
// -1234567890 returns 11 with length 10.
TEST(CStreamTest, IntegerText) {
  struct Case {
    std::int32_t value;
    const char* text;
    std::int32_t length;
  };
  // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int,
  // and the minus sign is not part of the literal.
  const Case cases[] = {
      {-42, "-42       ", 3},
      {0, "0         ", 1},
      {1234567890, "1234567890", 10},
      {-1234567890, "-1234567890", 10},  // eleven characters, no blank follows
      {-2147483647 - 1, "-2147483648", 10},
  };
  for (const Case& c : cases) {
    std::array<char, 16> buf{};
    std::int32_t length = -1;
    int written = _INT2TXTC(c.value, buf, length);
    EXPECT_STREQ(buf.data(), c.text);
    EXPECT_EQ(written, static_cast<int>(std::strlen(c.text)));
    EXPECT_EQ(length, c.length) << c.value;
  }
}

// Numbers carry up to 16 significant digits, so 1/3 shows sixteen threes and the 18-digit value is
// rounded to 1.234567890123457e+17. Negative zero loses its sign.
TEST(CStreamTest, DoubleTexts) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {-0.0, "0"},          {0.0, "0"},
      {0.1, "0.1"},         {-2.5, "-2.5"},
      {1.0 / 3, "0.3333333333333333"},
      {1e300, "1e+300"},    {123456789012345678.0, "1.234567890123457e+17"},
  };
  for (const Case& c : cases) {
    std::array<char, 32> buf{};
    EXPECT_EQ(_DOUBLE2TXT(c.value, buf), static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(buf.data(), c.text);
  }
}

// A format is accepted only with exactly one conversion that suits the argument; "%%" does not
// count as one. Negative zero prints without a sign here too.
TEST(CStreamTest, FormatsGivenByTheCaller) {
  std::array<char, 64> buf{};
  EXPECT_EQ(_SPRINTFD(buf, "%8.3f", -0.0), 8);
  EXPECT_STREQ(buf.data(), "   0.000");
  _SPRINTFD(buf, "x=%g%%", 2.5);
  EXPECT_STREQ(buf.data(), "x=2.5%");
  // The flags ask for left alignment and a plus sign: "+1.23E+03" is nine characters, so one blank
  // fills the width of 10 before the bar.
  _SPRINTFD(buf, "%-+10.2E|", 1234.5);
  EXPECT_STREQ(buf.data(), "+1.23E+03 |");
  _SPRINTFS(buf, "[%-5s]", "ab");
  EXPECT_STREQ(buf.data(), "[ab   ]");

  // Formats that would read arguments never passed are refused.
  for (const char* bad : {"%s", "%d", "%f %f", "%*f", "no conversion", "%", "%n"}) {
    // Puts text in the buffer first, so the empty string below shows that a refused format clears
    // it.
    buf[0] = 'x';
    EXPECT_EQ(_SPRINTFD(buf, bad, 1.0), -1) << bad;
    EXPECT_STREQ(buf.data(), "");
  }
  // "%.*s" would also read an int for the precision, and "%ls" expects wide characters.
  for (const char* bad : {"%f", "%s%s", "%.*s", "%ls"}) {
    EXPECT_EQ(_SPRINTFS(buf, bad, "t"), -1) << bad;
    EXPECT_STREQ(buf.data(), "");
  }
}

// Appending starts at the NUL already in the buffer, so the buffer must hold a terminated string
// beforehand. The result is the length of the whole text, not of the added part: "ROWS" plus "
// -12" gives 8.
TEST(CStreamTest, AppendingFormatters) {
  std::array<char, 64> buf{};
  std::strcpy(buf.data(), "  ZOLMA/LNX32");
  EXPECT_EQ(_APPVERTOSTR(buf, 14, 0, 1, 56, "15 Oct 13"), 35);
  EXPECT_STREQ(buf.data(), "  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)");

  std::strcpy(buf.data(), "ROWS");
  EXPECT_EQ(_APPINTTOSTR(buf, -12), 8);
  EXPECT_STREQ(buf.data(), "ROWS -12");

  // A destination too small keeps what fits, NUL-terminated.
  std::array<char, 6> small{'A', 'B', '\0'};
  // The full text "AB 1234" needs seven characters, but six bytes hold five and the NUL. The
  // result counts what was stored.
  EXPECT_EQ(_APPINTTOSTR(small, 1234), 5);
  EXPECT_STREQ(small.data(), "AB 12");

  // This one overwrites instead of appending: the "ROWS -12" left in the buffer is gone from the
  // result.
  EXPECT_GT(_ERRMESS234(3, 1e30, buf), 0);
  EXPECT_STREQ(buf.data(), "3 large number(s) were truncated to a value of: 1e+30");
}

// The offset is in bytes, not elements: 8 bytes are two 32-bit words, so the address moves from
// words[0] to words[2].
TEST(CStreamTest, Addresses) {
  std::array<std::int32_t, 4> words{};
  const void* p = nullptr;
  _GETPTR(&words[0], p);
  EXPECT_EQ(p, &words[0]);
  const void* q = nullptr;
  _ADDTOPTR(p, 8, q);
  EXPECT_EQ(q, &words[2]);
}

}  // namespace
}  // namespace zolma
