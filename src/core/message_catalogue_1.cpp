// The message catalogue, messages 120 to 239:
// configuration, parameters, output operations, set and
// data statements, the solver library and its failures, reports and CALC
// expressions.
// Notation: see message_catalogue.h.
#include "core/message_catalogue.h"

namespace zolma {

// Holds the wording of messages 120 to 239, so message n sits at position n - 120, and 129 is at
// position 9. Several entries choose lines by condition, and their cases must stay complementary.
// In 167, I1 = 3 with I2 = 2 prints the two lines with counts, while a zero or negative value in
// either prints the plain line instead. Brackets in a row must all hold: 129 prints its "to +inf."
// integer line when both Pint and Pnomax do. A condition with nothing after it, such as the bare
// "[T1]" in 182, yields a blank line just when the invalid line's text follows.
extern constexpr std::array<MessageEntry, 120> kMessages1 = {{
    {120, "  Unable to write CNF file to startup and working directories."},
    {121, "  Range analysis not allowed on integer programming models."},
    {122, "  Range reports not possible when range analysis is disabled."},
    {123, "  Models must be either infeasible or unbounded to be debugged."},
    {124,
     "+ Attempt to initialize an attribute of a null set.\n"
     "@caret"},
    {125, "@unexpected"},
    {126,
     "  The following variable name was not recognized: \n"
     "    {T1:132}"},
    {127,
     "  The following variable is of a different dimension:\n"
     "    {T1:132}"},
    {128, "  The parameter index must be between 1 and{I2:I4}."},
    {129,
     "+ The parameter value is not valid.\n"
     "[Pint]+ An integer value was expected in the range of:\n"
     "[Pint][Pmax]+{PMIN:I12} to {PMAX:I12}\n"
     "[Pint][Pnomax]+{PMIN:I12} to +inf.\n"
     "[Preal]+ A decimal value was expected in the range of:\n"
     "[Preal][Pmax]+   {PMIN:G24} to {PMAX:G24}\n"
     "[Preal][Pnomax]+   {PMIN:G24} to +inf."},
    {130, "  The following parameter name was not recognized: {T1:6}"},
    {131, "  Unable to write parameters to configuration file."},
    {132, "+  One or more errors occurred while reading configuration file."},
    {133, "+ Unable to initialize workbook for OLE transfers."},
    {134, "+ Unable to complete all output operations."},
    {135,
     "+ The following fixed variable violates its\n"
     "  semicontinuous bounds: {VAR I1:180}\n"
     "+ Variable value: {D1:G24}\n"
     "+ Lower bound:    {D2:G24}\n"
     "+ Upper bound:    {D3:G24}"},
    {136, "  Error ({I1:I1}) performing @TEXT() output operation."},
    {137, " Encrypted model is not in the proper format."},
    {138, "  Too many nested divert files."},
    {139,
     "  Divert command failed.  Unable to open file:\n"
     "+   {T2}"},
    {140,
     "  A dual value was requested but dual computations\n"
     "  are disabled.\n"
     "@source"},
    {141,
     "  Range values were requested on a row that was\n"
     "  substituted from the model.\n"
     "@source"},
    {142, "@unexpected"},
    {143,
     "  Output operation failed. Model objects not of same length:\n"
     "\n"
     "+    {T1:nul195}"},
    {144,
     "  Invalid argument list for @POINTER function.\n"
     "@caret"},
    {145, "  Error ({I1:I1}) performing @POINTER() output operation."},
    {146,
     "  The following names appeared in the model and the data:\n"
     "[I1!=0]+   {MEMBER I1}\n"
     "[I2!=0]+   {MEMBER I2}\n"
     "[I3!=0]+   {MEMBER I3}"},
    {147, "  Unable to evaluate all @WARN() functions."},
    {148,
     "  @OLE() function not supported on this platform.\n"
     "@caret"},
    {149,
     "  Target range names and ODBC column names can't\n"
     "+ take default values for index variable output.\n"
     "@source"},
    {150,
     "  ODBC interface not supported on this platform.\n"
     "@caret"},
    {151,
     "  @POINTER() not supported on this platform.\n"
     "@caret"},
    {152, "  Command not supported on this platform."},
    {153,
     "  Set definitions not allowed in INIT sections.\n"
     "@caret"},
    {154,
     "  Attempt to redefine a previously defined set.\n"
     "@caret"},
    {155,
     "  Set member names may not be omitted in Data statements.\n"
     "@caret"},
    {156,
     "  Incorrect number of arguments in a DATA/INIT/CALC statement.\n"
     "+     Argument count must be a multiple of: {I2:I12}\n"
     "+                Number of arguments found: {I3:I12}\n"
     "+                               Parent set: {SET I4}\n"
     "@caret"},
    {157,
     "  Attempt to use @INDEX() on an undefined set.\n"
     "@caret"},
    {158,
     "  A set member name was expected.\n"
     "@caret"},
    {159,
     "  A derived set member is not contained in its parent set.\n"
     "@caret"},
    {160,
     "  Only one set may be defined in each DATA statement.\n"
     "@caret"},
    {161,
     " Index variables may not share names with other variables.\n"
     "@caret"},
    {162,
     "+ Attempt to initialize mixed data types (text and numeric)\n"
     "+ from a single workbook range: {T1}"},
    {163,
     "  Invalid number of data values for object:\n"
     "+   {T1:64}\n"
     "+ Number of values found:   {I2:I12}\n"
     "+ Number of values expected:{I3:I12}\n"
     "@caret"},
    {164,
     "+ Invalid ZOLMA name:\n"
     "+   {T1}\n"
     "@caret"},
    {165,
     "+ Set exports not supported with this function.\n"
     "@caret"},
    {166,
     "+ Attempt to output objects of varying length to a\n"
     "+ tabular device:\n"
     "+   {T1}\n"
     "@source"},
    {167,
     "[I1>0][I2>0]+ Incorrect number of ranges specified: {I1:I12}\n"
     "[I1>0][I2>0]+ Number of ranges required:            {I2:I12}\n"
     "[I1<=0|I2<=0]+ Incorrect number of ranges specified."},
    {168,
     "+ Output modifiers not allowed on text data.\n"
     "@caret"},
    {169,
     "+ Runtime input of set members is not allowed.\n"
     "@caret"},
    {170, "@unexpected"},
    {171, "@unexpected"},
    {172, "+ Internal solver error.  Contact QORDA Systems."},
    {173,
     "+ A numeric error occurred in the solver. Check for potentially\n"
     "+ undefined arithmetic operations in the model's constraints."},
    {174, "+ Out of memory in preprocessor."},
    {175, "+ Not enough virtual system memory."},
    {176, "+ Out of memory during solver postprocessing."},
    {177,
     "+ Out of memory allocating set:\n"
     "+   {SET I2}"},
    {178,
     "+ Out of stack space allocating set:\n"
     "+   {SET I2}\n"
     "@source"},
    {179,
     "+ The model translator had to patch names to make them compatible:\n"
     "+    var names patched: {I1:I12}\n"
     "+    row names patched: {I2:I12}\n"
     "[I3>0]+ Name collisions may have occurred."},
    {180, "+ Unable to create model data structure."},
    {181, "+ Error extracting data from model structure."},
    {182,
     "[I1>0]+ Error in MPS, MPI or LP file on line number: {I1:I12}\n"
     "[I1<=0]+ Error in MPS, MPI or LP file.\n"
     "[T1]\n"
     "[T1]+ Text of invalid line:\n"
     "[T1]+{T1}"},
    {183,
     "+ Invalid use of SP table declaration function @SPDISTTABLE.\n"
     "+ Correct usage is:\n"
     "\n"
     "+    @SPDISTTABLE( OUTCOMES, RANDOMS [,PROB]);\n"
     "@source"},
    {184,
     "+ Range values can't be reported when range\n"
     "+ analysis is disabled.\n"
     "@source"},
    {185, "@unexpected"},
    {186,
     "+ Sets may not be intialized with @QRAND.\n"
     "@caret"},
    {187,
     "+ Only one LHS attribute may be intitialized in\n"
     "+ an @QRAND statement.\n"
     "@caret"},
    {188,
     "+ Attributes initialized with @QRAND must belong to dense sets.\n"
     "@caret"},
    {189,
     "+ Invalid seed.\n"
     "@caret"},
    {190,
     "+ Invalid implicit set definition.\n"
     "@caret"},
    {191,
     "+ The QORDA API returned the following error code:{I1:I12}\n"
     "  QORDA API routine: {T2:64}\n"
     "@library"},
    {192,
     "+ @WKX() no longer supported. Use @OLE() instead.\n"
     "@caret"},
    {193, "+ A solution is not available for this model."},
    {194, "+ Unable to create environment data structure."},
    {195,
     "+ An error occurred while attempting to write to a file.\n"
     "[T1]+    {T1}"},
    {196,
     "+ A dual solution does not exist for this model.  Only the\n"
     "+ primal will be displayed."},
    {197,
     "+ The model contains one or more vacuous @MAX or @MIN functions.\n"
     "@source"},
    {198,
     "+ Quadratic model is not convex.  Please verify model is\n"
     "+ correct or disable Quadratic Recognition with:\n"
     "\n"
     "+    ZOLMA | Options | Nonlinear Solver | Quadratic Recognition."},
    {199, "@unexpected"},
    {200,
     "+ Unable to compute dual solution.  Try turning off dual\n"
     "+ computations and re-solving. API code:{I1:I12}"},
    {201,
     "+ The model is locally infeasible.  However, feasible solutions\n"
     "+ may or may not exist in other regions.  Consider invoking the\n"
     "+ global solver or the multistart feature."},
    {202, "@unexpected"},
    {203, "@unexpected"},
    {204, "@unexpected"},
    {205,
     "+ The model is poorly scaled and may yield erratic results. The\n"
     "+ units of the rows and variables should be rescaled so the\n"
     "+ model's coefficients cover a much smaller range.\n"
     "\n"
     "+  Largest coef: {D1%.16g}\n"
     "[I2>0]+   On variable: {VAR I2}\n"
     "[I2<=0]+   On variable: <right-hand side>\n"
     "+        In row: {ROW I1}\n"
     "+ Smallest coef: {D2%.16g}\n"
     "[I4>0]+   On variable: {VAR I4}\n"
     "[I4<=0]+   On variable: <right-hand side>\n"
     "+        In row: {ROW I3}"},
    {206,
     "+ A model may not be solved with linearization and the\n"
     "+ global solver simultaneously enabled.  Linearization\n"
     "+ will be temporarily disabled."},
    {207,
     "+ Missing left parenthesis.\n"
     "@caret"},
    {208,
     "+ @WRITEFOR() may only appear in DATA and CALC sections.\n"
     "@caret"},
    {209,
     "+ Relational operators not allowed in @WRITEFOR() statements.\n"
     "@caret"},
    {210,
     "+ Invalid usage of @WRITEFOR() function.\n"
     "@caret"},
    {211,
     "+ Arithmetic error in output operation.\n"
     "+ Instruction pointer:{I3:I12}\n"
     "@source"},
    {212,
     "+ Subscript out of range on set name:\n"
     "+   {SET I1}\n"
     "@source"},
    {213,
     "+ Text operand not permitted here.\n"
     "@caret"},
    {214,
     "+ Duplicate initialization of a variable.\n"
     "@caret"},
    {215,
     "+ Output modifiers not allowed here (e.g., @DUAL).\n"
     "@caret"},
    {216,
     "+ Prefix function expected a text argument.\n"
     "@source"},
    {217,
     "+ Prefix function expected a numeric argument.\n"
     "@source"},
    {218, "+ Prefix function expected a row or variable index argument."},
    {219,
     "+ Unable to find a specified instance of row name:\n"
     "+   {ROWNAME I1}\n"
     "@source"},
    {220,
     "+ Unsupported operation on text operand.\n"
     "@source"},
    {221,
     "+ Text handle limit exceeded -- expression is too complex.\n"
     "@source"},
    {222,
     "+ A variable or row reference argument was expected\n"
     "[I1>0]+ for the following function:\n"
     "[I1=1]+    @DUAL()\n"
     "[I1=2]+    @RANGEU()\n"
     "[I1=3]+    @RANGED()\n"
     "[I1=4]+    @NAME()\n"
     "[I1=5]+    @SPMEAN()\n"
     "[I1=6]+    @SPSTDDEV()\n"
     "[I1=7]+    @SPMIN()\n"
     "[I1=8]+    @SPMAX()\n"
     "@source"},
    {223, "+ A dynamic range exceeded boundary limits writing to range: {T1}"},
    {224,
     "+ The following range is too small to receive\n"
     "+ all requested output: {T1}\n"
     "\n"
     "+    Cells in range: {I1:I12}\n"
     "+    Cells required: {I2:I12}\n"
     "@source"},
    {225,
     "+ Invalid format for a CALC expression.  CALC expressions\n"
     "+ must be simple assignments, e.g., x = f(...);\n"
     "[caret]\n"
     "[caret]+ The error occurred on, or near, the following line:\n"
     "[caret]\n"
     "@window"},
    {226, "+ Default workbook not open."},
    {227,
     "+ The following range: {T1}\n"
     "+ Must have a column count equal to the number of\n"
     "+ model objects being imported/exported: {I2:I12}\n"
     "@caret"},
    {228, "+ Invalid API parameter index."},
    {229, "+ Invalid API parameter type."},
    {230, "+ Invalid API parameter value."},
    {231,
     "+ Unable to set Qorda API parameter:\n"
     "+      id: {I1:I12}\n"
     "[I2=0]+    type:          INT\n"
     "[I2=0]+   value: {I3:I12}\n"
     "[I2!=0]+    type:       DOUBLE\n"
     "[I2!=0]+   value: {D1:G24}"},
    {232, "+ Range analysis not available on quadratic programs."},
    {233, "+ The debugging process was interrupted. Results are incomplete."},
    {234, "{TRUNCATED%d} large number(s) were truncated to a value of: {BIGBOUND%.3g}"},
    {235,
     "+ The model is nonlinear and may not be generated as a\n"
     "+ linear program.  The nonlinearity was found in row:\n"
     "     {T2}"},
    {236,
     "+ @FORMAT() requires two arguments.  The first is the value to be\n"
     "+ displayed and may be either numeric or text.  The second is the\n"
     "+ format template, which must be text.  For example:\n"
     "+    @FORMAT( X, '14.5g')\n"
     "+ will cause X to be displayed using five significant digits in a\n"
     "+ field of 14 characters.\n"
     "@source"},
    {237, "+ Range analysis not currently available on this model."},
    {238,
     "+ Objects displayed by @TABLE() are limited to\n"
     "+ a dimension of:{I1:I12}"},
    {239,
     "+ A report is too wide to display. Increase the page\n"
     "+ width limit and try again."},
}};

// The second argument must match the number of the table's first entry: position 0 is compared
// with 120 and position 119 with 239. Passing 0 here would fail at once, as 120 != 0. If messages
// are moved between tables, this base, the array sizes here and in the header, and the
// neighbouring table's base have to change together, since each table is checked against its own
// range and nothing in this assertion compares one table with the next. Swapping two entries also
// fails, because each number is tested against its position and not merely for being present.
static_assert(catalogueNumbered(kMessages1, 120));

}  // namespace zolma
