# More integer columns whose bounds are not whole numbers, met by using the program on
# models written for no test: the answers are by hand or by enumeration (noted with each
# case), the MPS files also by Cbc's program (cbc FILE solve) and the knapsack of blocks
# by enumeration of the 16 assignments.
=== a MIP start outside an integer column's whole numbers is held within them
# MIN = Y - X with Y >= 1 and X + Y >= 1.7. X within 0 and 0.5 can only be 0, so
# Y = 1.7 and the objective 1.7 (the start 0.5 was taken for 1: X = 1 was reported, above
# its bound). X within 1.2 and 3.7 is 2 or 3: X = 3, Y = 1, objective -2 (the start 5 was
# taken for 4).
--- input
TERSE
SET IPSTRT 2
MODEL:
MIN = Y - X;
@GIN( X);
@BND( 0, X, 0.5);
Y >= 1;
X + Y >= 1.7;
INIT:
X = 0.5;
Y = 1;
ENDINIT
END
GO
SOLUTION
MODEL:
MIN = Y - X;
@GIN( X);
@BND( 1.2, X, 3.7);
Y >= 1;
X + Y >= 1.7;
INIT:
X = 5;
Y = 1;
ENDINIT
END
GO
SOLUTION
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    IPSTRT             1             2
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1.700000
  Objective bound:                              1.700000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              1.700000
  Objective bound:                              1.700000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y        1.700000           0.0000000
                                       X       0.0000000           -2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.700000           -1.000000
                                       2       0.7000000           0.0000000
                                       3       0.0000000           -1.000000
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y        1.000000           0.0000000
                                       X        3.000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -2.000000           -1.000000
                                       2       0.0000000           -1.000000
                                       3        2.300000           0.0000000
 
: 
=== a partial MIP start (IPSTRT 4 and 6) is taken
# X within 0.2 and 1.7 is 1; MIN = X + Y with Y >= 1: 2 (the first partial start ended
# the program).
--- input
TERSE
SET IPSTRT 4
MODEL:
MIN = X + Y;
@GIN( X);
@BND( 0.2, X, 1.7);
Y >= 1;
INIT:
X = 0.7;
ENDINIT
END
GO
SOLUTION
SET IPSTRT 6
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    IPSTRT             1             4
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        1.000000            1.000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000           -1.000000
                                       2       0.0000000           -1.000000
 
:  
   Parameter        Old Value     New Value
    IPSTRT             4             6
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== a MIP start that breaks a set or a semicontinuous column is not taken
# An SOS1 set of three integers within 0 and 1.5 (so 0 or 1), all started at 1: one of
# them may be 1, the best is X( 1) = 1, 3. An integer X that is 0 or within 1.2 and 3.7,
# at most 2.5, is 0 or 2: X = 2 and Y = 1 give Y - X = -1. Both ended in message 191.
--- input
TERSE
SET IPSTRT 2
MODEL:
SETS:
S /1..3/: X, C;
ENDSETS
DATA:
C = 3 2 1;
ENDDATA
MAX = @SUM( S: C * X);
@FOR( S( I): @GIN( X( I)); @BND( 0, X( I), 1.5); @SOS1( 'A', X( I)));
INIT:
X = 1 1 1;
ENDINIT
END
GO
SOLUTION
MODEL:
MIN = Y - X;
@GIN( X);
@SEMIC( 1.2, X, 3.7);
Y >= 1;
X + Y >= 1.7;
X <= 2.5;
INIT:
X = 1;
Y = 1;
ENDINIT
END
GO
SOLUTION
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    IPSTRT             1             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                   X( 1)        1.000000           -3.000000
                                   X( 2)       0.0000000           -2.000000
                                   X( 3)       0.0000000           -1.000000
                                   C( 1)        3.000000           0.0000000
                                   C( 2)        2.000000           0.0000000
                                   C( 3)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000            1.000000
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        -1.000        -1.000
          1       1       0    OPTIMAL        -1.000        -1.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y        1.000000           0.0000000
                                       X        2.000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
                                       2       0.0000000           -1.000000
                                       3        1.300000           0.0000000
                                       4       0.5000000           0.0000000
 
: 
=== a MIP start of a maximization, worse than its optimum
# MAX = -X1 - 2 X3 with X1 within 0 and 2 and X3 binary: 0 at 0, 0 (X3 = 1 from the start
# was reported with it). With X1 0 or within -0.7 and -0.7 (so 0), X2 within 0.2 and 1.7
# (so 1) and X3 binary, MAX = -X1 - X2 - 2 X3 is -1 at 0, 1, 0 (the start's -3 was called
# optimal). MAX = -X, 3 X >= 1, X within 0 and 3 started at 3: -1 at X = 1 (was -3).
# Found by fuzz_solvers.py intbounds. (A maximization now takes no MIP start.)
--- input
TERSE
SET IPSTRT 2
MODEL:
MAX = -X1 - 2 * X3;
@GIN( X1);
@BND( 0, X1, 2);
@BIN( X3);
X1 + X3 <= 5;
INIT:
X1 = 0;
X3 = 1;
ENDINIT
END
GO
SOLUTION
MODEL:
MAX = -X1 - X2 - 2 * X3;
X1 - X2 + 2 * X3 >= -5;
@GIN( X1);
@SEMIC( -0.7, X1, -0.7);
@GIN( X2);
@BND( 0.2, X2, 1.7);
@BIN( X3);
INIT:
X1 = -0.7;
X2 = 0.95;
X3 = 2;
ENDINIT
END
GO
SOLUTION
MODEL:
MAX = -X;
3 * X >= 1;
@GIN( X);
@BND( 0, X, 3);
INIT:
X = 3;
ENDINIT
END
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    IPSTRT             1             2
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000            1.000000
                                      X3       0.0000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000            1.000000
                                       2        5.000000           0.0000000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000            1.000000
                                      X2        1.000000            1.000000
                                      X3       0.0000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000            1.000000
                                       2        4.000000           0.0000000
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== a MIP start beside a hurdle
# MAX = -X, 3 X >= 1, X within 0 and 3 started at 3 has its optimum -1: a hurdle of -2.5
# lets it through, one of -0.5 leaves no solution better than the hurdle (by hand).
--- input
TERSE
SET IPSTRT 2
MODEL:
MAX = -X;
3 * X >= 1;
@GIN( X);
@BND( 0, X, 3);
INIT:
X = 3;
ENDINIT
END
SET HURDLE -2.5
GO
SET HURDLE -0.5
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    IPSTRT             1             2
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    HURDLE              NONE      -2.50000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    HURDLE          -2.50000     -0.500000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  No solution better than the hurdle found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== MPS files with fractional bounds of integer columns, read by RMPS
# Cbc's program on the same files: -4 (LI 0.5 and UI 2.5: X = 2), -4 (the SOS1 set: X2
# within 0 and 2.5 at 2), -2 (X semicontinuous within 0.2 and 0.7: 0).
--- file li.mps
NAME          LIUI
ROWS
 N  OBJ
 L  R1
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    X         OBJ       -1.0           R1        1.0
    MARKER                 'MARKER'                 'INTEND'
    Y         OBJ       -1.0           R1        1.0
RHS
    RHS       R1        10.0
BOUNDS
 LI BND       X         0.5
 UI BND       X         2.5
 UP BND       Y         2.0
ENDATA
--- file sos.mps
NAME          SOSINT
ROWS
 N  OBJ
 L  R1
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    X1        OBJ       -3.0           R1        1.0
    X2        OBJ       -2.0           R1        1.0
    X3        OBJ       -1.0           R1        1.0
    MARKER                 'MARKER'                 'INTEND'
RHS
    RHS       R1        10.0
BOUNDS
 UP BND       X1        0.6
 UP BND       X2        2.5
 LO BND       X3        -0.5
 UP BND       X3        3.5
SOS
 S1 SOS       SET1      1
    X1        1
    X2        2
    X3        3
ENDATA
--- file sc.mps
NAME          SCINT
ROWS
 N  OBJ
 L  R1
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    X         OBJ       -1.0           R1        1.0
    MARKER                 'MARKER'                 'INTEND'
    Y         OBJ       -1.0           R1        1.0
RHS
    RHS       R1        10.0
BOUNDS
 LO BND       X         0.2
 SC BND       X         0.7
 UP BND       Y         2.0
ENDATA
--- input
TERSE
RMPS li.mps
GO
RMPS sos.mps
GO
RMPS sc.mps
GO
QUIT
--- output
@banner
: :  Loading MPS file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== integer members of SOS2 and cardinality sets within fractional bounds
# Enumeration of X( I) in 0, 1, 2 (bounds -0.3 .. 2.5 and -0.1 .. 2.5): 8 for the SOS2
# set with the sum at most 3.5 (X( 2) = 2, X( 3) = 1), 10 for at most two nonzero.
--- input
TERSE
MODEL:
SETS:
S /1..4/: X, C;
ENDSETS
DATA:
C = 1 3 2 1;
ENDDATA
MAX = @SUM( S: C * X);
@FOR( S( I): @GIN( X( I)); @BND( -0.3, X( I), 2.5); @SOS2( 'A', X( I)));
@SUM( S: X) <= 3.5;
END
GO
MODEL:
SETS:
S /1..4/: X, C;
ENDSETS
DATA:
C = 1 3 2 1;
ENDDATA
MAX = @SUM( S: C * X);
@FOR( S( I): @GIN( X( I)); @BND( -0.1, X( I), 2.5); @CARD( 'A', X( I)));
@CARD( 'A', 2);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         8.000         8.000
          2       1       0    OPTIMAL         8.000         8.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              8.000000
  Objective bound:                              8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          8       1       0    OPTIMAL        10.000        10.000
          8       1       0    OPTIMAL        10.000        10.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              10.00000
  Objective bound:                              10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.00
 
: 
=== branch-and-price over blocks whose integer column is held by fractional bounds
# Two agents, four jobs; X( 1, 2) within 0.5 and 1.5 must be 1. Enumeration of the 16
# assignments: agent 1 takes jobs 2 and 3, agent 2 jobs 1 and 4, cost 18. Within 0.2
# and 0.7 it holds no whole number: no point.
--- input
TERSE
SET BNPBLK 1
MODEL:
SETS:
AG /1..2/: CAP;
JB /1..4/;
P( AG, JB): COST, R, X;
ENDSETS
DATA:
CAP = 9 9;
COST = 4 6 3 5
       5 2 6 4;
R = 4 5 3 4
    5 4 4 3;
ENDDATA
MIN = @SUM( P: COST * X);
@FOR( JB( J): [ASN] @SUM( AG( I): X( I, J)) = 1);
@FOR( AG( I): [CAPR] @SUM( JB( J): R( I, J) * X( I, J)) <= CAP( I));
@FOR( P: @GIN( X); @BND( 0, X, 1.5));
@BND( 0.5, X( 1, 2), 1.5);
@FOR( AG( I): @BLOCKROW( I, CAPR( I)));
END
GO
ALTER ALL '0.5, X( 1, 2), 1.5'0.2, X( 1, 2), 0.7'
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN        18.000        18.000
         15       2       0    OPTIMAL        18.000        18.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              18.00000
  Objective bound:                              18.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.00
  Number of branch-and-price blocks:                   2
 
:  
17]@BND( 0.2, X( 1, 2), 0.7);
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
  Number of branch-and-price blocks:                   2
 
: 
=== a CALC loop solving a submodel over three pairs of bounds
# MAX X + Y, Y <= 2: within 0.2 and 0.7 no whole number (status 1, no point); within 0.5
# and 1.5 X = 1; within 1.2 and 2.9 X = 2.
--- input
TERSE
MODEL:
SETS:
K /1..3/: LO, HI;
ENDSETS
DATA:
LO = 0.2 0.5 1.2;
HI = 0.7 1.5 2.9;
L = 0;
H = 0;
ENDDATA
SUBMODEL M:
MAX = X + Y;
@GIN( X);
@BND( L, X, H);
Y <= 2;
ENDSUBMODEL
CALC:
@FOR( K( I):
  L = LO( I); H = HI( I);
  @SOLVE( M);
  @WRITE( 'case ', I, ' status ', @STATUS(), ' X ', X, @NEWLINE( 1));
);
ENDCALC
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
case 1 status 1 X 0
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
case 2 status 0 X 1
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
case 3 status 0 X 2
: 
