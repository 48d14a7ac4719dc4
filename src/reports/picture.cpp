// The matrix picture: column names written downwards over the columns, one line
// per row with the row name, the code of each coefficient ('?' for a nonlinear
// one, '-' before a negative one), a grid of ' marks, and the sense and
// right-hand side (or MIN/MAX on the objective) after the last band of columns.
// The matrix blocks hold a maximised objective negated, so its row shows the
// negated coefficients.
#include "reports/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/envstate.h"
#include "services/console.h"
#include "core/messages.h"
#include "solverapi/matrix_view.h"
#include "reports/report_util.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace reportutil;

namespace {

// Bounds of the magnitude bands, matched by index with kCodes: a magnitude that reaches k of them
// gets kCodes[k], so the two lists must change together. The last bound, 1e99, is never compared,
// because piccoef_ stops counting one short of it; everything from 1e6 up is G.
constexpr std::array<double, 14> kLevels = {1e-6, 1e-5, 1e-4, 1e-3, 0.01, 0.1, 1,
                                            10,   100,  1000, 1e4,  1e5,  1e6, 1e99};
constexpr std::string_view kCodes = "ZYXWVUTABCDEFG";
constexpr int kDecompositionType = 8016;

struct Entry {
  std::int32_t column;  // 1-based
  double value;
  bool nonlinear;
};

// The orders of one picture: display position to column / library row and back.
struct Orders {
  // The orders map a 0-based display position to a 0-based column or row, and the positions are
  // their inverses. Mode 0 fills colOrder only.
  std::vector<int> colOrder, rowOrder, colPosition, rowPosition;
};

// status 0, 2 a library call failed (ErrorRecord set), 3 no block partition.
int getperm_(Workspace& ws, EnvState& st, int mode, int requested, int& blockCount, Orders& o,
             std::int32_t n, std::int32_t rows) {
  kxbpost_(st, 0, "Permuting matrix...");
  o.colOrder.assign(static_cast<std::size_t>(n) + 1, 0);
  o.rowOrder.assign(static_cast<std::size_t>(rows) + 1, 0);
  o.colPosition.assign(static_cast<std::size_t>(n) + 1, 0);
  o.rowPosition.assign(static_cast<std::size_t>(rows) + 1, 0);
  void* model = st.solver.handles.model;
  auto failed = [&](int rc, const char* name) {
    st.err.i[0] = rc;
    solveview::setCallName(st, name);
    return 2;
  };
  if (mode == 1) {
    int blocks = 0;
    const int rc = _FKXFINDLTF(model, o.rowOrder.data(), o.colOrder.data(), &blocks, nullptr);
    if (rc != 0) return failed(rc, "KXfindLTF");
    // This call returns only the two orders, so their inverses are built here; the block call
    // further down is given all four arrays.
    for (std::int32_t k = 0; k < n; ++k) o.colPosition[static_cast<std::size_t>(o.colOrder[static_cast<std::size_t>(k)])] = k;
    for (std::int32_t k = 0; k < rows; ++k) o.rowPosition[static_cast<std::size_t>(o.rowOrder[static_cast<std::size_t>(k)])] = k;
    blockCount = blocks;
    return 0;
  }
  // Modes 2 and 3 become decomposition types 1 and 2; other values pass unchanged. The type must
  // be set on both the environment and the model before the block structure is asked for.
  const int type = mode == 2 || mode == 3 ? mode - 1 : mode;
  if (int rc = _FKXSETENVINTPARAMETER(st.solver.handles.env, kDecompositionType, type); rc != 0) {
    return failed(rc, "KXsetEnvIntParameter");
  }
  if (int rc = _FKXSETMODELINTPARAMETER(model, kDecompositionType, type); rc != 0) {
    return failed(rc, "KXsetModelIntParameter");
  }
  int blocks = requested;
  if (_FKXDISPLAYBLOCKSTRUCTUREGP(model, &blocks, o.colOrder.data(), o.rowOrder.data(), o.colPosition.data(),
                                  o.rowPosition.data()) != 0) {
    return 3;
  }
  blockCount = blocks;
  return 0;
}

// What the drawing steps share. rowNames runs parallel to drawn, while entries is indexed by
// matrix row and position by matrix column, both from 1, so their element 0 is unused. mv is a
// reference and must outlive the picture.
struct Picture {
  Workspace& ws;
  EnvState& st;
  const MatrixView& mv;
  std::vector<std::string> columnNames = {};     // by column, 1-based
  std::vector<std::int32_t> drawn = {};          // matrix rows in display order
  std::vector<std::string> rowNames = {};        // by display row
  std::vector<std::vector<Entry>> entries = {};  // by matrix row, in column order
  std::vector<int> position = {};                // display position of each column (0-based), by column
  int w = 0;
};

// Needs p.drawn filled first, since row names are collected only for the rows drawn. A matrix row
// without a model row is named by its number.
void buildNames(Picture& p) {
  const MatrixView& mv = p.mv;
  p.columnNames.assign(static_cast<std::size_t>(mv.n) + 1, "");
  for (std::int32_t c = 1; c <= mv.n; ++c) {
    p.columnNames[static_cast<std::size_t>(c)] = fullName(p.ws, p.st, true, mv.modelVariable(c));
  }
  const std::vector<std::int32_t> model = mv.modelRows();
  std::size_t longest = 0;
  for (std::int32_t r : p.drawn) {
    const std::int32_t row = model[static_cast<std::size_t>(r)];
    p.rowNames.push_back(row > 0 ? fullName(p.ws, p.st, false, row) : std::to_string(r));
    longest = std::max(longest, p.rowNames.back().size());
  }
  // The name column takes at most half the line, so that long row names still leave room for
  // coefficients.
  p.w = std::min(static_cast<int>(longest), p.st.params.linlen / 2);
}

// getrowlists_: every row's entries, in column order.
void buildRowLists(Picture& p) {
  const MatrixView& mv = p.mv;
  p.entries.assign(static_cast<std::size_t>(mv.m) + 1, {});
  for (std::int32_t c = 1; c <= mv.n; ++c) {
    for (std::int32_t k = mv.start(c); k < mv.start(c + 1); ++k) {
      // A negative row code marks a nonlinear coefficient, and its absolute value is the matrix
      // row. Walking the columns in ascending order leaves each row's list sorted by column.
      const std::int32_t code = mv.row(k);
      const std::int32_t r = std::abs(code);
      if (r >= 1 && r <= mv.m) p.entries[static_cast<std::size_t>(r)].push_back({c, mv.value(k), code < 0});
    }
  }
}

// Puts the code at `at` and a minus in the character before it, replacing what stood there, such
// as a grid mark.
void codeWithSign(std::string& line, std::size_t at, double v) {
  char code = ' ';
  piccoef_(code, std::fabs(v));
  line[at] = code;
  if (v < 0 && at > 0) line[at - 1] = '-';
}

std::string rhsText(const Picture& p, std::int32_t r) {
  const MatrixView& mv = p.mv;
  if (r == 1) return mv.sense(1) > 0 ? "MIN" : "MAX";
  const std::int32_t s = mv.sense(r);
  // Three characters: the relation, a place for the minus, and the code. A right-hand side of -5
  // on a row of sense 1 gives "<-5".
  std::string t(3, ' ');
  t[0] = s == 0 ? '=' : s == 1 ? '<' : s == -1 ? '>' : ' ';
  const double v = mv.rhs(r);
  // Zero is written here because piccoef_ would give it Z, the code for magnitudes below 1e-6.
  if (v == 0.0) {
    t[2] = '0';
  } else {
    codeWithSign(t, 2, v);
  }
  return t;
}

void drawBand(Picture& p, const PictureBlock& b, const std::vector<int>& colOrder) {
  EnvState& st = p.st;
  const StreamUnit out = st.con.currentOutput;
  const int w = p.w;
  blankl_(st, out, 1);
  std::size_t tallest = 0;
  for (std::int32_t k = 0; k < b.count; ++k) {
    tallest = std::max(tallest, p.columnNames[static_cast<std::size_t>(colOrder[static_cast<std::size_t>(b.first + k)])].size());
  }
  for (std::size_t line = 0; line < tallest; ++line) {
    std::string text = blanks(w + 3);
    for (std::int32_t k = 0; k < b.count; ++k) {
      const std::string& name = p.columnNames[static_cast<std::size_t>(colOrder[static_cast<std::size_t>(b.first + k)])];
      // Names are aligned at the bottom: with a tallest name of 4 characters, a name of 2 starts
      // on the third line.
      const std::size_t skip = tallest - name.size();
      text += line < skip ? ' ' : name[line - skip];
      text += ' ';
    }
    lprint_(st, out, " " + text);
  }
  blankl_(st, out, 1);
  for (std::size_t i = 0; i < p.drawn.size(); ++i) {
    const std::int32_t r = p.drawn[i];
    const std::string& name = p.rowNames[i];
    std::string text = " " + blanks(w - static_cast<int>(name.size())) + name + ":";
    // Each column takes two characters, a place for the sign and then the code, so column `at` of
    // the band has its code at 2 * at + 1. The one extra character at the end separates the
    // right-hand side.
    std::string body(static_cast<std::size_t>(2 * b.count) + 1, ' ');
    // Every third drawn row has marks at 1, 4, 7 and so on; the others have them at 1, 7, 13.
    const int step = (i + 1) % 3 == 0 ? 3 : 6;
    for (std::size_t at = 1; at < body.size(); at += static_cast<std::size_t>(step)) body[at] = '\'';
    for (const Entry& e : p.entries[static_cast<std::size_t>(r)]) {
      // The row's list covers the whole matrix, so entries whose display position falls in another
      // band are skipped here.
      const int at = p.position[static_cast<std::size_t>(e.column)] - b.first;
      if (at < 0 || at >= b.count) continue;
      const std::size_t place = static_cast<std::size_t>(2 * at + 1);
      if (e.nonlinear) {
        body[place] = '?';
      } else {
        codeWithSign(body, place, e.value);
      }
    }
    // The last character may hold a grid mark, for example at 4 in a band of 2 columns, and is
    // cleared before the right-hand side is appended.
    if (b.rightHandSide) body.back() = ' ', body += rhsText(p, r);
    lprint_(st, out, " " + text + body);
  }
}

// The rows drawn: the objective first, then the constraints in display order,
// without the dummy constraint of an empty model and the @POSD rows.
std::vector<std::int32_t> drawnRows(const EnvState& st, const MatrixView& mv, const Orders* o) {
  std::vector<std::int32_t> rows;
  if (solveview::objectiveRow(st) > 0) rows.push_back(1);
  const std::int32_t library = mv.m - 1;
  // The rows left out lie at the two ends of the library's own numbering: the dummy row at the
  // start, the @POSD rows at the end. The test below is therefore made on the library row i, not
  // on the display position k.
  const std::int32_t first = solveview::dummyRowFlag(st), last = library - solveview::figures(st).posdRowCount;
  for (std::int32_t k = 0; k < library; ++k) {
    const std::int32_t i = o ? o->rowOrder[static_cast<std::size_t>(k)] : k;
    // Library rows count from 0 without the objective; matrix rows count from 1 with the objective
    // as row 1. Library row 0 is thus matrix row 2.
    if (i >= first && i < last) rows.push_back(i + 2);
  }
  return rows;
}

}  // namespace

// Works on the magnitude, so callers write the sign themselves. Whole numbers 1 to 9 are their own
// digit; otherwise the bounds reached are counted: 0.5 reaches six and gives T, 2.5 reaches seven
// and gives A, 12 reaches eight and gives B.
void piccoef_(char& code, double value) {
  const double v = std::fabs(value);
  if (v >= 1.0 && v <= 9.0 && v == std::floor(v)) {
    code = static_cast<char>('0' + static_cast<int>(v));
    return;
  }
  std::size_t band = 0;
  while (band < kLevels.size() - 1 && v >= kLevels[band]) ++band;
  code = kCodes[std::min(band, kCodes.size() - 1)];
}

std::vector<PictureBlock> pictureBlocks(std::int32_t n, std::int32_t perBlock) {
  // With a width below 1 the loop would add empty bands without ever advancing.
  perBlock = std::max(perBlock, 1);
  std::vector<PictureBlock> bands;
  std::int32_t first = 0;
  for (;;) {
    const std::int32_t count = std::min(perBlock, n - first);
    if (first + count < n) {
      bands.push_back({first, count, false});
      first += count;
      continue;
    }
    // With 4 places to a band, 10 columns give bands of 4, 4 and 2, the last with room for the
    // right-hand side. 8 columns would fill the second band, so it is split into 2 columns and
    // then 2 with the right-hand side.
    if (count + 2 <= perBlock) {
      bands.push_back({first, count, true});
    } else if (count > 2) {
      bands.push_back({first, count - 2, false});
      bands.push_back({first + count - 2, 2, true});
    } else {
      if (count > 0) bands.push_back({first, count, false});
      bands.push_back({n, 0, true});
    }
    return bands;
  }
}

void dopic_(Workspace& ws, EnvState& st, int mode, int number) {
  const MatrixView mv(ws, st);
  const StreamUnit out = st.con.currentOutput;
  if (!mv.present() || mv.n < 1) {
    blankl_(st, out, 1);
    return;
  }
  Orders orders;
  if (mode >= 1) {
    int blocks = 0;
    const int status = getperm_(ws, st, mode, number, blocks, orders, mv.n, mv.m - 1);
    if (status == 2) {
      errmsh_(&ws, st, 191);
      return;
    }
    if (status == 3) {
      errmsh_(&ws, st, 359);
      return;
    }
  } else {
    for (std::int32_t k = 0; k < mv.n; ++k) orders.colOrder.push_back(k);
  }
  Picture p{ws, st, mv};
  // The order matters: buildNames reads the drawn rows, and the width it sets decides how many
  // columns fit in a band.
  p.drawn = drawnRows(st, mv, mode >= 1 ? &orders : nullptr);
  buildNames(p);
  buildRowLists(p);
  // Display orders count columns from 0; the matrix counts them from 1.
  std::vector<int> colOrder(static_cast<std::size_t>(mv.n));
  // Positions are rebuilt from colOrder in every mode, because mode 0 has no colPosition and
  // drawBand looks columns up from 1.
  p.position.assign(static_cast<std::size_t>(mv.n) + 1, 0);
  for (std::int32_t k = 0; k < mv.n; ++k) {
    colOrder[static_cast<std::size_t>(k)] = orders.colOrder[static_cast<std::size_t>(k)] + 1;
    p.position[static_cast<std::size_t>(colOrder[static_cast<std::size_t>(k)])] = k;
  }
  // Two characters a column after the name and three more: a line of 80 with names of 8 gives 69 /
  // 2 = 34 columns.
  const std::int32_t perBlock = (st.params.linlen - p.w - 3) / 2;
  for (const PictureBlock& b : pictureBlocks(mv.n, perBlock)) drawBand(p, b, colOrder);
  blankl_(st, out, 1);
}

}  // namespace zolma
