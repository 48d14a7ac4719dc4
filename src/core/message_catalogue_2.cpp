// The message catalogue, messages 240 to 363:
// @TABLE, CALC control structures, submodels, SOS and CARD
// sets, @POINTER, stochastic programming, chance constraints, @CHART,
// procedures, @BLOCKROW, @INTEGRAL and @POSD.
// Notation: see message_catalogue.h.
#include "core/message_catalogue.h"

namespace zolma {

// Holds message texts as data in a small line language, which printMessageLines splits at each
// newline and prints line by line. A line's leading bracketed conditions must all hold or the line
// is dropped, so in 334 I1 = 3 shows only the first wording and I1 = -1 only the second. After
// them, a leading '+' prints as one blank, a leading '@' makes the line a tail such as the source
// line, and an empty rest prints a blank line. Wording that starts with a function name therefore
// needs the '+' first. Braces are filled from the error state set before printing. The extern
// gives the constexpr array external linkage.
extern constexpr std::array<MessageEntry, 124> kMessages2 = {{
    {240,
     "+ Invalid use of @TABLE() output function.  Use one of:\n"
     "\n"
     "+    @TABLE( Attr|Set);\n"
     "+    @TABLE( Attr|Set, nm_hz_ind);\n"
     "+    @TABLE( Attr|Set, prim_set_hz_1,..., prim_set_hz_i);\n"
     "+    @TABLE( Attr|Set, prim_set_1,..., prim_set_n, nm_hz_ind);\n"
     "\n"
     "+ Currently, @TABLE() output may only be routed to @TEXT()."},
    {241,
     "+ An @IFC structure is too deeply nested.\n"
     "+ Nesting limit is:{I2:I12}\n"
     "@caret"},
    {242,
     "+ Invalid use of @IFC construct.\n"
     "@caret"},
    {243,
     "+ Multiple @ELSE blocks were found.\n"
     "@caret"},
    {244,
     "+ @IFC control structure only allowed in CALC sections.\n"
     "@caret"},
    {245,
     "+ An unterminated @IFC structure was found.\n"
     "@caret"},
    {246,
     "+ The @SOLVE() function is only valid in CALC sections.\n"
     "@caret"},
    {247,
     "+ Invalid use of a submodel name.\n"
     "@caret"},
    {248,
     "+ Submodel names must be unique.\n"
     "@caret"},
    {249,
     "+ Submodel not valid here.\n"
     "@caret"},
    {250,
     "+ Submodel not defined yet.\n"
     "@caret"},
    {251, "+ Model contains an unterminated SUBMODEL statement."},
    {252, "+ A variable or row reference was expected."},
    {253,
     "+ This operation allowed only in CALC sections (e.g., @SOLVE()).\n"
     "@caret"},
    {254,
     "+ Invalid parameter argument for @SET( param, value)\n"
     "@caret"},
    {255,
     "+ Improper usage of a CALC command function (e.g., @SOLVE()).\n"
     "@caret"},
    {256,
     "+ @WHILE() allowed only in CALC sections.\n"
     "@caret"},
    {257,
     "+ Invalid argument for @SET( 'param', value)\n"
     "@source"},
    {258,
     "+ Model execution halted.  STOP statement encountered\n"
     "+ at line: {SRCLINE:I12}\n"
     "\n"
     "+{T1}"},
    {259,
     "+ File name length exceeds: {W:I12}\n"
     "@caret"},
    {260,
     "+ @BREAK() may only appear in @WHILE() and @FOR() loops\n"
     "+ inside a CALC section.\n"
     "@caret"},
    {261,
     "+ Invalid argument for @RELEASE().  Arguments must be\n"
     "+ single variable references, e.g., @RELEASE( X).\n"
     "@source"},
    {262,
     "+ Invalid argument for @APISET( param-id, 'int|double', value)\n"
     "@source"},
    {263, "+ Model was found to be feasible and cannot be debugged."},
    {264, "@unexpected"},
    {265, "+ Duplicate variables were found in the semi-continuous set."},
    {266, "+ Bounds out of range on a semi-continuous variable."},
    {267,
     "+ @SPCHANCE, @SOS, or @CARD set label exceeds length limit of: {NAMELEN:I12}\n"
     "@source"},
    {268,
     "+ Variable set label used to represent more than one set type.\n"
     "@source"},
    {269,
     "+ The first argument to @SOS/@CARD must be a string, representing\n"
     "+ the label for the variable set (e.g., @SOS1( 'MYSET', X).\n"
     "@source"},
    {270,
     "+ The SOS/CARD set:            {SOSSET I1}\n"
     "+ Contains the fixed variable: {VAR I2}"},
    {271,
     "+ No cardinality was specified for @CARD set: {SOSSET I1}\n"
     "+ Enter cardinality with @CARD('SET', N), where N is a\n"
     "+ non-negative integer."},
    {272, "+ Dual models may only be generated for linear programs."},
    {273, "@unexpected"},
    {274,
     "+ The model contains functions not supported by the global\n"
     "+ solver.  You will need to either remove these functions or\n"
     "+ disable the global solver option."},
    {275, "@unexpected"},
    {276,
     "+ Primal2 may not be run without barrier running in parallel.\n"
     "+ Please enable barrier on a core."},
    {277,
     "+ Inconsistent bounds on variable: {VAR I2}\n"
     "+ in the SOS/CARD set: {SOSSET I1}"},
    {278,
     "  Error in dynamic set definition for set: \n"
     "+   {SET I2}\n"
     "@caret"},
    {279,
     "  An unallocated set was referenced:\n"
     "+   {SET I1}\n"
     "@source"},
    {280,
     "+ Invalid syntax for a CALC section I/O operation.\n"
     "@caret"},
    {281,
     "+ I/O operations may only appear in CALC, DATA and INIT sections.\n"
     "@caret"},
    {282,
     "+ Sets may only be initialized in SETS and DATA sections.\n"
     "@caret"},
    {283,
     "+ Text and numeric objects can't be combined in a\n"
     "+ single @POINTER operation.\n"
     "@caret"},
    {284,
     "+ Invalid @POINTER set I/O operation.  @POINTER can only\n"
     "+ reference one set at a time.  Additional sets and/or\n"
     "+ attributes will require additional @POINTER statements.\n"
     "@caret"},
    {285,
     "+ Incorrect usage of @RANK. Valid syntax is:\n"
     "\n"
     "+    ATTR_RANK = @RANK( ATTR1[,...,ATTRN]);\n"
     "\n"
     "+ In addition, @RANK may only be used in CALC sections.\n"
     "@caret"},
    {286,
     "+ Incorrect usage of @SOLU.  Valid syntax is:\n"
     "\n"
     "+    @SOLU( [0|1[, OBJECT_NAME[, 'HEADER_TEXT']]]);\n"
     "\n"
     "+ In addition, @SOLU may only be used in CALC sections.\n"
     "@caret"},
    {287,
     "+ Incorrect usage of @SPSTGVAR/@SPSTGRNDV/@SPSTGROW.\n"
     "+ Valid syntax is:\n"
     "\n"
     "+    @SPSTGVAR( STAGE, VARIABLE_REFERENCE);\n"
     "+    @SPSTGRNDV( STAGE, VARIABLE_REFERENCE);\n"
     "+    @SPSTGROW( STAGE, ROW_REFERENCE);\n"
     "@source"},
    {288,
     "+ Invalid stage value. Stages must be non-negative integers.\n"
     "+ In addition, random variables are not allowed in stage 0.\n"
     "@source"},
    {289,
     "+ Stochastic properties may only be assigned once.\n"
     "@source"},
    {290,
     "+ Invalid declaration of a stochastic distribution.\n"
     "@caret"},
    {291,
     "+ Name is too long.  Max allowed length is:{NAMELEN:I12}\n"
     "@caret"},
    {292,
     "  Name already in use: {T1:64}\n"
     "@caret"},
    {293,
     "+ Invalid distribution parameter:{D1:G24}\n"
     "@source"},
    {294,
     "+ Invalid use of @SPTABLEOUTC( 'NAME', PROB, X1,...,XN).\n"
     "@caret"},
    {295,
     "+ Outcome table name not previously defined: {T1:40}\n"
     "@caret"},
    {296,
     "+ Incorrect number of outcomes for outcome table: {T1:40}\n"
     "@caret"},
    {297,
     "+ Invalid use of @SPTABLERNDV( 'NAME', RV1,...,RVN).\n"
     "@caret"},
    {298,
     "+ Incorrect number of random variables assigned to distribution: \n"
     "+   {T1:40}\n"
     "@caret"},
    {299,
     "+ Variables assigned to distributions must be designated\n"
     "+ as random variables using @SPSTGRNDV().\n"
     "@caret"},
    {300,
     "+ Random variables can be assigned to only one distribution.\n"
     "@caret"},
    {301,
     "+ Invalid use of @SPTABLEINST( 'DISTNAME', 'INSTNAME').\n"
     "@caret"},
    {302,
     "+ Invalid use of @SPSAMPSIZE( STAGE, SAMPSIZE).\n"
     "@caret"},
    {303,
     "+ Probabilities do not sum to 1 for outcome table:\n"
     "    {T2}\n"
     "+ Sum of probabilities: {D1:G24}"},
    {304,
     "+ No outcomes declared for outcome table:\n"
     "    {T2}"},
    {305, "+ No random variables assigned to stage:{I1:I12}"},
    {306,
     "+ SP correlation types can't be mixed in the same model.\n"
     "@source"},
    {307, "+ Stochastic programs must have at least two stages."},
    {308,
     "+ Linearization option not permitted on stochastic\n"
     "+ programs.  You may use the global solver instead.\n"
     "+ Linearization will be temporarily disabled."},
    {309, "@unexpected"},
    {310, "+ Invalid SP correlation matrix."},
    {311,
     "+ Attempt to correlate the non-random variable:\n"
     "    {VAR I1:196}"},
    {312,
     "+ Invalid correlation coefficient: {D1:G24}\n"
     "+ for the following variables:\n"
     "    {VAR I1:196}\n"
     "    {VAR I2:196}\n"
     "@caret"},
    {313,
     "+ Scenario indices must be integral, greater than 0, and\n"
     "+ may not exceed the total number of scenarios.\n"
     "@caret"},
    {314,
     "+ Scenario index out of range.  Index value:{I1:I12}\n"
     "@caret"},
    {315,
     "+ The following set member:\n"
     "+   {T1:cutI3}\n"
     "+ appears more than once in set: \n"
     "+   {SET I2}"},
    {316,
     "+ Unable to generate the deterministic equivalent.\n"
     "[I1>0]\n"
     "[I1>0]@library"},
    {317, "+ The model is not a stochastic program."},
    {318, "@unexpected"},
    {319, "+ One or more SP scenario solutions do not exist."},
    {320,
     "+ @SPLOADSCEN() failed for scenario: {I1:I12}\n"
     "+ Scenario solution not defined.\n"
     "@source"},
    {321,
     "+ Unable to generate individual scenario model.\n"
     "[I1>0]\n"
     "[I1>0]@library"},
    {322, "+ No constraints were assigned to stage:{I1:I12}"},
    {323,
     "+ The following random variable is not assigned\n"
     "+ to a stochastic distribution:\n"
     "\n"
     "    {VAR I1:196}"},
    {324,
     "+ The following random variable attribute has\n"
     "+ elements belonging to different stages:\n"
     "\n"
     "    {ATTR I1:196}"},
    {325,
     "+ The following probability or outcome attribute\n"
     "+ contains non-constant elements:\n"
     "\n"
     "    {ATTR I1:196}"},
    {326,
     "+ The SP sample sizes are not large enough to\n"
     "+ generate a meaningful sample."},
    {327, "+ Unsupported MPI instruction code: {I1:I12}"},
    {328, "+ Multiple wildcard characters (*) not supported."},
    {329,
     "+ Error executing an @CHART function.\n"
     "@source"},
    {330,
     "+ Invalid chart type, use: 'BAR', 'BUBBLE','CONTOUR',\n"
     "+ 'CURVE', 'HISTO', 'LINE', 'NETARC', 'NETNODE',\n"
     "+ 'PIE', 'RADAR', 'SCATTER', or 'SURFACE'.\n"
     "@source"},
    {331,
     "+ Invalid argument for an @CHART function.\n"
     "@source"},
    {332,
     "+ @CHART functions not supported in ZOLMA API.\n"
     "@caret"},
    {333, "@unexpected"},
    {334,
     "[I1>=0]+ No recourse variables assigned to stage:{I1:I12}\n"
     "[I1<0]+ No recourse variables assigned to at least one stage."},
    {335,
     "+ Invalid @SPCHANCE usage.  Use one of the following:\n"
     "+    @SPCHANCE( <set_name>, \"<= or >=\", probability[, objflag]);\n"
     "+    @SPCHANCE( <set_name>, <row_name>);\n"
     "@source"},
    {336, "+ Chance-constrained programs can currently have only one stage."},
    {337,
     "+ The following chance-constrained set is empty:\n"
     "\n"
     "+   {CCSET I1}"},
    {338,
     "+ The chance-constrained set name is already in use.\n"
     "@source"},
    {339,
     "+ The chance-constrained set name was not previously defined.\n"
     "+ using: @SPCHANCE( 'name', '<='|'>=', probability.\n"
     "@source"},
    {340,
     "+ The chance-constrained row:\n"
     "\n"
     "      {ROW I1:193}\n"
     "\n"
     "+ does not contain any random variables."},
    {341,
     "+ The objective row may not be assigned to a\n"
     "+ chance-constrained set."},
    {342,
     "+ The 'Assume Model is Linear' option may not be applied\n"
     "+ to stochastic models."},
    {343, "+ Stochastic models must have at least 2 scenarios."},
    {344,
     "+ A non-chance-constrained row contains random variables:\n"
     "\n"
     "+   {ROW I1}"},
    {345,
     "+ The following row has more than one CCP set assignment:\n"
     "\n"
     "+   {ROW I1}"},
    {346,
     "+ An invalid set reference was found inside the model's constraints.\n"
     "+ The reference was to set: {SET I2}"},
    {347,
     "+ An invalid/unsupported function code was encountered.\n"
     "+ Processing will halt. Contact QORDA Systems for assistance."},
    {348, "+ Unable to complete ALTER command -- processing terminated."},
    {349,
     "+ The following variable violates its bounds:\n"
     "  {VAR I1:180}\n"
     "+ Variable value: {D1:G24}\n"
     "+ Lower bound:    {D2:G24}\n"
     "+ Upper bound:    {D3:G24}"},
    {350,
     "+ The following variable violates its integrality condition:\n"
     "     {VAR I1:180}"},
    {351,
     "+ The multistart option may not be used in conjunction with\n"
     "+ SLP solver option.  Multistart will be disabled."},
    {352,
     "+ Nested CALC and/or PROCEDURE sections not allowed.\n"
     "@caret"},
    {353,
     "+ The limit on recursive prodedure calls is: {I1:I12}\n"
     "@caret"},
    {354,
     "+ Debugging currently not supported for stochastic models.\n"
     "+ As an alternative, you may generate the deterministic\n"
     "+ equivalent model and debug it instead.\n"
     "@caret"},
    {355,
     "+ Invalid set member for insertion in to set:\n"
     "[I2set]+   {SET I2}\n"
     "@source"},
    {356,
     "+ Inserting members into primitive sets is not currently\n"
     "+ supported.  Use a derived set instead.\n"
     "[I2set]\n"
     "[I2set]+ Set name: {SET I2}\n"
     "@source"},
    {357,
     "+ The model is entirely fixed.  You may need to disable fixed\n"
     "+ variable reduction."},
    {358,
     "+ Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.\n"
     "@source"},
    {359, "+ Unable to find a block partitioning. "},
    {360,
     "+ Invalid procedure reference.\n"
     "@caret"},
    {361,
     "+ Invalid use of @INTEGRAL.  Correct usage is:\n"
     "\n"
     "+    @INTEGRAL( Procedure, X, LowerBoundX, UpperBoundX, Y)\n"
     "@source"},
    {362,
     "+ Invalid use of @POSD.  Correct usage is:\n"
     "\n"
     "+    @POSD( X)\n"
     "\n"
     "+ where X is a lower-triangular matrix. Also, @POSD() statements\n"
     "+ may not appear in CALC sections.\n"
     "@caret"},
    {363,
     "+ Invalid use of @POSD.  The following attribute referenced by\n"
     "+ @POSD is not lower triangular:\n"
     "[I1attr]\n"
     "[I1attr]+    {ATTR I1}"},
}};

// Evaluated while compiling, so a false result stops the build. The numbers above run from 240 to
// 363 without a gap, which gives 363 - 240 + 1 = 124 entries and puts message n at index n - 240,
// for example 303 at index 63. Numbers whose text is just "@unexpected" keep their place in that
// run and print the shared unexpected-error text, so removing one would shift every later entry.
// When a message is appended, the array size has to grow with it: too many initialisers do not
// compile, while too few leave value-initialised entries at the end.
static_assert(catalogueNumbered(kMessages2, 240));

}  // namespace zolma
