# SET NONNEG 0: variables are free unless something bounds them. The parameter is
# read when the model is generated, so it works set before or after MODEL:, and a
# model generated under one setting is generated again under the other. Answers are
# worked by hand in each case; the files written under NONNEG 0 also solve to the same
# optimum in glpsol and Cbc's program (noted where they are written, and checked again
# by examples/check/model_files_check.py).
=== (X + 3)^2 is 0 at X = -3 with free variables, 9 at X = 0 again after SET NONNEG 1
# By hand: free X gives the minimum 0 at X = -3; with X >= 0 the least value is at
# X = 0, 9, where the derivative 2 (X + 3) = 6 is the reduced cost.
--- input
SET NONNEG 0
MODEL:
MIN = ( X + 3) ^ 2;
END
TERSE
GO
SOLU
SET NONNEG 1
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.001         0.100
          5    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X       -3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
:  
   Parameter        Old Value     New Value
    NONNEG             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.316         0.100
          7    OPTIMAL         9.000         0.000
 
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            6.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000           -1.000000
 
: 
=== an LP entered under NONNEG 1 is unbounded after SET NONNEG 0; GEN lists no bounds
# By hand: with X, Y >= 0 the optimum is 0 at X = Y = 0. With free X and Y the row
# X >= -3 is the only limit on X: take X = -5 - Y (on X + Y = -5) and let Y fall,
# so that X >= -3 holds; the objective X + 2 Y = -5 + Y falls without end.
--- input
MODEL:
MIN = X + 2 * Y;
X + Y >= -5;
X >= -3;
END
TERSE
GO
SET NONNEG 0
GEN
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X + 2 * Y;
 [_2] X + Y >= - 5;
 [_3] X >= - 3;
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -10.000         0.000
          1  UNBOUNDED       -10.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a variable solved out by an equality may be negative under NONNEG 0
# By hand: X = -3 cannot hold for X >= 0 (message 72); with free variables X = -3
# and the least Y >= X is -3.
--- input
MODEL:
MIN = Y;
X = -3;
Y >= X;
END
TERSE
GO
SET NONNEG 0
GO
SOLU
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:   72]
 
  Unable to solve for fixed variable:
    X
  in constraint:
    2
  Loosening the variable's bounds may help.
 
  The error occurred on or near the following line:
     2]X = -3;
 
 
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             -3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y       -3.000000           0.0000000
                                       X       -3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -3.000000           -1.000000
                                       2       0.0000000           -1.000000
                                       3       0.0000000           -1.000000
 
: 
=== free, bounded, integer and binary variables under NONNEG 0: GEN, MPS and LP files
# By hand, part by part. W is a free integer at most 2.5: -W is least at W = 2, -2.
# V is free (@FREE says what NONNEG 0 already gives) with V >= -2 - 2 Z, so Z + V is
# least at V = -2 - 2 Z: -2 - Z, and Z = 4 (its upper bound), V = -10: -6. X + 2 Y with
# X + Y >= -5 and X - Y <= 3 is least at their crossing X = -1, Y = -4 (along
# X + Y = -5 the objective -5 + Y falls as Y does, and X - Y = -5 - 2 Y <= 3 stops it
# at Y = -4): -9. U >= 0 by its bound and U >= Y + 2 = -2 by R5: U = 0 (without the
# bound U = -2 and the optimum would be 2 less). B = 0. Optimum -9 - 6 - 2 = -17.
# glpsol --freemps and cbc on nn.mps, glpsol --cpxlp on nn.lp all give -17.
--- input
SET NONNEG 0
MODEL:
MIN = X + 2 * Y + Z + V - W + U + 0.5 * B;
[R1] X + Y >= -5;
[R2] X - Y <= 3;
[R3] Y >= -10;
[R4] B + X >= -20;
[R5] U - Y >= 2;
[R6] V + 2 * Z >= -2;
@BND( 0, Z, 4); @GIN( W); W <= 2.5; @FREE( V); @BIN( B); @BND( 0, U, 1E30);
END
GEN
SMPS nn.mps
SLPF nn.lp
TERSE
GO
SOLU
QUIT
--- result nn.mps
NAME QORDA FREE
ROWS
 N 1
 G R1
 L R2
 G R3
 G R4
 G R5
 G R6
 L 8
COLUMNS
 X 1 1
 X R1 1
 X R2 1
 X R4 1
 Y 1 2
 Y R1 1
 Y R2 -1
 Y R3 1
 Y R5 -1
 Z 1 1
 Z R6 2
 V 1 1
 V R6 1
 MARKER 'MARKER' 'INTORG'
 W 1 -1
 W 8 1
 MARKER 'MARKER' 'INTEND'
 U 1 1
 U R5 1
 MARKER 'MARKER' 'INTORG'
 B 1 0.5
 B R4 1
 MARKER 'MARKER' 'INTEND'
RHS
 RHS R1 -5
 RHS R2 3
 RHS R3 -10
 RHS R4 -20
 RHS R5 2
 RHS R6 -2
 RHS 8 2.5
BOUNDS
 FR BND X
 FR BND Y
 UP BND Z 4
 FR BND V
 FR BND W
 UP BND B 1
ENDATA
--- result nn.lp
\Problem name: 

Minimize
 _1: 1 X + 2 Y + 1 Z + 1 V - 1 W + 1 U + 0.5 B
Subject To
 R1: 1 X + 1 Y >= -5
 R2: 1 X - 1 Y <= 3
 R3: 1 Y >= -10
 R4: 1 B + 1 X >= -20
 R5: 1 U - 1 Y >= 2
 R6: 1 V + 2 Z >= -2
 _8: 1 W <= 2.5
Bounds
 X free
 Y free
 0 <= Z <= 4
 V free
 W free
 0 <= B <= 1
Generals
 W
 B
End
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X + 2 * Y + Z + V - W + U + 0.5 * B;
 [R1] X + Y >= - 5;
 [R2] X - Y <= 3;
 [R3] Y >= - 10;
 [R4] B + X >= - 20;
 [R5] U - Y >= 2;
 [R6] V + 2 * Z >= - 2;
 [_8] W <= 2.5;
 @BND( 0, Z, 4); @GIN( W); @BND( 0, U, 1e+30); @BIN( B);
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL       -17.000       -17.000
          4       1       0    OPTIMAL       -17.000       -17.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -17.00000
  Objective bound:                             -17.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                             -17.00000
  Objective bound:                             -17.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X       -1.000000           0.0000000
                                       Y       -4.000000           0.0000000
                                       Z        4.000000           -1.000000
                                       V       -10.00000           0.0000000
                                       W        2.000000           -1.000000
                                       U       0.0000000            1.000000
                                       B       0.0000000           0.5000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -17.00000           -1.000000
                                      R1       0.0000000           -1.500000
                                      R2       0.0000000           0.5000000
                                      R3        6.000000           0.0000000
                                      R4        19.00000           0.0000000
                                      R5        2.000000           0.0000000
                                      R6       0.0000000           -1.000000
                                       8       0.5000000           0.0000000
 
: 
=== a model read from an MPS file under NONNEG 0 keeps its nonnegative column
# By hand: X >= 0 (no bound given in the file) and Y free; 2 X + Y with X + Y >= -4
# is least at X = 0, Y = -4: -4 (glpsol --freemps gives -4). Were X free too, the
# objective X - 4 along X + Y = -4 would fall without end.
--- file pos.mps
NAME POS
ROWS
 N OBJ
 G R1
COLUMNS
 X OBJ 2
 X R1 1
 Y OBJ 1
 Y R1 1
RHS
 RHS R1 -4
BOUNDS
 FR BND Y
ENDATA
--- input
SET NONNEG 0
FRMPS pos.mps
LOOK ALL
TERSE
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE POS;
3] [OBJ] MIN= 2 * X + Y;
4] [R1] X + Y >= - 4;
5] @BND( 0, X, 1e+30); @FREE( Y);
6] END
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -4.000         0.000
          1    OPTIMAL        -4.000         0.000
 
  Global optimal solution found.
  Objective value:                             -4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
 
 Model Title: POS
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y       -4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ       -4.000000           -1.000000
                                      R1       0.0000000           -1.000000
 
: 
=== attribute variables and members inserted at run time are free under NONNEG 0
# By hand: each square is least at 0: Y( I) = -I for I = 1, 2, 3, and the members
# B and C inserted into T get X( B) = -2, X( C) = -3; the sum is 0.
--- input
SET NONNEG 0
MODEL:
SETS:
S /A B C/: Y;
T( S): X;
ENDSETS
SUBMODEL M:
MIN = @SUM( S( I): ( Y( I) + I) ^ 2) + @SUM( T( I): ( X( I) + I) ^ 2);
ENDSUBMODEL
CALC:
@SET( 'TERSEO', 2);
@INSERT( T, B);
@INSERT( T, C);
@SOLVE( M);
@WRITE( Y( A), ' ', Y( B), ' ', Y( C), ' ', X( B), ' ', X( C), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
-1 -2 -3 -2 -3
: 
=== DEBUG of an infeasible LP names no bounds of free variables
# By hand: X + Y >= 1 and X + Y <= -1 contradict each other whatever the signs, so
# with free variables both rows are needed and no bound is. With X, Y >= 0, row B
# alone contradicts the two bounds.
--- input
SET NONNEG 0
MODEL:
MIN = X;
[A] X + Y >= 1;
[B] X + Y <= -1;
[C] X - Y <= -5;
END
TERSE
DEBUG
SET NONNEG 1
DEBUG
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  A
  B
 
:  
   Parameter        Old Value     New Value
    NONNEG             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  B
 
 Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.)
  X
  Y
 
: 
=== @SET of NONNEG in a CALC section takes effect at the next @SOLVE
# By hand: ( X + 3)^2 is least at X = 0 for X >= 0 and at X = -3 for free X.
--- input
MODEL:
SUBMODEL M:
MIN = ( X + 3) ^ 2;
ENDSUBMODEL
CALC:
@SET( 'TERSEO', 2);
@SOLVE( M);
@WRITE( X, @NEWLINE( 1));
@SET( 'NONNEG', 0);
@SOLVE( M);
@WRITE( X, @NEWLINE( 1));
@SET( 'NONNEG', 1);
@SOLVE( M);
@WRITE( X, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
0
-3
0
: 
