// The model text reader: the character stream of the window with its line
// markers, comments and "@FILE(" includes, and the include failures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "compiler/reader.h"
#include "compiler_fixture.h"

namespace zolma {
namespace {

namespace fs = std::filesystem;

class ReaderTest : public CompilerFixture {
 protected:
  void SetUp() override {
    CompilerFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("zolma_reader_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    CompilerFixture::TearDown();
    fs::remove_all(dir_);
  }

  std::string file(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p.string();
  }

  // The window after one refill, a line marker shown as <n>; status as "#s" at the end.
  std::string refill() {
    int status = 0;
    filbuf_(ws_, *st_, status);
    return render() + (status ? "#" + std::to_string(status) : "");
  }
  std::string render() const {
    const ModelTextWindow& w = st_->comp.window;
    std::string out;
    for (int i = 1; i <= w.end; ++i) {
      const char c = w.characters[static_cast<std::size_t>(i - 1)];
      if (c != '\0') {
        out += c;
        continue;
      }
      std::int32_t line = 0;
      std::memcpy(&line, &w.characters[static_cast<std::size_t>(i)], 4);
      out += "<" + std::to_string(line) + ">";
      i += 5;
    }
    return out;
  }
  // The whole model as one stream, over as many refills as it takes.
  std::string stream() {
    std::string out;
    for (int guard = 0; guard < 1000 && windowNeedsRefill(ws_, *st_); ++guard) {
      int status = 0;
      st_->comp.window.position = st_->comp.window.end;
      filbuf_(ws_, *st_, status);
      std::string part = render();
      out += part.substr(part.find('>') + 1);  // drop the refill's own marker
      if (status) return out + "#" + std::to_string(status);
    }
    return out;
  }

  fs::path dir_;
};

TEST_F(ReaderTest, LinesGetMarkersAndCommentsGo) {
  model({"A=1; ! note ;B", "", "  C"});
  EXPECT_EQ(refill(), "<1><1> A=1;  B<3>   C");
}

// A comment that runs over a line end still lets the next line's marker through.
TEST_F(ReaderTest, CommentAcrossLinesKeepsTheLineMarker) {
  model({"A ! note", "more; B"});
  EXPECT_EQ(refill(), "<1><1> A <2>  B");  // the marker's blank, then the one after ";"
}

TEST_F(ReaderTest, QuotedCommentCharacterInTheModelIsText) {
  model({"X = 'a!b';"});
  EXPECT_EQ(refill(), "<1><1> X = 'a!b';");
}

TEST_F(ReaderTest, IncludeReplacesItsCall) {
  const std::string f = file("inc.txt", "C=3;\n\n  D=4;\n");
  model({"A=1;", "@FILE('" + f + "')", "B=2;"});
  EXPECT_EQ(refill(), "<1><1> A=1;<2>  C=3; D=4;<3> B=2;");
  EXPECT_EQ(st_->text.externalDataRegen, 1);
  EXPECT_EQ(st_->files.open.openHead, 0);  // closed at its end
}

// A NUL byte in an include (a stray one, or a wide encoding) is a blank: the text
// after it stays, and the next line is not joined to it.
TEST_F(ReaderTest, ANulByteInAnIncludeIsABlank) {
  using namespace std::string_literals;
  const std::string f = file("nul.txt", "C=3;"s + '\0' + "E;\nD=4;\n"s);
  model({"A=1;", "@FILE('" + f + "')", "B=2;"});
  EXPECT_EQ(refill(), "<1><1> A=1;<2>  C=3; E; D=4;<3> B=2;");
}

TEST_F(ReaderTest, LowerCaseAndSpacedFileWordsInclude) {
  const std::string f = file("inc.txt", "Z");
  model({"@ f i ! c ; le ( " + f + ")"});
  EXPECT_EQ(refill(), "<1><1>  Z");
}

TEST_F(ReaderTest, OtherAtFunctionsPassThrough) {
  model({"@FOR(S: X);"});
  EXPECT_EQ(refill(), "<1><1> @FOR(S: X);");
}

TEST_F(ReaderTest, RelativeNamesAreTakenFromTheWorkingDirectory) {
  file("rel.txt", "R");
  const fs::path old = fs::current_path();
  fs::current_path(dir_);
  model({"@FILE(rel.txt)"});
  const std::string got = refill();
  fs::current_path(old);
  EXPECT_EQ(got, "<1><1>  R");
}

TEST_F(ReaderTest, SectionsSeparatedByTildeAreReadOnePerCall) {
  const std::string f = file("parts.txt", "P1 ~ P2\n~\nP3\n");
  const std::string call = "@FILE('" + f + "') ";
  model({call + "; " + call + "; " + call + "; " + call});
  EXPECT_EQ(stream(), "<1>  P1 ;  P2 ;  P3 ;  P1 ");
}

TEST_F(ReaderTest, IncludeCommentsRunToTheirSemicolonAcrossLines) {
  const std::string f = file("c.txt", "X ! comment\nmore ; Y\n'a!b'\n");
  model({"@FILE('" + f + "')"});
  EXPECT_EQ(refill(), "<1><1>  X Y 'a!b'");
}

// Includes do not nest: an "@FILE(" in an include file (any case, spaced, quoted or
// not, the file itself or another) stops the read as an inadmissible name, and the
// message names the nested file and the file that names it.
TEST_F(ReaderTest, IncludesDoNotNest) {
  const std::string inner = file("inner.txt", "I");
  const std::string self = (dir_ / "self.txt").string();
  struct Case { std::string outer, text, named; };
  const Case cases[] = {
      {"outer.txt", "X @FILE('" + inner + "')\n", inner},
      {"self.txt", "X <= 3;\n @ file ( " + self + " )\n", self},
      {"rel.txt", "X @File(\"inner.txt\")\n", fs::current_path() / "inner.txt"},
  };
  for (const Case& c : cases) {
    const std::string f = file(c.outer, c.text);
    model({"@FILE('" + f + "')"});
    const std::string got = stream();
    EXPECT_EQ(got.substr(got.size() - 2), "#" + std::to_string(kIncludeBadName)) << c.text;
    EXPECT_EQ(got.find("FILE"), std::string::npos) << got;
    const std::string t2(st_->err.t2.data(), st_->err.t2.size());
    EXPECT_EQ(t2.rfind(c.named + " (an @FILE() in the included file " + f + ";", 0), 0u) << t2;
  }
  // In a comment or a quoted text of an include, "@FILE(" is text.
  const std::string f = file("quoted.txt", "! @FILE('x');\n@WRITE('@FILE(x)');\n");
  model({"@FILE('" + f + "')"});
  EXPECT_EQ(stream(), "<1>  @WRITE('@FILE(x)');");
}

TEST_F(ReaderTest, ModelEndingWithAnIncludeReadsItWhole) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "LINE" + std::to_string(i) + "\n";
  const std::string f = file("big.txt", text);
  model({"@FILE('" + f + "')"});
  const std::string all = stream();
  EXPECT_NE(all.find("LINE0 LINE1"), std::string::npos);
  EXPECT_NE(all.find("LINE399"), std::string::npos);
}

TEST_F(ReaderTest, IncludeFailures) {
  struct Case { std::string call; int status; };
  const std::string missing = (dir_ / "missing.txt").string();
  const Case cases[] = {
      {"@FILE('" + missing + "')", kIncludeNoOpen},
      {"@FILE('x.txt' y)", kIncludeBadName},
      {"@FILE(" + std::string(600, 'a'), kIncludeBadName},
      {"@FILE('" + std::string(300, 'a') + "')", kIncludeBadName},
      {"@FILE()", kIncludeBadName},
      {"@FILE('" + dir_.string() + "')", kIncludeReadError},
  };
  for (const Case& c : cases) {
    model({"A " + c.call});
    const std::string got = refill();
    EXPECT_EQ(got.substr(got.size() - 2), "#" + std::to_string(c.status)) << c.call;
  }
  model({"@FILE('" + missing + "')"});
  refill();
  EXPECT_EQ(std::string(st_->err.t2.data(), missing.size()), missing);
  EXPECT_EQ(st_->err.t2[missing.size()], ' ');
}

// The data output operations close every open file; an include read half way
// then reports a read error instead of reading a closed stream.
TEST_F(ReaderTest, IncludeClosedWhileBeingReadIsAReadError) {
  const std::string f = file("long.txt", std::string(5000, 'x') + "\n");
  model({"@FILE('" + f + "')"});
  int status = 0;
  filbuf_(ws_, *st_, status);
  ASSERT_EQ(status, 0);
  shutfi_(*st_, 0);
  StreamUnit other = std::tmpfile();
  ASSERT_EQ(addfiletolist_(*st_, "output.txt", other), 0);  // takes the freed entry
  st_->comp.window.position = st_->comp.window.end;
  filbuf_(ws_, *st_, status);
  EXPECT_EQ(status, kIncludeReadError);
  startModelText(*st_);
  EXPECT_NE(st_->files.open.entries[0].stream, nullptr);  // the other file stays open
}

TEST_F(ReaderTest, FullOpenFileTableRefusesAnInclude) {
  for (int i = 0; i < 256; ++i) {
    StreamUnit none = nullptr;
    ASSERT_EQ(addfiletolist_(*st_, ("f" + std::to_string(i)).c_str(), none), 0);
  }
  model({"@FILE('" + file("inc.txt", "Z") + "')"});
  EXPECT_EQ(refill(), "<1><1> #2");
}

TEST_F(ReaderTest, BlankTestOfTheWindow) {
  model({"INT X"});
  int status = -1;
  getblank_(ws_, *st_, 0, status);
  EXPECT_EQ(status, 0);  // the marker's blank
  st_->comp.window.position = 9;  // on "I"
  getblank_(ws_, *st_, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(st_->comp.window.characters[static_cast<std::size_t>(st_->comp.window.position - 1)], ' ');
  const int at = st_->comp.window.position + 1;
  st_->comp.window.position = at;
  getblank_(ws_, *st_, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(st_->comp.window.position, at);
}

TEST(ScanTest, NextNonBlankOfABuffer) {
  EnvState st{};
  const std::string blanks = "    ";
  int p = 0;
  char c = 'x';
  getkx2_(st, '!', blanks.data(), p, 4, c);
  EXPECT_EQ(c, ' ');
  EXPECT_EQ(p, 5);
  const std::string text = " ! skip ; a";
  p = 0;
  getkx2_(st, '!', text.data(), p, static_cast<int>(text.size()), c);
  EXPECT_EQ(c, 'a');
  p = 0;
  getkx2_(st, ' ', text.data(), p, static_cast<int>(text.size()), c);
  EXPECT_EQ(c, '!');
}

TEST(ScanTest, IncludeLineCommentCarriesOver) {
  EnvState st{};
  const std::string a = "X ! no end";
  const std::string b = "still ; Y";
  int p = 1, in = 0;
  char c = ' ';
  getkx5_(st, '!', a.data(), p, static_cast<int>(a.size()), -1, in, c);
  EXPECT_EQ(c, ' ');
  EXPECT_EQ(in, 1);
  p = 0;
  getkx5_(st, '!', b.data(), p, static_cast<int>(b.size()), -1, in, c);
  EXPECT_EQ(c, 'Y');
  EXPECT_EQ(in, 0);
}

}  // namespace
}  // namespace zolma
