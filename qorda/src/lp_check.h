// The LP file read in full by its grammar before CoinLpIO sees it (lp_check.cpp).
#pragma once

#include <string>

#include "file_checks.h"
#include "store.h"

namespace qorda {

// `text` is the file with its quadratic part blanked out (lp_quadratic.h). A sound file
// gives QORDA_OK and, in `out.text`, the same model in the plain form that CoinLpIO
// reads as it is meant: one item a line, the three relations it knows, every row and
// column under a short alias whose own name `out.original` keeps. A file that breaks
// the grammar, or that CoinLpIO would misread, gives QORDA_ERR_FILE_FORMAT with the
// line (0 at the end of the file) and a note in the model's file error.
int checkLpText(Model& m, const std::string& text, LpSource& out);

}  // namespace qorda
