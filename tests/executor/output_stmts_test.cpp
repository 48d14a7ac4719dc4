// Output statements on hand-made CodeStreams: what @WRITE prints, the texts of
// @FORMAT, @NEWLINE and @NAME, @STRLEN, and the format check.
#include "executor/output_stmts.h"

#include <cstring>

#include "executor/xecutes_table.h"
#include "services/param_state.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

// Feeds hand-made instructions to the output handlers and examines the frame they leave. Tests
// take one of two paths: emit words and let step() walk the CodeStream, or push operands with
// num() and text() and call xecuteOutput directly. Both paths work on the same frame f and state
// st, so what one call leaves on the stack is the operand of the next.
class OutputTest : public ExecutorTest {
 protected:
  // Steps through the CodeStream with the frame's own handlers; returns IERR.
  std::int32_t step() {
    loadCode();
    // Positions count from 1. The loop adds only one per turn, so a handler must itself move f.ip
    // over its operand words; otherwise the item count after kOpWrite would be run as an opcode.
    for (f.ip = 1; f.ip <= f.iend; ++f.ip) {
      const std::int32_t op = codeAt(ws, f, f.ip);
      Step s = Step::kNext;
      if (isPushOpcode(op)) {
        s = xecutePush(ws, st, f, op);
      } else if (handlerOf(op) == Handler::kOutput) {
        s = xecuteOutput(ws, st, f, op);
      } else {
        // A fatal assertion needs a void function, so an unexpected opcode is only reported here
        // and still goes to the operator handler.
        EXPECT_EQ(handlerOf(op), Handler::kOperator) << op;
        s = xecuteOperator(ws, st, f, op);
      }
      if (s == Step::kStop) return f.ierr;
    }
    return 0;
  }
  std::string topText() { return textOf(f.stack.ref[f.stack.depth]); }
};

TEST_F(OutputTest, WritePrintsItemsWithoutSeparators) {
  st.params.linlen = 79;
  emitText("Total");
  emitNumber(12.5);
  emitNumber(1);
  // NEWLINE turns the 1 on top into a text of one line feed, so WRITE 3 takes "Total", 12.5 and
  // that text.
  emit({kOpNewline, kOpWrite, 3});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(output(), "Total12.5\n");
  EXPECT_EQ(f.stack.depth, 0);
  EXPECT_EQ(f.textCount, 0);
  EXPECT_EQ(st.params.linlen, 79);
}

TEST_F(OutputTest, NumbersAreWrittenAsSixteenDigits) {
  emitNumber(1e20);
  emitText("|");
  emitNumber(0.1);
  emitText("|");
  emitNumber(-0.0);
  emitText("|");
  emitNumber(-2.0 / 3.0);
  // Seven items: four numbers and the three bars between them.
  emit({kOpWriteFor, 7});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(output(), "1e+20|0.1|0|-0.6666666666666666");
}

TEST_F(OutputTest, LongTextsAndBlanksArePrintedWhole) {
  std::string longText;
  // Every hundredth character is a blank, the last one included (k = 999), so a blank dropped at
  // the end of the text would show.
  for (int k = 0; k < 1000; ++k) longText += k % 100 == 99 ? ' ' : static_cast<char>('a' + k % 26);
  emitText(longText);
  emitText(" x ");
  emit({kOpWrite, 2});
  emitText("y");
  emit({kOpWrite, 1});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(output(), longText + " x y");
}

TEST_F(OutputTest, PendingItemEndsTheWriteAfterTheItemsBefore) {
  emitText("before");
  emitNumber(5);
  emit({kOpName});  // a number has no name: pending error 25
  emitText("after");
  emit({kOpWrite, 3});
  EXPECT_EQ(step(), kErrNameArgument);
  EXPECT_EQ(output(), "before");
  EXPECT_EQ(eerr.i[0], 4);  // selects "@NAME()" in the message
  // The text "after" is never printed, yet it is released with the others.
  EXPECT_EQ(f.textCount, 0);
}

TEST_F(OutputTest, NewlineAndStrlen) {
  struct {
    double n;
    // The count is cut to a whole number and held within 0 to 256: 2.9 gives 2, 300 gives 256.
    std::size_t feeds;
  } cases[] = {{0, 0}, {-3, 0}, {1, 1}, {2.9, 2}, {256.5, 256}, {300, 256}};
  for (const auto& c : cases) {
    num(c.n);
    ASSERT_EQ(xecuteOutput(ws, st, f, kOpNewline), Step::kNext);
    EXPECT_EQ(topType(), kTypeText);
    EXPECT_EQ(top(), static_cast<double>(c.feeds)) << c.n;
    EXPECT_EQ(topText(), std::string(c.feeds, '\n')) << c.n;
    ASSERT_EQ(xecuteOutput(ws, st, f, kOpStrlen), Step::kNext);
    EXPECT_EQ(top(), static_cast<double>(c.feeds));
    // The value is the same before and after STRLEN, because a text entry carries its length as
    // its value; only the type shows that the operator ran.
    EXPECT_EQ(topType(), kTypeNumber);
  }
  // A number's length is that of its printed form: 1/3 prints as "0." and sixteen digits, 18
  // characters, and -0.0 as "0".
  for (auto [v, len] : {std::pair{12.5, 4}, {-0.0, 1}, {1e20, 5}, {1.0 / 3.0, 18}}) {
    num(v);
    ASSERT_EQ(xecuteOutput(ws, st, f, kOpStrlen), Step::kNext);
    EXPECT_EQ(top(), len) << v;
  }
  text("abc");
  // A text as the count stops the run at once, with no pending error.
  EXPECT_EQ(xecuteOutput(ws, st, f, kOpNewline), Step::kStop);
  EXPECT_EQ(f.ierr, kErrNumericArgument);
}

TEST_F(OutputTest, FormatCases) {
  struct Case {
    const char* first;   // a text, or nullptr for the number `value`
    const char* second;  // likewise
    double value;
    const char* result;  // nullptr: pending error 26
  } cases[] = {
      {nullptr, "6.2f", 3.14159, "  3.14"},
      {nullptr, "%6.2f", 3.14159, "  3.14"},
      {"  %6.2f", nullptr, 3.14159, "  3.14"},
      {nullptr, "6.2F", 3.14159, "  3.14"},
      {nullptr, "-8.3e", 1234.5, "1.234e+03"},
      {nullptr, "#.0f", 2, "2."},
      {"abc", "%-5s", 0, "abc  "},
      {"%-5s", "abc", 0, "abc  "},
      {"abc", "5S", 0, "  abc"},
      {nullptr, "%+-6.2f", 1, nullptr},
      {nullptr, "%123f", 1, nullptr},
      {nullptr, "%6.2f ", 1, nullptr},
      {nullptr, "%d", 1, nullptr},
      {nullptr, "%", 1, nullptr},
      {nullptr, "%5", 1, nullptr},
      {nullptr, "%6.", 1, nullptr},
      {nullptr, "%s", 1, nullptr},
      {"abc", "%f", 0, nullptr},
      {"abc", "xyz", 0, nullptr},
      {nullptr, "%n", 1, nullptr},
      {nullptr, "%*d", 1, nullptr},
      {nullptr, "%%", 1, nullptr},
  };
  // Either operand may be the format. Accepted are leading blanks, an optional percent sign, one
  // flag, a width of up to two digits, a precision and a letter that suits the operand. A second
  // flag, a third width digit or a trailing blank is refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first ? c.first : "#") + " / " + (c.second ? c.second : "#"));
    const std::int32_t depth = f.stack.depth;
    c.first ? text(c.first) : num(c.value);
    c.second ? text(c.second) : num(c.value);
    // A refused format also answers kNext: the error waits in the result entry until something
    // uses it.
    ASSERT_EQ(xecuteOutput(ws, st, f, kOpFormat), Step::kNext);
    EXPECT_EQ(f.stack.depth, depth + 1);
    if (c.result) {
      EXPECT_EQ(topPending(), 0);
      EXPECT_EQ(topType(), kTypeText);
      EXPECT_EQ(topText(), c.result);
      EXPECT_EQ(top(), std::strlen(c.result));
    } else {
      ASSERT_NE(topPending(), 0) << topText();
      std::int32_t stop = 0;
      EXPECT_EQ(topRecord(stop), kErrFormat);
    }
  }
}

TEST_F(OutputTest, FormatOfTwoNumbersIsAPendingError) {
  num(1);
  num(2);
  ASSERT_EQ(xecuteOutput(ws, st, f, kOpFormat), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  std::int32_t stop = 0;
  EXPECT_EQ(topRecord(stop), kErrFormat);
}

TEST_F(OutputTest, FormatReleasesItsOperandTexts) {
  num(2.5);
  text("%5.1f");
  ASSERT_EQ(xecuteOutput(ws, st, f, kOpFormat), Step::kNext);
  // One text is left, the result; the format's own text has been released.
  EXPECT_EQ(f.textCount, 1);
  EXPECT_EQ(topText(), "  2.5");
}

TEST_F(OutputTest, WidestFormatsStayWithinTheBuffer) {
  num(-1e300);
  text("%-99.99f");
  ASSERT_EQ(xecuteOutput(ws, st, f, kOpFormat), Step::kNext);
  EXPECT_EQ(topType(), kTypeText);
  // The length is 402: a sign, 301 digits, the point and 99 decimals.
  EXPECT_GT(top(), 300);
  EXPECT_LT(top(), 800);
  text(std::string(2000, 'q'));
  text("%99.99s");
  ASSERT_EQ(xecuteOutput(ws, st, f, kOpFormat), Step::kNext);
  // The precision cuts the 2000 characters to 99, which already fill the width.
  EXPECT_EQ(topText(), std::string(99, 'q'));
}

TEST_F(OutputTest, FormatCheckRewritesCapitals) {
  // An array, not a pointer to a literal, because the check writes the small letter into its
  // argument.
  char a[] = "%6.2F";
  EXPECT_TRUE(formatok_(a, true));
  EXPECT_STREQ(a, "%6.2f");
  char b[] = "% 3S";
  EXPECT_TRUE(formatok_(b, false));
  EXPECT_STREQ(b, "% 3s");
  char c[] = "%.G";
  EXPECT_TRUE(formatok_(c, true));
}

TEST_F(OutputTest, NameOfVariablesBeyondTheModel) {
  variables({6, 6});
  num(0, kTypeVariable, 5);
  ASSERT_EQ(xecuteOutput(ws, st, f, kOpName), Step::kNext);
  EXPECT_EQ(topType(), kTypeText);
  EXPECT_EQ(topText().substr(0, 2), "_C");
  EXPECT_EQ(topText().back(), '3') << topText();  // the third beyond the model's two
}

}  // namespace
}  // namespace zolma::testing_exec
