// Export tables written as text: special values, literals and vector entries,
// line continuation at LINLEN, "E+00" blanking, destinations and failures.
#include "datalinks/export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../compiler/compiler_fixture.h"
#include "base/element.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

// Drives the text export of model objects and compares the written characters, line counts and
// statuses. A test describes its objects as name and code pairs; write packs them into blocks,
// calls exportf4_ with the output captured in out_, and returns the status, while lines_ receives
// the line count. blocks does the same packing for the test that calls buildexporttable_ directly
// and inspects the cells. Both routes share values_, which supplies the numbers of entries given
// by position.
struct Obj {
  std::string name;
  std::int32_t code;
};

class ExportTest : public CompilerFixture {
 protected:
  struct Blocks {
    BlockHandle names, ends, codes;
  };
  // Packs the names end to end without separators; ends holds the 1-based last position of each,
  // so a name begins one place after the previous end. "lit", "3", "2" become "lit32" with ends 3,
  // 4 and 5.
  Blocks blocks(const std::vector<Obj>& objects) {
    std::string chars;
    for (const Obj& o : objects) chars += o.name;
    // The lower bounds of 64 and 1 keep the requested block sizes above zero when the object list
    // is empty.
    Blocks b{block(1, std::max<std::int64_t>(64, std::ssize(chars))),
             block(2, std::max<std::int64_t>(1, std::ssize(objects))),
             block(2, std::max<std::int64_t>(1, std::ssize(objects)))};
    std::int32_t end = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      for (char ch : objects[i].name) BlockRef(ws_, *st_, b.names, 1).putChar(++end, ch);
      putIntAt(ws_, *st_, b.ends, static_cast<std::int64_t>(i) + 1, end);
      putIntAt(ws_, *st_, b.codes, static_cast<std::int64_t>(i) + 1, objects[i].code);
    }
    return b;
  }
  // Writes the objects with exportf4_; returns the status.
  int write(const std::vector<Obj>& objects, std::string_view destination = {}, char mode = 'W',
            std::int32_t flag = 1, std::int32_t count = -99) {
    std::string chars;
    std::vector<std::int32_t> ends, codes;
    for (const Obj& o : objects) {
      chars += o.name;
      ends.push_back(static_cast<std::int32_t>(chars.size()));
      codes.push_back(o.code);
    }
    BlockHandle names = block(1, std::max<std::int64_t>(64, std::ssize(chars)));
    for (std::size_t i = 0; i < chars.size(); ++i) {
      BlockRef(ws_, *st_, names, 1).putChar(static_cast<std::int64_t>(i) + 1, chars[i]);
    }
    BlockHandle e = block(2, std::max<std::int64_t>(1, std::ssize(ends)));
    BlockHandle c = block(2, std::max<std::int64_t>(1, std::ssize(codes)));
    for (std::size_t i = 0; i < ends.size(); ++i) {
      putIntAt(ws_, *st_, e, static_cast<std::int64_t>(i) + 1, ends[i]);
      putIntAt(ws_, *st_, c, static_cast<std::int64_t>(i) + 1, codes[i]);
    }
    // -99 stands for a count that was not given. Other negative counts, such as -2 and -4, go
    // through unchanged and select a special value instead of a list.
    const std::int32_t n = count == -99 ? static_cast<std::int32_t>(objects.size()) : count;
    // Starts away from 0 so that the check after the call proves exportf4_ set it.
    std::int32_t headings = 5;
    int status = -1;
    out_ = captured([&] {
      exportf4_(ws_, *st_, destination, n, names, e, c, mode, -1, {}, 0, 0, headings, lines_,
                flag, values_.data(), status);
    });
    EXPECT_EQ(headings, 0);
    return status;
  }
  BlockHandle block(int type, std::int64_t n) {
    BlockHandle h = 0;
    int status = 0;
    setblk_(ws_, *st_, type, n, h, status);
    EXPECT_EQ(status, 0);
    return h;
  }
  // Returns the whole file as text; a file that cannot be opened gives an empty string.
  static std::string file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Positions count from 1: an object "2" with code 26 yields 7 and "3" yields -3.
  std::vector<std::int32_t> values_ = {0, 7, -3};
  std::string out_;
  std::int32_t lines_ = -1;
};

TEST_F(ExportTest, BuiltTableCellsPointIntoTextsAndNumbers) {
  // Code 13 marks a literal and code 26 an entry of values_ given by its position.
  const Blocks b = blocks({{"lit", 13}, {"3", 26}, {"2", 26}});
  ExportTable t;
  std::int32_t rows = -1, columns = -1;
  int status = -1;
  buildexporttable_(ws_, *st_, 3, b.names, b.ends, b.codes, {}, t, rows, columns, values_.data(),
                    status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(columns, 3);
  // A cell's kind tells which block its index points into: 2 for the texts, 1 for the numbers.
  const BlockRef kinds(ws_, *st_, t.kinds, 2), at(ws_, *st_, t.indexes, 2);
  EXPECT_EQ(kinds.getInt(1), 2);
  // The index is the place of the first character, so two further on is the third letter of "lit".
  EXPECT_EQ(BlockRef(ws_, *st_, t.texts, 1).getChar(at.getInt(1) + 2), 't');
  EXPECT_EQ(BlockRef(ws_, *st_, t.widths, 2).getInt(1), 3);
  EXPECT_EQ(kinds.getInt(3), 1);
  // Cells keep the order of the objects, not of the values: entry 3 was named first, so -3 comes
  // before 7.
  EXPECT_EQ(BlockRef(ws_, *st_, t.numbers, 6).getDouble(at.getInt(2)), -3.0);
  EXPECT_EQ(BlockRef(ws_, *st_, t.numbers, 6).getDouble(at.getInt(3)), 7.0);
  rlsexporttable_(ws_, *st_, t);
  EXPECT_EQ(t.kinds, 0);
  EXPECT_EQ(t.numbers, 0);
}

TEST_F(ExportTest, EmptyListWritesOneEmptyLine) {
  EXPECT_EQ(write({}), 0);
  EXPECT_EQ(out_, " \n");
  EXPECT_EQ(lines_, 1);
}

TEST_F(ExportTest, SpecialValuesAreOneRightJustifiedCell) {
  st_->solver.status.ints[3] = 42;
  st_->solver.status.doubles[2] = 2.5;
  // A number takes 16 characters here, one leading blank and a field of 15: 14 blanks and "42", or
  // 8 blanks and "2.500000".
  EXPECT_EQ(write({}, {}, 'W', 1, -2), 0);
  EXPECT_EQ(out_, std::string(14, ' ') + "42\n");
  EXPECT_EQ(write({}, {}, 'W', 1, -4), 0);
  EXPECT_EQ(out_, std::string(8, ' ') + "2.500000\n");
}

TEST_F(ExportTest, LiteralsAndVectorEntriesMakeOneRowWithE00Blanked) {
  EXPECT_EQ(write({{"AE+00B", 13}, {"2", 26}, {"3", 26}}), 0);
  // The four characters "E+00" inside the literal turn into four blanks, so "AE+00B" keeps its
  // length of six.
  EXPECT_EQ(out_, " A    B" + std::string(8, ' ') + "7.000000" + std::string(7, ' ') +
                      "-3.000000\n");
  EXPECT_EQ(lines_, 1);
}

TEST_F(ExportTest, RowContinuesOnANewLineAtLinlen) {
  // Cells of 16 characters fill 80 exactly with five, so a line may reach LINLEN and the sixth
  // cell opens the second line.
  st_->params.linlen = 80;
  st_->params.precis = 7;
  std::vector<Obj> six(6, Obj{"2", 26});
  EXPECT_EQ(write(six), 0);
  const std::string cell = std::string(7, ' ') + "7.000000";
  std::string first;
  for (int k = 0; k < 5; ++k) first += " " + cell;
  EXPECT_EQ(out_, first + "\n" + " " + cell + "\n");
  EXPECT_EQ(lines_, 2);
}

TEST_F(ExportTest, FileModesReplaceOrAppend) {
  const std::string path = std::string("zolma_export_modes.txt");
  EXPECT_EQ(write({{"one", 13}}, path, 'W'), 0);
  EXPECT_EQ(write({{"two", 13}}, path, 'a'), 0);
  // With a file as destination nothing reaches the captured output.
  EXPECT_EQ(out_, "");
  EXPECT_EQ(file(path), " one\n two\n");
  // A mode other than 'W' and 'a' replaces the file too.
  EXPECT_EQ(write({{"three", 13}}, path, 'x'), 0);
  EXPECT_EQ(file(path), " three\n");
  std::remove(path.c_str());
}

TEST_F(ExportTest, FailuresReturnTheirStatusAndReportOnlyWithTheFlag) {
  // The flag of 0 silences the message but leaves the status as it is.
  EXPECT_EQ(write({{"NOSUCH", 4}}, {}, 'W', 0), kExportUnknownName);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(write({{"NOSUCH", 4}}), kExportUnknownName);
  EXPECT_NE(out_.find("Unrecognized model object name: NOSUCH"), std::string::npos) << out_;
  const std::string bad = "/no/such/folder/f.txt";
  EXPECT_EQ(write({{"x", 13}}, bad), kExportFileOpen);
  EXPECT_NE(out_.find("Unable to open file:"), std::string::npos);
  EXPECT_NE(out_.find(bad), std::string::npos);
  // Compares just the length of the path, whatever the rest of the t2 field holds.
  EXPECT_EQ(std::string(st_->err.t2.data(), bad.size()), bad);
}

}  // namespace
}  // namespace zolma
