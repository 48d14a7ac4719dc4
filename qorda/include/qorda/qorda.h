/* libqorda: the C interface of the solver library that zolma's cover layer calls.
   Every call returns 0 on success, else one of the QORDA_ERR_* codes. Indexes given or
   taken are 0-based; the objective is row -1 where a call takes a row. A bound of
   magnitude 1e30 or more is infinite. Output arrays may be NULL: that place is skipped. */
#ifndef QORDA_QORDA_H
#define QORDA_QORDA_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QORDA_BUILDING)
#define QORDA_API __attribute__((visibility("default")))
#else
#define QORDA_API
#endif

typedef struct KXenvRec* KXenv;     /* an environment: parameters shared by its models */
typedef struct KXmodelRec* KXmodel; /* one model: data, parameters, solution */
typedef struct KXsampleRec* KXsample; /* a distribution with its parameters */

/* ---- Error codes ---------------------------------------------------------------- */
enum {
  QORDA_OK = 0,
  QORDA_ERR_NO_MEMORY = 2001,
  QORDA_ERR_BAD_HANDLE = 2002,
  QORDA_ERR_BAD_ARGUMENT = 2003,
  QORDA_ERR_NO_MODEL = 2004,        /* no model loaded */
  QORDA_ERR_BAD_INDEX = 2005,       /* row, column or set index out of range */
  QORDA_ERR_UNKNOWN_PARAM = 2006,   /* parameter id unknown to that scope */
  QORDA_ERR_UNKNOWN_INFO = 2007,    /* information id unknown or not available */
  QORDA_ERR_BAD_INSTRUCTION = 2008, /* malformed instruction list */
  QORDA_ERR_NO_CORRELATION = 2009,
  QORDA_ERR_NOT_PSD = 2064,         /* a correlation matrix not positive semidefinite */
  QORDA_ERR_NO_PROPERTY = 2010,     /* the model has no row property data */
  QORDA_ERR_NO_SOLUTION = 2011,     /* no solution of the asked kind */
  QORDA_ERR_NOT_SUPPORTED = 2012,   /* the model needs a solver this library lacks */
  QORDA_ERR_FILE_FORMAT = 2013,     /* error in a read file; see KXgetFileError */
  QORDA_ERR_FILE_OPEN = 2014,       /* file cannot be opened */
  QORDA_ERR_ITERATION_LIMIT = 2016,
  QORDA_ERR_TIME_LIMIT = 2017,
  QORDA_ERR_NOT_CONVEX = 2018,
  QORDA_ERR_NUMERIC = 2019,
  QORDA_ERR_INTERRUPTED = 2023,
  QORDA_ERR_LP_FILE_WRITE = 2029,
  QORDA_ERR_DUPLICATE_SEMICONT = 2032,
  QORDA_ERR_SEMICONT_BOUNDS = 2047,
  QORDA_ERR_ROW_NOT_LINEAR = 2054,
  QORDA_ERR_SEQUENCE = 2055,        /* row-wise loading calls out of order */
  QORDA_ERR_NUMBER_RANGE = 2056,    /* a coefficient, bound or right-hand side of 1e15 or
                                       more in magnitude (or not a number) for Clp or Cbc */
  QORDA_ERR_STOC_DATA = 2060,       /* stochastic data inconsistent with the model */
  QORDA_ERR_TOO_MANY_SCENARIOS = 2061, /* the scenario tree passes stochastic param 6613 */
  QORDA_ERR_SAMPLE_TOO_SMALL = 2371, /* a stage is sampled with fewer than 2 points */
  QORDA_ERR_STOC_UNBOUND = 2062,    /* a random variable has no distribution */
  QORDA_ERR_SMPS_ENTRY = 2070,      /* an SMPS entry depends on two independent distributions */
  QORDA_ERR_CHANCE_UNBOUNDED = 2071, /* a chance row has no big M: no finite bound over
                                       its columns' bounds (KXgetErrorRowIndex names it) */
  QORDA_ERR_SMPS_CHANCE = 2072,     /* stochastic files cannot hold chance-constrained sets */
  QORDA_ERR_FILE_FORM = 2076,       /* MPS and LP files cannot hold the model (an MPI file can) */
  QORDA_ERR_SDP_ROW = 2077,         /* a semidefinite model's row (KXgetErrorRowIndex) is
                                       neither linear nor quadratic */
  QORDA_ERR_POSD_STOC = 2078,       /* SMPS/SMPI files and the deterministic equivalent
                                       cannot hold a @POSD row */
  QORDA_ERR_POSD_SETS = 2079,       /* irreducible sets are not searched with @POSD rows */
  QORDA_ERR_STEP_LIMIT = 2081       /* a search stopped at its step limit (parameter 5343);
                                       its best point, if any, is kept as feasible */
};

/* ---- Solution status codes -------------------------------------------------------- */
enum {
  QORDA_STATUS_UNKNOWN = 0, QORDA_STATUS_OPTIMAL = 1, QORDA_STATUS_BASIC_OPT = 2,
  QORDA_STATUS_INFEASIBLE = 3, QORDA_STATUS_UNBOUNDED = 4, QORDA_STATUS_FEASIBLE = 5,
  QORDA_STATUS_INFORUNB = 6, QORDA_STATUS_NEAR_OPT = 7, QORDA_STATUS_LOCAL_OPT = 8,
  QORDA_STATUS_LOCAL_INFEAS = 9, QORDA_STATUS_CUTOFF = 10, QORDA_STATUS_NUMERIC = 11,
  QORDA_STATUS_UNKNOWN2 = 12, QORDA_STATUS_UNLOADED = 13, QORDA_STATUS_LOADED = 14
};

/* ---- LP methods of KXoptimize ----------------------------------------------------- */
enum { QORDA_METHOD_AUTO = 0, QORDA_METHOD_PRIMAL = 1, QORDA_METHOD_DUAL = 2, QORDA_METHOD_BARRIER = 3 };

/* ---- Callback location codes ------------------------------------------------------ */
enum {
  QORDA_LOC_PRIMAL = 1, QORDA_LOC_DUAL = 2, QORDA_LOC_BARRIER = 3, QORDA_LOC_MIP = 4,
  QORDA_LOC_NLP = 5,  /* every iteration of the nonlinear solver */
  QORDA_LOC_LOAD_ROWS = 7, QORDA_LOC_LOAD_MATRIX = 8, QORDA_LOC_LOAD_DONE = 9
};

/* ---- Information ids (KXgetInfo, KXgetCallbackInfo, KXgetQuickbackInfo) ----------- */
/* The README lists the type (int or double) of each; the output is written with it. */
enum {
  QORDA_INFO_ROWS = 11010, QORDA_INFO_COLS = 11011, QORDA_INFO_NONZEROS = 11012,
  QORDA_INFO_INTEGERS = 11013, QORDA_INFO_BINARIES = 11014, QORDA_INFO_QUAD_NONZEROS = 11016,
  QORDA_INFO_CONES = 11033, QORDA_INFO_INSTRUCT_LENGTH = 11057, QORDA_INFO_NUMBERS = 11058,
  QORDA_INFO_POSD_ROWS = 11061,
  QORDA_INFO_LP_OBJECTIVE = 11201, QORDA_INFO_LP_INFEAS = 11203, QORDA_INFO_LP_STATUS = 11205,
  QORDA_INFO_BARRIER_ITERS = 11209, QORDA_INFO_SIMPLEX_ITERS = 11210,
  QORDA_INFO_MULTISTART = 11215, QORDA_INFO_LP_METHOD = 11224,
  QORDA_INFO_MIP_STATUS = 11300, QORDA_INFO_MIP_OBJECTIVE = 11301, QORDA_INFO_MIP_BOUND = 11302,
  QORDA_INFO_MIP_PRIMAL_INFEAS = 11353, QORDA_INFO_MIP_INT_INFEAS = 11354,
  QORDA_INFO_MIP_NODES = 11357, QORDA_INFO_MIP_ITERS = 11358,
  QORDA_INFO_GOP_OBJECTIVE = 11600, QORDA_INFO_GOP_BOUND = 11604,
  QORDA_CB_OBJECTIVE = 11700, QORDA_CB_INFEAS = 11701, QORDA_CB_BEST_OBJECTIVE = 11702,
  QORDA_CB_ITERATIONS = 11703, QORDA_CB_BOUND = 11704, QORDA_CB_STATUS = 11705,
  QORDA_CB_NODES = 11707, QORDA_CB_ACTIVE = 11708,
  QORDA_CB_LOAD_PROGRESS = 11800, QORDA_CB_LOAD_ROWS = 11801, QORDA_CB_LOAD_COLS = 11802,
  QORDA_CB_LOAD_NONZEROS = 11803, QORDA_CB_LOAD_NL_NONZEROS = 11804,
  QORDA_INFO_MODEL_TYPE = 12006
};

/* Model types reported under QORDA_INFO_MODEL_TYPE; the convex types once
   KXcheckConvexity (or a solve) has proven the quadratic model convex. */
enum {
  QORDA_TYPE_LP = 1, QORDA_TYPE_MILP = 2, QORDA_TYPE_QP = 11, QORDA_TYPE_NLP = 14,
  QORDA_TYPE_MIQP = 16, QORDA_TYPE_MINLP = 19, QORDA_TYPE_QP_CONVEX = 20,
  QORDA_TYPE_MIQP_CONVEX = 22,
  /* quadratic models whose nonconvex rows are second-order cones (KXcheckConvexity
     finds them; see README) */
  QORDA_TYPE_SOCP = 12, QORDA_TYPE_MISOCP = 17
};

/* ---- Parameter ids that the library acts on (every other id of the README's table is
   stored and reported back) -------------------------------------------------------- */
enum {
  QORDA_PAR_LP_ITERLIM = 1030,     /* int, -1 none */
  QORDA_PAR_LP_TIMLIM = 1252,      /* int seconds, -1 none */
  QORDA_PAR_LP_PRESOLVE = 1041,    /* int, 0 off */
  QORDA_PAR_PRIMAL_FEASTOL = 1254, /* double */
  QORDA_PAR_DUAL_FEASTOL = 1257,   /* double */
  QORDA_PAR_MIP_TIMLIM = 5300,     /* int seconds, -1 none */
  QORDA_PAR_MIP_INTTOL = 5305,     /* double */
  QORDA_PAR_MIP_RELGAP = 5308,     /* double */
  QORDA_PAR_MIP_RELGAP_AFTER = 5301, /* int seconds before the relative gap applies, 0 at once */
  QORDA_PAR_MIP_HURDLE = 5322,     /* double; setting it switches the hurdle on */
  QORDA_PAR_MIP_USE_HURDLE = 5323, /* int, 0 off */
  QORDA_PAR_MIP_ITERLIM = 5342,    /* double, -1 none */
  QORDA_PAR_SEARCH_STEPLIM = 5343, /* int, steps of a search over integer columns without a
                                      bound on a side (2000; 0 or less: none) */
  QORDA_PAR_MIP_ABSGAP = 5347,     /* double */
  QORDA_PAR_MIP_CUTLEVEL = 5314,   /* int bit mask, 0 no cuts */
  QORDA_PAR_MIP_HEURISTICS = 5319, /* int, 0 none */
  QORDA_PAR_NLP_ITERLIM = 2513,    /* int, -1: the LP iteration limit */
  QORDA_PAR_NLP_DERIVATIVES = 2520,/* int, 0 limited-memory Hessian, else exact (2) */
  QORDA_PAR_NLP_MULTISTART = 2521  /* int, local solves from different starts (1) */
};

/* ---- Callback shapes -------------------------------------------------------------- */
/* Progress: nonzero result stops the library, which then returns 2023. */
typedef int (*LibraryCallback)(KXmodel model, int location, void* userData);
/* New incumbent of a MIP solve: objective and primal values (column count). */
typedef int (*LibraryMipCallback)(KXmodel model, void* userData, double objective,
                                  double* primal);
/* One log line of the solvers, NUL-terminated, without its line end. */
typedef void (*LibraryLogCallback)(KXmodel model, char* line, void* userData);
/* Value of the user function (instruction 1054) for the given arguments. */
typedef int (*LibraryUserCalc)(KXmodel model, int nargs, double* args, void* userData,
                               double* result);

/* ---- Environment and models ------------------------------------------------------- */
QORDA_API int KXgetVersionInfo(char* version, char* build); /* each at most 800 bytes */
/* productCode is kept and reported back; any value is accepted. */
QORDA_API KXenv KXcreateEnvProdCode(int* errorCode, int productCode);
/* Deletes the environment held in *env with all its models and clears *env. Model
   handles of the environment must not be used afterwards. */
QORDA_API int KXdeleteEnv(KXenv* env);
QORDA_API KXmodel KXcreateModel(KXenv env, int* errorCode);
QORDA_API int KXdeleteModel(KXmodel* model);
/* Deep copy: data, parameters, callbacks and solution; solvable beside the original. */
QORDA_API KXmodel KXcopyModel(KXmodel model, int* errorCode);
/* Text of a library error code into text (at least 1000 bytes). */
QORDA_API int KXgetErrorMessage(KXenv env, int code, char* text);
/* Row (0-based, -1 the objective) named by the last 2019 or 2054. */
QORDA_API int KXgetErrorRowIndex(KXmodel model, int* row);
QORDA_API int KXdateSetBaseDate(int year, int month, int day);

/* ---- Loading ---------------------------------------------------------------------- */
/* The whole model as instruction lists. rowTypes 'G','L','E' ('N' free); varTypes
   'C','I','B' (NULL: all 'C'); objSense[0] 1 minimise, -1 maximise; code holds the lists
   of the objective (objBegin[0], objLength[0]) and rows (rowBegin[i], rowLength[i]);
   a row's list computes f(x) and the row means f(x) <type> 0. reserved must be NULL.
   start may be NULL. lower/upper NULL: 0 and infinity. Only nObjs 1 is accepted. */
QORDA_API int KXloadNLPCode(KXmodel model, int nCons, int nObjs, int nVars, int nNumbers,
                            const int* objSense, const char* rowTypes, const char* varTypes,
                            const int* code, int codeLength, const void* reserved,
                            const double* numbers, const double* start, const int* objBegin,
                            const int* objLength, const int* rowBegin, const int* rowLength,
                            const double* lower, const double* upper);
/* Row-wise loading of a linear model: open, then numbers, objective and constraints in
   any order (objective once), then build. PUSHNUM operands index all numbers handed over
   so far. A row that is not linear is refused with 2054 and not stored. start may be
   NULL; priorities must be NULL. */
QORDA_API int KXloadLPInstRowWise(KXmodel model, int nCons, int nObjs, int nVars,
                                  const char* varTypes, const double* start,
                                  const int* priorities, const double* lower,
                                  const double* upper);
QORDA_API int KXaddLRWNumbers(KXmodel model, int count, const double* numbers, int* firstIndex);
QORDA_API int KXaddLRWobjective(KXmodel model, int sense, int length, const int* code, int* index);
QORDA_API int KXaddLRWconstraint(KXmodel model, char rowType, int length, const int* code,
                                 int* index);
QORDA_API int KXbuildLRWModel(KXmodel model);
/* Names: each non-NULL place replaces that place only. */
QORDA_API int KXloadNameData(KXmodel model, const char* title, const char* objName,
                             const char* rhsName, const char* rngName, const char* bndName,
                             char** rowNames, char** varNames);
QORDA_API int KXloadVarPriorities(KXmodel model, const int* priorities);
QORDA_API int KXloadVarStartPoint(KXmodel model, const double* values);
QORDA_API int KXloadMIPVarStartPoint(KXmodel model, const double* values);
QORDA_API int KXloadVarStartPointPartial(KXmodel model, int count, const int* index,
                                         const double* values);
QORDA_API int KXloadMIPVarStartPointPartial(KXmodel model, int count, const int* index,
                                            const double* values);
/* colBlocks may be NULL. */
QORDA_API int KXloadBlockStructure(KXmodel model, int nBlocks, const int* rowBlocks,
                                   const int* colBlocks, int type);
/* Property 2 convex, 3 concave, 4 quasi-convex, 5 quasi-concave; others kept as given. */
QORDA_API int KXsetConstraintProperty(KXmodel model, int row, int property);
QORDA_API int KXgetConstraintProperty(KXmodel model, int row, int* property);
/* Semicontinuous columns: value 0 or within [lower, upper]. */
QORDA_API int KXloadSemiContData(KXmodel model, int count, const int* index,
                                 const double* lower, const double* upper);
/* Sets: types[s] is the character with code 1 SOS1, 2 SOS2, 3 SOS3 (binary members, exactly
   one is 1), 4 cardinality (at most card[s] members nonzero); begin has nSets + 1 entries. */
QORDA_API int KXloadSETSData(KXmodel model, int nSets, const char* types, const int* card,
                             const int* begin, const int* members);

/* ---- Queries ---------------------------------------------------------------------- */
QORDA_API int KXgetDimensions(KXmodel model, int* nVars, int* nCons, int* nCones, int* nAnnz,
                              int* nQCnnz, int* nConicnnz, int* nNLPnnz, int* nNLPobjnnz,
                              int* varNameLen, int* conNameLen, int* nIntegers);
/* Writes an int or a double by the id (README). */
QORDA_API int KXgetInfo(KXmodel model, int id, void* result);
QORDA_API int KXgetLPData(KXmodel model, int* objSense, double* objConst, double* c,
                          double* rhs, char* rowTypes, int* colBegin, int* colLength,
                          double* values, int* rowIndex, double* lower, double* upper);
QORDA_API int KXgetNLPData(KXmodel model, int* colBegin, int* colLength, double* values,
                           int* rowIndex, int* nObjNL, int* objCols, double* objValues,
                           char* nlRowFlags);
QORDA_API int KXgetNLPObjectiveData(KXmodel model, int* nObjNL, int* objCols, double* objValues);
/* Quadratic terms: term k adds coef[k] * x[col1[k]] * x[col2[k]] to row row[k]. */
QORDA_API int KXgetQCData(KXmodel model, int* row, int* col1, int* col2, double* coef);
QORDA_API int KXgetQCDatai(KXmodel model, int row, int* count, int* col1, int* col2, double* coef);
QORDA_API int KXgetConstraintDatai(KXmodel model, int row, char* type, char* nonlinear,
                                   double* rhs);
QORDA_API int KXgetLPConstraintDatai(KXmodel model, int row, char* type, double* rhs,
                                     int* count, int* cols, double* coefs);
QORDA_API int KXgetVarType(KXmodel model, char* types);
/* code and numbers: caller arrays of QORDA_INFO_INSTRUCT_LENGTH and _NUMBERS entries. */
QORDA_API int KXgetInstruct(KXmodel model, int* objSense, char* rowTypes, char* varTypes,
                            int* code, double* numbers, double* start, int* objBegin,
                            int* objLength, int* rowBegin, int* rowLength, double* lower,
                            double* upper);
QORDA_API int KXgetSemiContData(KXmodel model, int* count, int* index, double* lower,
                                double* upper);
QORDA_API int KXgetSETSData(KXmodel model, int* nSets, int* nMembers, char* types, int* card,
                            int* begin, int* count, int* members);
/* rowBlocks and colBlocks may be NULL. */
QORDA_API int KXgetBlockStructure(KXmodel model, int* nBlocks, int* rowBlocks, int* colBlocks,
                                  int* type);
/* Names: the five texts (each buffer at least 256 bytes, cut to 255 characters); the row
   and column names written NUL-terminated one after the other into rowText and varText
   (sizes from KXgetDimensions), with rowNames[i] and varNames[j] pointing at them. */
QORDA_API int KXgetNameData(KXmodel model, char* title, char* objName, char* rhsName,
                            char* rngName, char* bndName, char** rowNames, char* rowText,
                            char** varNames, char* varText);
/* One name into a buffer of at least 1000 bytes; unnamed rows are "R<i+1>", columns
   "C<j+1>". */
QORDA_API int KXgetConstraintNamei(KXmodel model, int row, char* name);
QORDA_API int KXgetVariableNamej(KXmodel model, int col, char* name);

/* ---- Parameters ------------------------------------------------------------------- */
QORDA_API int KXsetEnvIntParameter(KXenv env, int id, int value);
QORDA_API int KXsetEnvDouParameter(KXenv env, int id, double value);
QORDA_API int KXsetModelIntParameter(KXmodel model, int id, int value);
QORDA_API int KXsetModelDouParameter(KXmodel model, int id, double value);
QORDA_API int KXsetModelStocIntParameter(KXmodel model, int id, int value);
QORDA_API int KXsetModelStocDouParameter(KXmodel model, int id, double value);
QORDA_API int KXgetModelIntParameter(KXmodel model, int id, int* value);
QORDA_API int KXgetModelDouParameter(KXmodel model, int id, double* value);
QORDA_API int KXreadModelParameter(KXmodel model, const char* fileName);
QORDA_API int KXwriteModelParameter(KXmodel model, const char* fileName);

/* ---- Solving ---------------------------------------------------------------------- */
/* Linear models go to the simplex or barrier (method), quadratic ones are first checked
   for convexity (2018 when not proven: use KXoptimizeQP), nonlinear ones are solved by
   the interior-point method to a local optimum (status 8), or 1 when proven convex. */
QORDA_API int KXoptimize(KXmodel model, int method, int* status);
/* Integer models: Cbc when linear; quadratic ones need a convexity proof (else 2018);
   nonlinear ones by branch and bound over local solves (status 8 unless proven convex). */
QORDA_API int KXsolveMIP(KXmodel model, int* status);
/* Linear models whose integer columns are all binary, after KXsolveMIP found a solution:
   the best solution whose binary columns differ from every solution found so far by
   KXsolveMIP and this call (status 1); status 3 when no other exists (10 under a hurdle).
   KXsolveMIP starts the sequence afresh. 2011 without a MIP solution, 2012 for other
   models. */
QORDA_API int KXgetNextBestMIPSol(KXmodel model, int* status);
/* Branch-and-price of a linear integer model whose rows split into blocks joined by
   linking rows: blocks -1 finds them from the row names' families, a positive count
   uses the structure of KXloadBlockStructure when it has that count (or parameter 8016
   is 5), else finds that many. The structure found is kept (KXgetBlockStructure). A
   model or structure that does not allow it is solved as by KXsolveMIP. fileName is
   not used (NULL). */
QORDA_API int KXsolveMipBnp(KXmodel model, int blocks, const char* fileName, int* status);
/* Any model, proven convex or not: optimal (1) only with a convexity proof, else local
   statuses (8 local optimum, 9 locally infeasible). Integer models by branch and bound. */
QORDA_API int KXoptimizeQP(KXmodel model, int* status);
/* 0 when the objective and every row are proven convex in their sense, 2018 otherwise. */
QORDA_API int KXcheckConvexity(KXmodel model);
/* Multistart local solves (branch and bound with integers); optimal only when proven
   convex. */
QORDA_API int KXsolveGOP(KXmodel model, int* status);
QORDA_API int KXsetGOPCallback(KXmodel model, LibraryMipCallback fn, void* userData);
QORDA_API int KXgetSolutionStatus(KXmodel model, int* status);
QORDA_API int KXsetCallback(KXmodel model, LibraryCallback fn, void* userData);
QORDA_API int KXsetMIPCallback(KXmodel model, LibraryMipCallback fn, void* userData);
QORDA_API int KXsetModelLogfunc(KXmodel model, LibraryLogCallback fn, void* userData);
QORDA_API int KXsetUsercalc(KXmodel model, LibraryUserCalc fn, void* userData);
/* Callback information, valid inside a callback (and after the solve, final values). */
QORDA_API int KXgetCallbackInfo(KXmodel model, int location, int item, void* result);
QORDA_API int KXgetQuickbackInfo(KXmodel model, int location, int item, void* result);

/* ---- Solutions ---------------------------------------------------------------------
   Signs: a dual is the change of the objective per unit increase of the row's right-hand
   side, a reduced cost the change of the objective per unit increase of the column, both
   in the model's own sense; a slack is right-hand side minus row activity. */
QORDA_API int KXgetPrimalSolution(KXmodel model, double* x);
QORDA_API int KXgetDualSolution(KXmodel model, double* y);
QORDA_API int KXgetSlacks(KXmodel model, double* s);
QORDA_API int KXgetReducedCosts(KXmodel model, double* d);
QORDA_API int KXgetMIPSolution(KXmodel model, double* objective, double* x);
QORDA_API int KXgetMIPSlacks(KXmodel model, double* s);
/* Duals and reduced costs of the LP with the integer columns fixed at the MIP solution;
   the places not NULL are filled. */
QORDA_API int KXgetDualMIPsolution(KXmodel model, double* primal, double* duals,
                                   double* reducedCosts, double* slacks, int* basis);
/* Allowable increase (first) and decrease (second) of right-hand sides / costs. */
QORDA_API int KXgetConstraintRanges(KXmodel model, double* increase, double* decrease);
QORDA_API int KXgetObjectiveRanges(KXmodel model, double* increase, double* decrease);
/* Ranges of a nonlinear model's solution: those of the linear model solved in its place
   when it was linearized, else those of its first-order linearization at the solution.
   `reserved` is not read. The pairs given (not NULL) are filled: right-hand sides by
   constraint, costs by column. Bound ranges are not computed: a non-NULL bound pair is
   refused with QORDA_ERR_NOT_SUPPORTED. */
QORDA_API int KXgetNLPRanges(KXmodel model, int* reserved, double* rhsUp, double* rhsDown,
                             double* objUp, double* objDown, double* boundUp,
                             double* boundDown);

/* ---- Irreducible infeasible and unbounded sets (iis.cpp, ius.cpp) --------------------
   Linear and integer linear models without sets or semicontinuous columns (else 2012).
   KXfindIIS searches an irreducible infeasible set of rows and column bounds: the rows
   and bounds together have no point (no integral one for an integer model) and dropping
   any one of them gives a point. level is a bit mask: 1 reduce the rows to an
   irreducible set, 2 reduce the bounds, 4 put the sufficient members first (a member is
   sufficient when dropping it alone from the whole model gives a point); 15 asks for
   all. The iteration limit 1558 (double, simplex iterations of all the search's solves,
   -1 none) and the time limit 1559 (int seconds, -1 none) bound the search, and so does
   the progress callback (location 1); a search cut short returns 2016, 2017 or 2023 and
   KXgetIIS then gives the infeasible set found so far, which may be reducible, all of it
   necessary (empty when no infeasible part was found yet). A feasible model gives an
   empty set. KXgetIIS: the counts of sufficient rows, rows, sufficient bounds and bounds,
   the rows (0-based), and for each bound its column and its kind (-1 lower, 1 upper),
   sufficient members first; arrays of the row and column counts suffice.
   KXfindIUS searches an irreducible unbounded set of columns: moving those columns alone
   (along a recession direction of the rows and bounds) improves the objective without
   end, and no smaller set of them does; a sufficient column is one whose bounding alone
   makes the model bounded. Integrality is not looked at. Level bits 1 (reduce) and 4
   (split), limits and partial results as for KXfindIIS; KXgetIUS gives the counts and
   the columns. */
QORDA_API int KXfindIIS(KXmodel model, int level);
QORDA_API int KXgetIIS(KXmodel model, int* nSufRows, int* nRows, int* rows, int* nSufBounds,
                       int* nBounds, int* cols, int* kinds);
QORDA_API int KXfindIUS(KXmodel model, int level);
QORDA_API int KXgetIUS(KXmodel model, int* nSufCols, int* nCols, int* cols);

/* ---- Dual model (dual_model.cpp) ----------------------------------------------------
   Loads the dual of a linear program (no integer columns, sets or semicontinuous columns:
   else 2012) into target, replacing its data: one column per row that is not free and
   per finite bound that is not a sign restriction (a lower bound of 0 makes x >= 0, an
   upper bound of 0 x <= 0), every column a nonnegative price (free for an equality), one
   row per primal column, the opposite sense, the objective constant carried over, so
   that the dual's optimum equals the primal's. Names: rows' names for their columns,
   "LO_"/"UP_" and the column's name for bound rows, columns' names for the dual rows.
   README gives the construction. */
QORDA_API int KXgetDualModel(KXmodel model, KXmodel target);

/* ---- Orderings for the matrix picture (ordering.cpp) --------------------------------
   Orders of the constraints (0-based rows) and columns: rowOrder[k] / colOrder[k] is the
   row / column shown at position k, rowPosition[i] / colPosition[j] the position of row
   i / column j. KXfindLTF gives a lower-triangular (staircase) order: each step takes
   the row with the fewest columns not yet placed, then those columns; *nBlocks is 1 and
   blockStart may be NULL. KXfindBlockOrder groups rows and columns by the connected
   parts of the row-column graph (at most *nBlocks of them when *nBlocks > 1 on entry,
   the later parts merged into the last) and gives their number in *nBlocks; it returns
   1 when fewer than two parts exist. Neither changes the model. */
QORDA_API int KXfindLTF(KXmodel model, int* rowOrder, int* colOrder, int* nBlocks, int* blockStart);
QORDA_API int KXfindBlockOrder(KXmodel model, int* nBlocks, int* colOrder, int* rowOrder,
                               int* colPosition, int* rowPosition);

/* ---- Linearization (linearize.cpp) ---------------------------------------------------
   With parameter 2514 at 0 (the library's choice, as 3), 2 (ABS, MAX, MIN, IF and the
   comparisons of IF conditions) or 3 (also comparisons and logical operators anywhere),
   a model whose rows all become linear that way is solved as a linear model with added
   columns and rows (binary columns, big M 5338, strictness 5339); 1 never linearizes.
   The counts of what was added: rows, columns, integer columns (all 0 when nothing was). */
QORDA_API int KXgetLinearizationCounts(KXmodel model, int* rows, int* columns, int* integers);

/* ---- Stochastic programs (stoc.cpp; README "Stochastic programs") ----------------
   Stages are numbered from 0. Random variables are the parameters named by PUSHRNDV
   operands (0-based), not columns. Arrays of stages have one entry per column or row;
   -1 leaves the stage to the library, which settles it at KXsolveSP. */
QORDA_API int KXsetNumStages(KXmodel model, int stages);
QORDA_API int KXloadVariableStages(KXmodel model, const int* stages);
QORDA_API int KXloadConstraintStages(KXmodel model, const int* stages);
/* The random variables: stage codes -(s+1) ended by -1 (the count), and their values. */
QORDA_API int KXloadStocParData(KXmodel model, const int* stageCodes, const double* values);
/* The same with the count given: the code of a random variable of stage 0 is -1 too. */
QORDA_API int KXloadStocParDataN(KXmodel model, int count, const int* stageCodes,
                                 const double* values);
/* One independent parametric distribution (sampler codes) for random variable param. */
QORDA_API int KXaddContinuousIndep(KXmodel model, int param, int distribution, int nParams,
                                   const double* params);
/* One independent discrete distribution of a stage: block k has probability probs[k] and
   sets params[starts[k] .. starts[k+1]-1] to values[same]; starts has blocks+1 entries. */
QORDA_API int KXaddDiscreteBlocks(KXmodel model, int stage, int blocks, const double* probs,
                                  const int* starts, const int* params, const double* values);
/* Sample size per stage (stages entries; entries below 1 take stochastic param 6601). */
QORDA_API int KXloadSampleSizes(KXmodel model, const int* sizes);
/* Correlations of sampled random variables (stoc_correl.cpp; README "Correlated
   sampling"): type 0 Pearson, 1 Kendall, 2 Spearman; nonzeros pairs (rows[k], cols[k])
   of random variables with coefficient values[k]; dimension the number of random
   variables named. Each variable must have a parametric distribution, both of a pair
   the same stage (else 2060); a matrix not positive semidefinite in the normal space
   is 2064. KXgetCorrelationMatrix (flag 0, type -1: the pairs as loaded, diagonal
   left out) gives the count and, when the arrays are given, the pairs; 2009 none. */
QORDA_API int KXloadCorrelationMatrix(KXmodel model, int dimension, int type, int nonzeros,
                                      const int* rows, const int* cols, const double* values);
QORDA_API int KXgetCorrelationMatrix(KXmodel model, int flag, int type, int* nonzeros,
                                     int* rows, int* cols, double* values);
/* Builds the scenario tree and solves the deterministic equivalent (Clp or Cbc). */
QORDA_API int KXsolveSP(KXmodel model, int* status);
/* 13218 status, 13286 an infeasible scenario (-1 none) (int); 13221 scenarios, 13201
   expected objective, 13203 infeasibility, 13236 deterministic-equivalent rows, 13234 its
   columns (double). With stochastic parameter 6609 on, once proved: 13202 wait-and-see
   objective, 13288 perfect information, 13289 mean-value policy, 13287 its distance. */
QORDA_API int KXgetStocIInfo(KXmodel model, int id, int index, int* value);
QORDA_API int KXgetStocDInfo(KXmodel model, int id, int index, double* value);
QORDA_API int KXgetVariableStages(KXmodel model, int* stages);
QORDA_API int KXgetConstraintStages(KXmodel model, int* stages);
/* Scenario results: the random variables' values and the scenario's probability; the
   columns' values and row slacks; row duals and reduced costs per unit of the scenario's
   conditional probability (so that they read as those of a deterministic model). */
QORDA_API int KXgetStocParOutcomes(KXmodel model, int scenario, double* values,
                                   double* probability);
QORDA_API int KXgetScenarioProb(KXmodel model, int scenario, double* probability);
QORDA_API int KXgetScenarioPrimalSolution(KXmodel model, int scenario, double* x,
                                          double* slacks);
QORDA_API int KXgetScenarioDualSolution(KXmodel model, int scenario, double* y);
QORDA_API int KXgetScenarioReducedCost(KXmodel model, int scenario, double* d);
/* Derived models, each a new model in the same environment (the caller deletes it) or NULL
   with *errorCode set. KXgetDeteqModel: the deterministic equivalent the solve builds, as a
   linear model with named rows and columns (a copy's name is the original's, "_SC" and
   the first scenario through its node, 0-based in eight digits); variants 1 and 2 give
   the same model, others 2003. KXgetDeteqModelPtr is the same call, after a solve
   (KXsolveSP) with that solve's status (QORDA_INFO_MIP_STATUS) and, when its search
   proved one, its bound (QORDA_INFO_MIP_BOUND). KXgetScenarioModel:
   scenario k (0-based; else 2005) as an ordinary model with that scenario's random values
   put in, the original names kept. */
QORDA_API KXmodel KXgetDeteqModel(KXmodel model, int variant, int* errorCode);
QORDA_API KXmodel KXgetDeteqModelPtr(KXmodel model, int variant, int* errorCode);
QORDA_API KXmodel KXgetScenarioModel(KXmodel model, int scenario, int* errorCode);

/* ---- Chance-constrained sets (stoc_chance.cpp; README "Chance-constrained sets") -----
   A set of constraints (0-based) that must hold together in scenarios whose probability
   is at least (sense 'G') or at most (sense 'L') the given one. A nonzero weight w also
   charges w times the probability of the scenarios the set's indicator leaves free to
   the objective (in its sense). Sets are
   numbered from 0 in the order added; KXsetNumStages drops them. Information 13299
   (KXgetInfo, int) is their number. */
enum { QORDA_INFO_CHANCE_SETS = 13299, QORDA_CCP_VIOLATED_ROWS = 13311, QORDA_CCP_VIOLATION = 11203 };
QORDA_API int KXaddChanceConstraint(KXmodel model, int sense, int nRows, const int* rows,
                                    double probability, double weight);
QORDA_API int KXgetChanceConstraint(KXmodel model, int set, int* sense, int* nRows, int* rows,
                                    double* probability, double* weight);
/* After KXsolveSP, per set and scenario: 13311 the number of the set's rows the
   scenario violates (int), 11203 the largest violation (double). */
QORDA_API int KXgetStocCCPInfo(KXmodel model, int id, int set, int scenario, void* result);

/* ---- Distribution sampler ---------------------------------------------------------
   Distribution codes 701 binomial (n, p), 704 negative binomial (r, p), 705 geometric
   (p), 706 Poisson (mean), 707 logarithmic (p), 708 hypergeometric (population,
   defectives, sample), 801 beta (a, b), 802 Cauchy (location, scale), 803 chi-square
   (df), 804 exponential (rate), 805 F (df1, df2), 806 gamma (scale, shape), 807 Gumbel
   (location, scale), 808 Laplace, 809 lognormal (mu, sigma), 810 logistic, 811 normal
   (mu, sigma), 812 Pareto (scale, shape), 814 Student t (df), 815 triangular (low, high,
   mode), 816 uniform (low, high), 817 Weibull (scale, shape), 819 beta-binomial (n, alpha,
   beta), 820 symmetric stable (alpha). Parameters 0..2 in that order; function 1
   density, 2 cumulative, 3 inverse. An argument outside the domain gives 2019. */
QORDA_API KXsample KXsampCreate(KXenv env, int distribution, int* errorCode);
QORDA_API int KXsampSetDistrParam(KXsample sampler, int index, double value);
QORDA_API int KXsampEvalDistr(KXsample sampler, int function, double x, double* result);
QORDA_API int KXsampDelete(KXsample* sampler);

/* ---- Files ------------------------------------------------------------------------ */
/* format 1 fixed, 0 free. */
QORDA_API int KXreadMPSFile(KXmodel model, const char* fileName, int format);
QORDA_API int KXwriteMPSFile(KXmodel model, const char* fileName, int format);
QORDA_API int KXreadLPFile(KXmodel model, const char* fileName);
/* An LP file in the form KXreadLPFile reads (README); MPS and LP files hold linear rows,
   a quadratic objective, SOS1 and SOS2 sets and semicontinuous columns, other models
   give QORDA_ERR_FILE_FORM. */
QORDA_API int KXwriteLPFile(KXmodel model, const char* fileName);
/* The MPI file: the model's instruction lists, constants, rows, columns, start values and
   names as text (README); reading it gives the same model. */
QORDA_API int KXwriteMPIFile(KXmodel model, const char* fileName);
QORDA_API int KXreadMPIFile(KXmodel model, const char* fileName);
/* The QORDA model file: any loaded model as readable text (README); not read back. */
QORDA_API int KXwriteQORDAFile(KXmodel model, const char* fileName);
/* The solution of scenario (0-based) of a solved stochastic program as text (README):
   2011 before a solve, 2005 for a scenario out of range. */
QORDA_API int KXwriteScenarioSolutionFile(KXmodel model, int scenario, const char* fileName);
/* Stochastic file sets (smps_write.cpp, smps_read.cpp; README "Stochastic files") of a
   stochastic program: core, time and stochastic-data files. SMPS: the core (the first
   scenario) as MPS (format 1 fixed, 0 free), the random entries of the core in the
   stochastic file; 2070 when an entry depends on random variables of two independent
   distributions, 2012 when a row is not linear. SMPI: the core as MPI text with its random variables, their
   distributions and correlations in the stochastic file. Neither form holds
   chance-constrained sets: 2072. Reading one loads the stochastic program, ready
   for KXsolveSP. */
QORDA_API int KXwriteSMPSFile(KXmodel model, const char* coreFile, const char* timeFile,
                              const char* stocFile, int format);
QORDA_API int KXwriteSMPIFile(KXmodel model, const char* coreFile, const char* timeFile,
                              const char* stocFile);
QORDA_API int KXreadSMPSFile(KXmodel model, const char* coreFile, const char* timeFile,
                             const char* stocFile, int format);
QORDA_API int KXreadSMPIFile(KXmodel model, const char* coreFile, const char* timeFile,
                             const char* stocFile);
/* Line number (1-based, 0 unknown) and text (at least 1000 bytes) of the last read error. */
QORDA_API int KXgetFileError(KXmodel model, int* line, char* text);

#ifdef __cplusplus
}
#endif
#endif
