# The stochastic file sets: SMPS (the core, the first scenario, as free MPS; the time
# file with the stage of every column and row; the stochastic file with the values
# the distributions put into the core's entries) and SMPI (the core as the library's
# MPI text with its random variables; the same time file; the random variables'
# distributions and their correlations), each with an index file naming the three.
# A model with chance-constrained sets has no place in either form: code 2072 and no
# file. check_smps.py reads the sets back through libqorda and solves them, and checks
# the core and the deterministic equivalent built from the files with glpsol.
=== The newsvendor's SMPS and SMPI sets
--- file smpi/readme.txt
The SMPI set goes here: its data files have the SMPS set's names.
--- input
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
SMPS news.mps
SMPI smpi/news.mpi
QUIT
--- result news.SMPS
    news.CORE
    news.TIME
    news.STOC
--- result news.CORE
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 E 2
 L 3
 E 4
COLUMNS
 PROFIT 1 1
 PROFIT 2 1
 S 2 -9
 S 3 1
 S 4 1
 L 2 -1
 L 4 1
 Q 2 5
 Q 4 -1
RHS
 RHS 3 60
BOUNDS
 FR BND PROFIT
ENDATA
--- result news.TIME
TIME          QORDA
PERIODS       EXPLICIT
    STAGE0
    STAGE1
COLUMNS
    PROFIT    STAGE1
    S         STAGE1
    L         STAGE1
    Q         STAGE0
ROWS
    2         STAGE1
    3         STAGE1
    4         STAGE1
ENDATA
--- result news.STOC
STOCH         QORDA
INDEP         DISCRETE
    RHS       3         60             STAGE1    0.3
    RHS       3         100            STAGE1    0.5
    RHS       3         140            STAGE1    0.2
ENDATA
--- result smpi/news.SMPI
    smpi/news.CORE
    smpi/news.TIME
    smpi/news.STOC
--- result smpi/news.CORE
QORDA-MPI 1
SENSE -1
DIMENSIONS 4 3 3 43
CONSTANT 9
CONSTANT 1
CONSTANT 5
COLUMN C -1e+30 1e+30
COLUMN C 0 1e+30
COLUMN C 0 1e+30
COLUMN C 0 1e+30
OBJECTIVE 0 4
ROW E 4 22
ROW L 26 7
ROW E 33 10
CODE 1070 -101 1063 0 1070 -101 1063 0 1062 0 1063 1 1003 1062 1 1063
CODE 2 1003 1001 1062 2 1063 3 1003 1002 1002 1070 -101 1063 1 1092 0
CODE 1002 1070 -101 1063 1 1063 2 1001 1063 3 1002
OBJNAME 1
COLNAME 0 PROFIT
COLNAME 1 S
COLNAME 2 L
COLNAME 3 Q
ROWNAME 0 2
ROWNAME 1 3
ROWNAME 2 4
END
--- result smpi/news.TIME
TIME          QORDA
PERIODS       EXPLICIT
    STAGE0
    STAGE1
COLUMNS
    PROFIT    STAGE1
    S         STAGE1
    L         STAGE1
    Q         STAGE0
ROWS
    2         STAGE1
    3         STAGE1
    4         STAGE1
ENDATA
--- result smpi/news.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    60
INDEP         DISCRETE
    RV1       60        STAGE1         0.3
    RV1       100       STAGE1         0.5
    RV1       140       STAGE1         0.2
ENDATA
--- folder
news.CORE
news.SMPS
news.STOC
news.TIME
smpi/
smpi/news.CORE
smpi/news.SMPI
smpi/news.STOC
smpi/news.TIME
smpi/readme.txt
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    news.SMPS
    news.CORE
    news.TIME
    news.STOC
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    smpi/news.SMPI
    smpi/news.CORE
    smpi/news.TIME
    smpi/news.STOC
 
: 
=== The three-stage model: a name without a dot is the base, TERSEO 1 writes without the report
--- file sub/readme.txt
The SMPI set goes here.
--- input
MODEL:
SETS:
  OUTCOME1: D1VAL, D1PRB;
  OUTCOME2: D2VAL, D2PRB;
ENDSETS
DATA:
  OUTCOME1 = LOW1 HIGH1;
  D1VAL = 50 90;
  D1PRB = 0.5 0.5;
  OUTCOME2 = LOW2 HIGH2;
  D2VAL = 40 100;
  D2PRB = 0.4 0.6;
ENDDATA
MAX = 5 * S1 + 6 * S2 + 0.5 * I2 - 2 * P0 - 3 * P1;
P0 <= 150;
S1 <= D1;
I1 = P0 - S1;
S2 <= D2;
I2 = I1 + P1 - S2;
@SPSTGVAR( 0, P0);
@SPSTGRNDV( 1, D1);
@SPSTGVAR( 1, S1);
@SPSTGVAR( 1, I1);
@SPSTGVAR( 1, P1);
@SPSTGRNDV( 2, D2);
@SPSTGVAR( 2, S2);
@SPSTGVAR( 2, I2);
@SPDISTTABLE( D1VAL, D1, D1PRB);
@SPDISTTABLE( D2VAL, D2, D2PRB);
END
SMPS three.mps
SET TERSEO 1
SMPI sub/three
QUIT
--- result three.SMPS
    three.CORE
    three.TIME
    three.STOC
--- result three.CORE
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L 2
 L 3
 E 4
 L 5
 E 6
COLUMNS
 S1 1 5
 S1 3 1
 S1 4 1
 S2 1 6
 S2 5 1
 S2 6 1
 I2 1 0.5
 I2 6 1
 P0 1 -2
 P0 2 1
 P0 4 -1
 P1 1 -3
 P1 6 -1
 I1 4 1
 I1 6 -1
RHS
 RHS 2 150
 RHS 3 50
 RHS 5 40
BOUNDS
ENDATA
--- result three.TIME
TIME          QORDA
PERIODS       EXPLICIT
    STAGE0
    STAGE1
    STAGE2
COLUMNS
    S1        STAGE1
    S2        STAGE2
    I2        STAGE2
    P0        STAGE0
    P1        STAGE1
    I1        STAGE1
ROWS
    2         STAGE0
    3         STAGE1
    4         STAGE1
    5         STAGE2
    6         STAGE2
ENDATA
--- result three.STOC
STOCH         QORDA
INDEP         DISCRETE
    RHS       3         50             STAGE1    0.5
    RHS       3         90             STAGE1    0.5
    RHS       5         40             STAGE2    0.4
    RHS       5         100            STAGE2    0.6
ENDATA
--- result sub/three.SMPI
    sub/three.CORE
    sub/three.TIME
    sub/three.STOC
--- result sub/three.TIME
TIME          QORDA
PERIODS       EXPLICIT
    STAGE0
    STAGE1
    STAGE2
COLUMNS
    S1        STAGE1
    S2        STAGE2
    I2        STAGE2
    P0        STAGE0
    P1        STAGE1
    I1        STAGE1
ROWS
    2         STAGE0
    3         STAGE1
    4         STAGE1
    5         STAGE2
    6         STAGE2
ENDATA
--- result sub/three.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    50
    RV2       STAGE2    40
INDEP         DISCRETE
    RV1       50        STAGE1         0.5
    RV1       90        STAGE1         0.5
    RV2       40        STAGE2         0.4
    RV2       100       STAGE2         0.6
ENDATA
--- folder
sub/
sub/readme.txt
sub/three.CORE
sub/three.SMPI
sub/three.STOC
sub/three.TIME
three.CORE
three.SMPS
three.STOC
three.TIME
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    three.SMPS
    three.CORE
    three.TIME
    three.STOC
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== Refusals: an entry of two distributions, an LP file, a missing folder; two dots in a name
--- file plan.CORE
an older core, left as it was
--- input
MODEL:
SETS:
 O1: DV, DP;
 O2: FV, FP;
ENDSETS
DATA:
 O1 = A B; DV = 1 2; DP = 0.5 0.5;
 O2 = C E; FV = 10 20; FP = 0.5 0.5;
ENDDATA
MAX = 9 * S - 5 * Q;
S <= D * F;
S <= Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, F);
@SPSTGVAR( 1, S);
@SPDISTTABLE( DV, D, DP);
@SPDISTTABLE( FV, F, FP);
END
SMPS plan.mps
SLPF plan.lp
SMPS nofolder/plan.mps
SMPI a.b.c
QUIT
--- result plan.CORE
an older core, left as it was
--- result a.b.SMPI
    a.b.CORE
    a.b.TIME
    a.b.STOC
--- result a.b.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    1
    RV2       STAGE1    10
INDEP         DISCRETE
    RV1       1         STAGE1         0.5
    RV1       2         STAGE1         0.5
    RV2       10        STAGE1         0.5
    RV2       20        STAGE1         0.5
ENDATA
--- folder
a.b.CORE
a.b.SMPI
a.b.STOC
a.b.TIME
plan.CORE
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2070
  QORDA API routine: KXwriteMPSFile
  SMPS cannot express an entry that depends on two independent distributions.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  152]
 
  Command not supported on this platform.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:    7]
 
 Unable to open file:
    nofolder/plan.mps
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    a.b.SMPI
    a.b.CORE
    a.b.TIME
    a.b.STOC
 
: 
=== @SMPS and @SMPI in a CALC section: a distribution of two random variables is one block
--- file mpi/readme.txt
The SMPI set goes here.
--- input
SET TERSEO 1
MODEL:
! Demand D and capacity C come together: (50, 30) or (90, 60);
MAX = 9 * S - 5 * Q - 2 * E;
S <= D;
S <= Q + E;
E <= C;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPTABLESHAPE( 'PAIR', 2, 2);
@SPTABLEOUTC( 'PAIR', 0.4, 50, 30, 0.6, 90, 60);
@SPTABLEINST( 'PAIR', 'PAIR_1');
@SPTABLERNDV( 'PAIR_1', D, C);
CALC:
 @SMPS( 'calc.mps');
 @SMPI( 'mpi/calc.mpi');
ENDCALC
END
GO
QUIT
--- result calc.CORE
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L 2
 L 3
 L 4
COLUMNS
 S 1 9
 S 2 1
 S 3 1
 Q 1 -5
 Q 3 -1
 E 1 -2
 E 3 -1
 E 4 1
RHS
 RHS 2 50
 RHS 4 30
BOUNDS
ENDATA
--- result calc.STOC
STOCH         QORDA
BLOCKS        DISCRETE
 BL BLOCK1    STAGE1    0.4
    RHS       2         50
    RHS       4         30
 BL BLOCK1    STAGE1    0.6
    RHS       2         90
    RHS       4         60
ENDATA
--- result mpi/calc.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    50
    RV2       STAGE1    30
BLOCKS        DISCRETE
 BL BLOCK1    STAGE1    0.4
    RV1       50
    RV2       30
 BL BLOCK1    STAGE1    0.6
    RV1       90
    RV2       60
ENDATA
--- folder
calc.CORE
calc.SMPS
calc.STOC
calc.TIME
mpi/
mpi/calc.CORE
mpi/calc.SMPI
mpi/calc.STOC
mpi/calc.TIME
mpi/readme.txt
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== Sampled distributions: SMPS gives the sample the solve uses, SMPI the distributions
--- file mpi/readme.txt
The SMPI set goes here.
--- input
SET TERSEO 1
MODEL:
MAX = 9 * S - 5 * Q - 2 * E;
S <= D;
S <= Q + E;
E <= C;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPDISTUNIF( 50, 150, D);
@SPDISTNORM( 20, 5, C);
@SPSAMPSIZE( 1, 3);
END
SMPS sample.mps
SMPI mpi/sample.mpi
QUIT
--- result sample.CORE
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L 2
 L 3
 L 4
COLUMNS
 S 1 9
 S 2 1
 S 3 1
 Q 1 -5
 Q 3 -1
 E 1 -2
 E 3 -1
 E 4 1
RHS
 RHS 2 113.1746572785004
 RHS 4 16.71424052237523
BOUNDS
ENDATA
--- result sample.STOC
STOCH         QORDA
BLOCKS        DISCRETE
 BL BLOCK1    STAGE1    0.3333333333333333
    RHS       2         113.1746572785004
    RHS       4         16.71424052237523
 BL BLOCK1    STAGE1    0.3333333333333333
    RHS       2         127.68551801364396
    RHS       4         19.718794618121755
 BL BLOCK1    STAGE1    0.3333333333333333
    RHS       2         56.71517625587962
    RHS       4         22.487191468864918
ENDATA
--- result mpi/sample.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    113.1746572785004
    RV2       STAGE1    16.71424052237523
INDEP         SAMPLED
    RV1       816       STAGE1         50        150 0
    RV2       811       STAGE1         20        5 0
SAMPLES
    STAGE1    3
SEED          1031
ENDATA
--- folder
mpi/
mpi/readme.txt
mpi/sample.CORE
mpi/sample.SMPI
mpi/sample.STOC
mpi/sample.TIME
sample.CORE
sample.SMPS
sample.STOC
sample.TIME
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== Correlated sampled demands: SMPI keeps the pairs, SMPS the sample; chance sets are refused
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 8 * S - 3 * C;
S <= DA + DB;
S <= C;
@FREE( PROFIT);
@SPSTGVAR( 0, C);
@SPSTGRNDV( 1, DA);
@SPSTGRNDV( 1, DB);
@SPDISTNORM( 100, 20, DA);
@SPDISTUNIF( 50, 150, DB);
@SPCORRKENDALL( DA, DB, 0.6);
@SPSAMPSIZE( 1, 3);
END
SMPI corri.mpi
SMPS corrs.mps
MODEL:
SETS:
 O: DV, DP;
ENDSETS
DATA:
 O = A B C; DV = 50 90 110; DP = 0.25 0.5 0.25;
ENDDATA
MIN = 4 * X;
[COVER] X >= D;
@BND( 0, X, 200);
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPDISTTABLE( DV, D, DP);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERVE', COVER);
END
SMPS chance.mps
SMPI chance.mpi
QUIT
--- result corri.STOC
STOCH         QORDA
RANDOM
    RV1       STAGE1    106.72965508229223
    RV2       STAGE1    95.46014862046822
INDEP         SAMPLED
    RV1       811       STAGE1         100       20 0
    RV2       816       STAGE1         50        150 0
SAMPLES
    STAGE1    3
SEED          1031
CORRELATION   KENDALL
    RV1       RV2       0.6
ENDATA
--- result corrs.STOC
STOCH         QORDA
INDEP         DISCRETE
    RHS       3         202.18980370276046 STAGE1 0.3333333333333333
    RHS       3         237.24107572531852 STAGE1 0.3333333333333333
    RHS       3         137.95812508261554 STAGE1 0.3333333333333333
ENDATA
--- folder
corri.CORE
corri.SMPI
corri.STOC
corri.TIME
corrs.CORE
corrs.SMPS
corrs.STOC
corrs.TIME
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2072
  QORDA API routine: KXwriteMPSFile
  SMPS and SMPI files cannot hold chance-constrained sets: the model is not written.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2072
  QORDA API routine: KXwriteMPIFile
  SMPS and SMPI files cannot hold chance-constrained sets: the model is not written.
 
: 
=== SMPS and then SMPI of one base name: the index files differ, the data files are one set, the last written
# two.SMPS still names two.CORE, which now holds the MPI core of SMPI.
--- input
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
SMPS two
SMPI two
QUIT
--- result two.SMPS
    two.CORE
    two.TIME
    two.STOC
--- result two.CORE
QORDA-MPI 1
SENSE -1
DIMENSIONS 4 3 3 43
CONSTANT 9
CONSTANT 1
CONSTANT 5
COLUMN C -1e+30 1e+30
COLUMN C 0 1e+30
COLUMN C 0 1e+30
COLUMN C 0 1e+30
OBJECTIVE 0 4
ROW E 4 22
ROW L 26 7
ROW E 33 10
CODE 1070 -101 1063 0 1070 -101 1063 0 1062 0 1063 1 1003 1062 1 1063
CODE 2 1003 1001 1062 2 1063 3 1003 1002 1002 1070 -101 1063 1 1092 0
CODE 1002 1070 -101 1063 1 1063 2 1001 1063 3 1002
OBJNAME 1
COLNAME 0 PROFIT
COLNAME 1 S
COLNAME 2 L
COLNAME 3 Q
ROWNAME 0 2
ROWNAME 1 3
ROWNAME 2 4
END
--- folder
two.CORE
two.SMPI
two.SMPS
two.STOC
two.TIME
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    two.SMPS
    two.CORE
    two.TIME
    two.STOC
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 SP model written to the following files:
    two.SMPI
    two.CORE
    two.TIME
    two.STOC
 
: 
