# The generated model as model text (GEN, SHOWNL, @GEN) and model files read into
# model text (RMPS, FRMPS, RMPI, RLPF).
=== GEN and SHOWNL need a model
--- input
GEN
SHOWNL
QUIT
--- output
@banner
: : : 
=== GEN lists rows, bounds and types in model text; the listing read back is the same model
--- input
MODEL:
SETS:
 P /A B C/: X, COST;
ENDSETS
DATA:
 COST = 2.5 3 -1;
ENDDATA
MAX = @SUM( P( I): COST( I) * X( I)) - Y + 7;
[CAP] @SUM( P( I): X( I)) <= 10;
X( 1) - ( X( 2) + X( 3)) >= -4;
Y >= 0.1;
@BND( -5, X( 3), 4);
@FREE( Z); Z + Y >= 1;
@GIN( X( 2)); @BIN( B);
B + X( 1) <= 8.3;
@PRIORITY( X( 2), 5);
END
GEN
SET TERSEO 1
GO
MODEL:
 [_1] MAX= - Y + 2.5 * X_A + 3 * X_B - X_C + 7;
 [CAP] X_A + X_B + X_C <= 10;
 [_3] - X_B - X_C + X_A >= - 4;
 [_4] Y >= 0.1;
 [_5] Z + Y >= 1;
 [_6] B + X_A <= 8.3;
 @FREE( Z); @BIN( B); @GIN( X_B); @BND( -5, X_C, 4);
 @PRIORITY( X_B, 5);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= - Y + 2.5 * X_A + 3 * X_B - X_C + 7;
 [CAP] X_A + X_B + X_C <= 10;
 [_3] - X_B - X_C + X_A >= - 4;
 [_4] Y >= 0.1;
 [_5] Z + Y >= 1;
 [_6] B + X_A <= 8.3;
 @FREE( Z); @BIN( B); @GIN( X_B); @BND( -5, X_C, 4);
 @PRIORITY( X_B, 5);
 END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL        55.400        55.400
          2       1       0    OPTIMAL        55.400        55.400
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              55.40000
  Objective bound:                              55.40000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.03
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL        55.400        55.400
          2       1       0    OPTIMAL        55.400        55.400
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              55.40000
  Objective bound:                              55.40000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
: 
=== nonlinear rows keep the parentheses their order of operations needs; SHOWNL lists only them
--- input
MODEL:
MIN = ( X - 2) ^ 2 + ( Y - 1) ^ 2 + X * Y - X / ( Y + Z + 1) - @EXP( -X);
[NL] X * Y - ( Y + Z) >= -3;
-( X ^ 2) + Z <= 5;
X - ( Y - ( Z + 1)) <= 4;
@BND( 0, X, 10); @BND( 0, Y, 10); @BND( 0, Z, 10);
END
GEN
SHOWNL
QUIT
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= ( X - 2) ^ 2 + ( Y - 1) ^ 2 + X * Y - X / ( Y + Z + 1) - @EXP( - X);
 [NL] X * Y - ( Y + Z) >= - 3;
 [_3] - ( X ^ 2) + Z <= 5;
 [_4] - Y + Z + X <= 3;
 @BND( 0, X, 10); @BND( 0, Y, 10); @BND( 0, Z, 10);
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 [_1] MIN= ( X - 2) ^ 2 + ( Y - 1) ^ 2 + X * Y - X / ( Y + Z + 1) - @EXP( - X);
 [NL] X * Y - ( Y + Z) >= - 3;
 [_3] - ( X ^ 2) + Z <= 5;
: 
=== with NONNEG 0 a variable is free unless bounded, so its bounds [0, inf) are listed
# V, bounded by no declaration, is free: its row V >= -2 stays a row and nothing
# is listed for it.
--- input
SET NONNEG 0
MODEL:
MIN = X + 2 * Y - W;
X + Y >= 3;
@BND( 0, X, 1E30); @BND( 0, Y, 1E30); @BND( -1, W, 2);
V >= -2;
END
GEN
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X + 2 * Y - W;
 [_2] X + Y >= 3;
 [_3] V >= - 2;
 @BND( 0, X, 1e+30); @BND( 0, Y, 1e+30); @BND( -1, W, 2);
 END
 
: 
=== names the legal rule would merge stay distinct
--- input
MODEL:
SETS:
 S /1 2/: X;
ENDSETS
MIN = X_1 + 2 * X( 1) + 3 * X( 2);
X_1 + X( 1) >= 1;
X( 1) + X( 2) >= 2;
END
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X_1 + 2 * X_1_2 + 3 * X_2;
 [_2] X_1 + X_1_2 >= 1;
 [_3] X_1_2 + X_2 >= 2;
 END
 
: 
=== @GEN in a CALC section lists the model
--- input
MODEL:
MIN = 3 * X + Y;
X + Y >= 2;
CALC:
 @GEN();
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= 3 * X + Y;
 [_2] X + Y >= 2;
 END
 
: 
=== the read commands: no name, a missing file, errors with and without the line
--- file bad.mps
NAME          BAD
ROWS
 N  COST
 L  LIM1
COLUMNS
    X         COST         1.0   LIM1         1.0
    Y         COST         2.0   LIM1         1.0
RHS
    RHS       LIM1         4.0
BOUNDS
 XX BND       X            4.0
ENDATA
--- file bad.lp
Minimize
 obj: x + 2 y
Subject To
 c1: x + y >= 2
 c2: 3 x + <= 4
End
--- input
MODEL:
MAX = X;
X <= 3;
END
RMPS

RMPS missing.mps
FRMPS missing.mps
RMPI missing.mpi
RLPF missing.lp
RMPS bad.mps
RMPI bad.mps
RLPF bad.lp
LOOK ALL
GO
QUIT
--- output
@banner
: ? ? ? : File name?
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.mps
 
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.mps
 
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.mpi
 
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.lp
 
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:           11
 
  Text of invalid line:
      XX BND       X            4.0
 
:  Loading MPI file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            1
 
  Text of invalid line:
     NAME          BAD
 
:  Loading LP format file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            5
 
:  
1]MAX = X;
2]X <= 3;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      1
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       2
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000            1.000000
                                       2       0.0000000            1.000000
 
: 
=== RMPS and FRMPS read a file (the name after blanks and a tab), RLPF keeps x and X apart, a constant objective stays
--- file fixed.mps
NAME          SMALL
ROWS
 N  COST
 G  DEM
 L  CAP
COLUMNS
    X         COST         2.0   DEM          1.0
    X         CAP          1.0
    Y         COST         3.0   DEM          1.0
RHS
    RHS       DEM          4.0   CAP          3.0
    RHS       COST        -1.5
BOUNDS
 UP BND       Y            2.5
ENDATA
--- file free.mps
NAME SMALL
ROWS
 N COST
 G DEM
COLUMNS
 X COST 2 DEM 1
 Y COST 3 DEM 1
RHS
 RHS DEM 4
BOUNDS
 MI BND X
 UP BND X 1
ENDATA
--- file const.mps
NAME          CONST
ROWS
 N  COST
 G  R1
COLUMNS
    X         R1           1.0
RHS
    RHS       R1           1.0
    RHS       COST        -5.0
ENDATA
--- file case.lp
Minimize
 obj: x + 2 X
Subject To
 c1: x + X >= 2
 c2: x - X <= 1
End
--- input
RMPS 	 fixed.mps
LOOK ALL
SET TERSEO 1
GO
FRMPS free.mps
LOOK ALL
GO
RMPS const.mps
LOOK ALL
RLPF case.lp
LOOK ALL
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE SMALL;
3] [COST] MIN= 2 * X + 3 * Y + 1.5;
4] [DEM] X + Y >= 4;
5] [CAP] X <= 3;
6] @BND( 0, Y, 2.5);
7] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        10.500         1.700
          1    OPTIMAL        10.500         0.000
 
  Global optimal solution found.
  Objective value:                              10.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE SMALL;
3] [COST] MIN= 2 * X + 3 * Y;
4] [DEM] X + Y >= 4;
5] @BND( -1e+30, X, 1);
6] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE CONST;
3] [COST] MIN= 0 + 5;
4] [R1] X >= 1;
5] END
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            1
     row names patched:            0
  Name collisions may have occurred.
 
:  
1] MODEL:
2] [OBJ] MIN= X_2 + 2 * X;
3] [C1] X_2 + X >= 2;
4] [C2] X_2 - X <= 1;
5] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.000         2.000
          2    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: 
=== a column named MAX, MIN, END or TITLE first in a row gets a "+" so that the row reads back as a row
# Without it "[R1] MAX = 2;" reads as a second objective. glpsol --freemps on the
# same file: 6.5 with MAX 2, MIN 3, END 1, TITLE 0.5 and R5's activity 2.5.
--- file kw.mps
NAME          KEYWORDS
ROWS
 N  OBJ
 E  R1
 E  R2
 E  R3
 G  R4
 L  R5
COLUMNS
    MAX       OBJ       1.0          R1        1.0
    MAX       R5        1.0
    MIN       OBJ       1.0          R2        1.0
    END       OBJ       1.0          R3        1.0
    TITLE     OBJ       1.0          R4        1.0
    TITLE     R5        1.0
RHS
    RHS       R1        2.0          R2        3.0
    RHS       R3        1.0          R4        0.5
    RHS       R5        10.0
ENDATA
--- input
RMPS kw.mps
LOOK ALL
SET TERSEO 2
GO
SOLUTION
SET SUBOUT 0
DIVERT gen.zm
GEN
RVRT
TAKE gen.zm
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE KEYWORDS;
3] [OBJ] MIN= MAX + MIN + END + TITLE;
4] [R1] + MAX = 2;
5] [R2] + MIN = 3;
6] [R3] + END = 1;
7] [R4] + TITLE >= 0.5;
8] [R5] + MAX + TITLE <= 10;
9] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
 Model Title: KEYWORDS
                                Variable           Value        Reduced Cost
                                     MAX        2.000000           0.0000000
                                     MIN        3.000000           0.0000000
                                     END        1.000000           0.0000000
                                   TITLE       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        6.500000           -1.000000
                                      R1       0.0000000           -1.000000
                                      R2       0.0000000           -1.000000
                                      R3       0.0000000           -1.000000
                                      R4       0.0000000           -1.000000
                                      R5        7.500000           0.0000000
 
:  
   Parameter        Old Value     New Value
    SUBOUT             2             0
 
: : : : :  
1]TITLE KEYWORDS;
2] [OBJ] MIN= MAX + MIN + END + TITLE;
3] [R1] + MAX = 2;
4] [R2] + MIN = 3;
5] [R3] + END = 1;
6] [R4] + TITLE >= 0.5;
7] [R5] + MAX + TITLE <= 10;
 
: :  
 Model Title: KEYWORDS
                                Variable           Value        Reduced Cost
                                     MAX        2.000000           0.0000000
                                     MIN        3.000000           0.0000000
                                     END        1.000000           0.0000000
                                   TITLE       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        6.500000           -1.000000
                                      R1       0.0000000           -1.000000
                                      R2       0.0000000           -1.000000
                                      R3       0.0000000           -1.000000
                                      R4       0.0000000           -1.000000
                                      R5        7.500000           0.0000000
 
: 
=== a nonlinear row that starts with MAX, MIN or END gets the "+" too, in GEN and in a model read from an MPI file
# The model read back compiles to the same rows (GEN lists them again).
--- input
MODEL:
MIN = MAX + Y + MIN;
[R1] MAX - Y ^ 2 = 0;
[R2] MIN * Y = 1;
[R3] 0 + END * Y >= 1;
Y >= 1;
END
SET TERSEO 1
SET SUBOUT 0
GEN
SMPI nl.mpi
RMPI nl.mpi
LOOK ALL
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    SUBOUT             2             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= MAX + Y + MIN;
 [R1] + MAX - Y ^ 2 = 0;
 [R2] + MIN * Y = 1;
 [R3] + END * Y >= 1;
 [_5] Y >= 1;
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            2
 
:  
1] MODEL:
2] [_1] MIN= MAX + Y + MIN;
3] [R1] + MAX - Y ^ 2 = 0;
4] [R2] + MIN * Y = 1;
5] [R3] + END * Y >= 1;
6] [_5] Y >= 1;
7] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= MAX + Y + MIN;
 [R1] + MAX - Y ^ 2 = 0;
 [R2] + MIN * Y = 1;
 [R3] + END * Y >= 1;
 [_5] Y >= 1;
 END
 
: 
=== RMPI reads instruction lists; x - (y + x * y) keeps its parentheses; a failed read keeps the model
--- file nl.mpi
QORDA-MPI 1
SENSE 1
DIMENSIONS 2 1 4 37
CONSTANT 1
CONSTANT 2
CONSTANT 1
CONSTANT 2
COLUMN C 0 10
COLUMN C 0 10
OBJECTIVE 0 23
ROW G 23 14
CODE 1063 0 1062 0 1002 1062 3 1005 1063 1 1062 1 1002 1062 3 1005
CODE 1001 1063 0 1063 1 1003 1001
CODE 1063 0 1063 1 1063 0 1063 1 1003 1001 1002 1062 2 1002
TITLE a nonlinear model
COLNAME 0 x
COLNAME 1 y
ROWNAME 0 link
END
--- file bad.mps
NAME          BAD
ROWS
 N  COST
 L  LIM1
COLUMNS
    X         COST         1.0   LIM1         1.0
RHS
    RHS       LIM1         4.0   LIM2         1.0
ENDATA
--- input
RMPI nl.mpi
LOOK ALL
RMPS bad.mps
LOOK ALL
GEN
QUIT
--- output
@banner
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE a nonlinear model;
3]  MIN= ( X - 1) ^ 2 + ( Y - 2) ^ 2 + X * Y;
4] [LINK] X - ( Y + X * Y) - 1 >= 0;
5] @BND( 0, X, 10); @BND( 0, Y, 10);
6] END
 
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            8
 
  Text of invalid line:
         RHS       LIM1         4.0   LIM2         1.0
 
:  
1] MODEL:
2] TITLE a nonlinear model;
3]  MIN= ( X - 1) ^ 2 + ( Y - 2) ^ 2 + X * Y;
4] [LINK] X - ( Y + X * Y) - 1 >= 0;
5] @BND( 0, X, 10); @BND( 0, Y, 10);
6] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
TITLE a nonlinear model;
 [_1] MIN= ( X - 1) ^ 2 + ( Y - 2) ^ 2 + X * Y;
 [LINK] X - ( Y + X * Y) - 1 >= 0;
 @BND( 0, X, 10); @BND( 0, Y, 10);
 END
 
: 
=== with RCMPSN the names are generated, and nothing is patched
--- file small.mps
NAME          SMALL
ROWS
 N  cost
 G  dem.1
 L  cap.1
COLUMNS
    x.1       cost         2.0   dem.1        1.0
    x.1       cap.1        1.0
    y         cost         3.0   dem.1        1.0
RHS
    RHS       dem.1        4.0   cap.1        3.0
ENDATA
--- input
SET RCMPSN 1
RMPS small.mps
LOOK ALL
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    RCMPSN             0             1
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [ROBJ] MIN= 2 * C1 + 3 * C2;
3] [R1] C1 + C2 >= 4;
4] [R2] C1 <= 3;
5] END
 
: 
=== a row and a column of one name, and a row named like a listed member, stay apart
--- file same.mps
NAME          SAME
ROWS
 N  COST
 G  X
COLUMNS
    X         COST         2.0   X            1.0
RHS
    RHS       X            4.0
ENDATA
--- input
RMPS same.mps
LOOK ALL
SET TERSEO 1
GO
MODEL:
SETS:
 S /1 2/: X;
ENDSETS
MIN = X( 1) + X( 2);
[X_1] X( 1) + 2 * X( 2) >= 2;
END
GEN
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
  Name collisions may have occurred.
 
:  
1] MODEL:
2] TITLE SAME;
3] [COST] MIN= 2 * X;
4] [X_2] X >= 4;
5] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X_1_2 + X_2;
 [X_1] X_1_2 + 2 * X_2 >= 2;
 END
 
: 
=== SMPI writes a start only where the model gives one: X's INIT value 2, none for Y; the file read back solves to X = 3, Y = 1, 3 x 3 + 2 x 1 = 11 (by hand)
--- input
SET TERSEO 1
MODEL:
MAX = 3 * X + 2 * Y;
X + Y <= 4;
X + 3 * Y <= 6;
X <= 3;
INIT:
X = 2;
ENDINIT
END
SMPI start.mpi
RMPI start.mpi
GO
QUIT
--- result start.mpi
QORDA-MPI 1
SENSE -1
DIMENSIONS 2 3 6 43
CONSTANT 3
CONSTANT 2
CONSTANT 4
CONSTANT 3
CONSTANT 6
CONSTANT 3
COLUMN C 0 1e+30 2
COLUMN C 0 1e+30
OBJECTIVE 0 13
ROW L 13 10
ROW L 23 13
ROW L 36 7
CODE 1070 -101 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1070 -101 1063
CODE 0 1063 1 1001 1062 2 1002 1070 -101 1063 0 1062 3 1063 1 1003
CODE 1001 1062 4 1002 1070 -101 1063 0 1062 5 1002
OBJNAME 1
COLNAME 0 X
COLNAME 1 Y
ROWNAME 0 2
ROWNAME 1 3
ROWNAME 2 4
END
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            4
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
: 
=== An undefined value (0/0 of a calculation) in a bound is listed as 0/0, and the listing compiles back to the same model
--- input
MODEL:
CALC:
U = 0/0;
ENDCALC
MAX = X + Y;
@BND( 0, X, U);
Y <= 3;
END
SET TERSEO 1
GEN
MODEL:
[_1] MAX= X + Y;
[_2] Y <= 3;
@BND( 0, X, (0/0));
END
GEN
SET TERSEO 0
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= X + Y;
 [_2] Y <= 3;
 @BND( 0, X, (0/0));
 END
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= X + Y;
 [_2] Y <= 3;
 @BND( 0, X, (0/0));
 END
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
: 
