// The message catalogue, messages 0 to 119:
// the model text store, TAKE and DIVERT, the command line, compile
// errors, SETS and DATA imports, generation, solve outcomes, hiding and
// the command loop.
// Notation: see message_catalogue.h.
#include "core/message_catalogue.h"

namespace zolma {

// Holds the wording of messages 0 to 119 as data, with conditions and placeholders kept inside the
// text, so position k must hold message k. Adjacent literals join with nothing between them, so
// each line but the last needs its own '\n'; message 66 ends in one on purpose, giving a closing
// blank line. There, NUNIQ = 2 picks the second heading and two pairs, while NUNIQ = 5 picks the
// "first three" heading and three pairs. Fixed-width fields pad on the left, so "exceed:{W:I4}"
// needs no space: 200 prints as " 200". Numbers without wording of their own keep an "@unexpected"
// entry, which holds later positions in place.
extern constexpr std::array<MessageEntry, 120> kMessages0 = {{
    {0,
     "+ The model generator ran out of memory.\n"
     "+ Raise the Workspace limit MXMEMB (SET MXMEMB, FREEZE) for the next session."},
    {1, "+ Too many lines of text in model."},
    {2, "+ Too many characters in model text."},
    {3,
     "+ Overlength line, characters may have been lost off end.\n"
     "+ Use carriage returns to break up over several input lines\n"
     "  so that line length does not exceed:{W:I4}\n"
     "\n"
     "+{T1:40}"},
    {4, "  Valid lines are 1 to{NLINES:I6}. Type 'ALL' to reference all lines."},
    {5, "+ There is no current model."},
    {6, "+ Too many nested TAKE commands."},
    {7,
     " Unable to open file:\n"
     "+   {T2}"},
    {8, "+ Too many consecutive command errors.  Revert to terminal input."},
    {9, "@unexpected"},
    {10, "@unexpected"},
    {11,
     "+ Invalid input.  A syntax error has occurred.\n"
     "\n"
     "@window"},
    {12,
     "+ Missing right parenthesis.\n"
     "@caret"},
    {13,
     "+ A specified spreadsheet range was not found.\n"
     "+    {T1}"},
    {14,
     "+ Not enough temporary operator stack space.\n"
     "@caret"},
    {15,
     "+ No relational operator found.\n"
     "@caret"},
    {16,
     "+ All model objects must have the same parent set for this\n"
     "+ operation.\n"
     "@caret"},
    {17,
     "+ Not enough index stack space.\n"
     "@caret"},
    {18,
     "+ Out of set stack space.\n"
     "@caret"},
    {19,
     "+ Invalid use of @INDEX() function.\n"
     "@caret"},
    {20,
     "+ Improper use of set name.\n"
     "@caret"},
    {21,
     "+ Improper use of attribute name.\n"
     "@caret"},
    {22,
     "+ Too many inequality or equality relations.\n"
     "@caret"},
    {23,
     "+ Improper number of arguments.\n"
     "@caret"},
    {24,
     "+ Invalid set name.\n"
     "@caret"},
    {25, "@unexpected"},
    {26,
     "+ Improper number of index variables.\n"
     "@caret"},
    {27,
     "+ The following spreadsheet range is discontinuous:\n"
     "+    {T1}\n"
     "@caret"},
    {28,
     "  Invalid use of a row name.\n"
     "@caret"},
    {29,
     "+ Invalid number of initialization values in a DATA/INIT/CALC\n"
     "+ statement.  The required number of values is:{I2:I12}.\n"
     "@caret"},
    {30,
     "+ A general failure occurred while attempting a link to Excel.\n"
     "@caret"},
    {31,
     "  Invalid argument list for an @TEXT() function call.\n"
     "@caret"},
    {32,
     "  Attempt to import a blank set member name.\n"
     "@caret"},
    {33,
     "  Invalid argument list for an @OLE() function call.\n"
     "@caret"},
    {34,
     "+ Range lengths must be identical when importing\n"
     "+ derived sets.\n"
     "@caret"},
    {35,
     "  Unrecognized name in an output function.\n"
     "@caret"},
    {36,
     "  Attempt to import invalid primitive set element name: {T1:132}\n"
     "@caret"},
    {37,
     "  Name already in use: {T1:64}\n"
     "+  Choose a different name.\n"
     "@caret"},
    {38,
     "+ The ODBC server returned the following error message:\n"
     "\n"
     "+ {T1}\n"
     "@source"},
    {39,
     "  The following set element was not derived from its\n"
     "  parent primitive set: {T1:132}\n"
     "@caret"},
    {40,
     "  Invalid number of derived set index elements.\n"
     "@caret"},
    {41,
     "  Out of attribute index space.\n"
     "@caret"},
    {42,
     "+ Explicit variable in set condition for set:\n"
     "+   {SET I2}\n"
     "@source"},
    {43,
     "+ Executor error in set condition for set:\n"
     "+    {SET I2}\n"
     "@source"},
    {44,
     "  Unterminated condition.\n"
     "@caret"},
    {45,
     "  Invalid argument list for an @ODBC function call.\n"
     "@caret"},
    {46,
     "+ Inadmissable file name:\n"
     "    {T2}"},
    {47,
     "+ Too many files open:\n"
     "    {T2}"},
    {48,
     "+ Unable to open file:\n"
     "    {T2}"},
    {49,
     "+ Error reading file:\n"
     "    {T2}"},
    {50,
     "  Improper use of @FOR() function.\n"
     "@caret"},
    {51,
     "  Ran out of generator memory compiling model.\n"
     "  Raise the Workspace limit MXMEMB (SET MXMEMB, FREEZE) for the next session.\n"
     "@caret"},
    {52,
     "  Improper use of @IN() function.\n"
     "@caret"},
    {53,
     "  Unable to locate range name: {T1:132}\n"
     "@source"},
    {54,
     "  Error reading from: {T2:132}\n"
     "@caret"},
    {55,
     "  Unable to open @TEXT data file:\n"
     "\n"
     "    {T2:196}"},
    {56,
     "  Error reading from @TEXT data file:\n"
     "\n"
     "    {T2:196}"},
    {57,
     "  Invalid input encountered in @TEXT data file:\n"
     "\n"
     "    {T2:196}\n"
     "\n"
     "  on line:\n"
     "\n"
     "    {DATALINE}"},
    {58,
     "  Not enough values found in @TEXT data file:\n"
     "\n"
     "    {T2:196}\n"
     "\n"
     "{I2:I10} values needed\n"
     "{I3:I10} values found\n"
     "@caret"},
    {59,
     "  Too many values encountered in @TEXT data file:\n"
     "\n"
     "    {T2:196}\n"
     "\n"
     "+ Number of values needed: {I2:I12}\n"
     "@caret"},
    {60,
     "  File name required in an @TEXT() input operation.\n"
     "@caret"},
    {61, "  Command disregarded."},
    {62, "  Ran out of workspace in model generation. ({I1:I1})"},
    {63,
     "  Model is ill defined.\n"
     "\n"
     "+ Check for undefined indices and/or conditions in expression: \n"
     "[I2>0]    {ROWNAME I2}\n"
     "[I2<=0]    {I1:abs}\n"
     "@source"},
    {64,
     "  Too many nested @FOR operators.\n"
     "@source"},
    {65,
     "  Improper use of @WARN() function.\n"
     "@source"},
    {66,
     "+  Warning: Total fixed rows with non-unique roots: {NUNIQ:I12}\n"
     "[NUNIQ>3]+  The first three non-unique root row and variable pairs are:\n"
     "[NUNIQ=2|NUNIQ=3]+  The non-unique root row and variable pairs are:\n"
     "[NUNIQ<=1]+  The non-unique root row and variable pair is:\n"
     "[NUNIQ>=1]+    {ROW R1}, {VAR V1}\n"
     "[NUNIQ>=2]+    {ROW R2}, {VAR V2}\n"
     "[NUNIQ>=3]+    {ROW R3}, {VAR V3}\n"
     "+  The solution is not unique and may not be optimal.\n"
     ""},
    {67,
     "  Unsupported string arithmetic operation.\n"
     "@source"},
    {68,
     "  Multiple objective functions in model.\n"
     "@source"},
    {69,
     "  Undefined arithmetic operation.\n"
     "[I1row]+ The error occurred in row: {ROW I1}\n"
     "@source"},
    {70,
     "  Subscript out of range on attribute:\n"
     "   {ATTR I1,I2}\n"
     "@source"},
    {71,
     "  Improper use of a variable domain function\n"
     "  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).\n"
     "@source"},
    {72,
     "+ Unable to solve for fixed variable:\n"
     "    {VAR I2:196}\n"
     "  in constraint:\n"
     "    {ROW I1:196}\n"
     "+ Loosening the variable's bounds may help.\n"
     "@source"},
    {73, "  A user interrupt occurred."},
    {74,
     "  Magnitude of bound exceeds: {BIGBOUND:E12.4}\n"
     "  on variable: {VAR I1:180}\n"
     "@source"},
    {75,
     "  Conflicting bounds on variable: {VAR I1:100}\n"
     "@source"},
    {76, "  Error generating model."},
    {77,
     "  Arithmetic error generating model.\n"
     "@source"},
    {78,
     "  Set sections not allowed in submodels.\n"
     "@caret"},
    {79, "@unexpected"},
    {80, " Not enough workspace generating model."},
    {81, "  No feasible solution found."},
    {82, "  Unbounded solution."},
    {83,
     "+ Attempt to use a function that is not valid in a model section.\n"
     "\n"
     "@window"},
    {84,
     "+ @ODBC and @POINTER may not be used with @WRITE/@WRITEFOR\n"
     "+ in CALC sections.\n"
     "@caret"},
    {85,
     "  Stack overflow. Expression too complex.\n"
     "@source"},
    {86,
     "  Arithmetic error in constraint:\n"
     "    {ROW I1:100}\n"
     "@source"},
    {87,
     "  Improper use of @IN/@INDEX function.\n"
     "@source"},
    {88, "  Solution is currently undefined."},
    {89, "  Runtime error in solver routines.  Contact QORDA Systems."},
    {90, "  The solver time limit was exceeded."},
    {91, "  Invalid runtime parameter value."},
    {92,
     "  Warning: The current solution may be nonoptimal/infeasible\n"
     "  for the current model."},
    {93, "  Invalid switch in command line."},
    {94, "@unexpected"},
    {95, "@unexpected"},
    {96, "@unexpected"},
    {97, "@unexpected"},
    {98, "@unexpected"},
    {99, "@unexpected"},
    {100,
     "+ A submodel reference was expected.\n"
     "@source"},
    {101, "+ Passwords don't match -- model not extended."},
    {102, "  Unrecognized model object name: {WORD}"},
    {103,
     "+ Text literals not allowed in vector-based, non-text\n"
     "+ output operations.  Use @WRITE() instead.\n"
     "@caret"},
    {104,
     "  Model not solved yet, or the model has been solved\n"
     "  and doesn't contain any variables and constraints."},
    {105,
     "+ The following table is too small to receive\n"
     "+ all requested output: {T1}\n"
     "\n"
     "+    Rows in table: {I1:I12}\n"
     "+    Rows required: {I2:I12}\n"
     "@source"},
    {106, "  Minimum and maximum values for width are:{I1:I5}{I2:I5}"},
    {107, "  Invalid @POINTER() index value:{I1:I5}"},
    {108, "@unexpected"},
    {109, "  The solver iteration limit was exceeded."},
    {110, "  Passwords are limited to{I1:I4} characters."},
    {111, "  Command not available when model is hidden."},
    {112, "  Incorrect password ... model remains hidden."},
    {113,
     "  LOOK/SAVE failed ... the following line is too long:{I1:I8}\n"
     "  Increase the terminal width."},
    {114, "  Password verification failed ... model will not be hidden."},
    {115,
     "  Model must be at least 64 characters long for encryption.\n"
     "+ Model will not be saved."},
    {116, "  The maximum number of characters in a file name is:{I1:I4}"},
    {117,
     "  Invalid command: {T2:64}\n"
     "  Type 'COM' to see valid commands."},
    {118,
     "  Ambiguous command: {T2:64}\n"
     "  Type 'COM' to see valid commands."},
    {119, "  Too many consecutive errors in batch mode.  ZOLMA will stop."},
}};

// Checked while compiling, which is possible because the table is constexpr and not just const.
// Entry k must carry number 0 + k and a text that is not empty. Removing entry 9, for instance,
// moves message 10 to position 9, and 10 != 9 stops the build. The declared size of 120 does not
// catch a short list by itself: the missing tail entries are value-initialized to number 0 with
// empty text, so position 119 would hold 0 and fail here. An entry too many is already rejected by
// the array's initializer. Neither check looks at the conditions or placeholders within a text.
static_assert(catalogueNumbered(kMessages0, 0));

}  // namespace zolma
