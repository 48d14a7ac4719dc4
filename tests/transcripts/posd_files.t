# @POSD models: the MPI file SMPI writes keeps the matrix (instruction 1174, its
# dimension and elements: the CODE words 1174 2 3 ...), and a row the semidefinite solver cannot take is named.
=== SMPI writes the @POSD matrix into the MPI file
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
@FOR( L: @FREE( X));
@POSD( X);
END
SMPI posd.mpi
QUIT
--- result posd.mpi
QORDA-MPI 1
SENSE 1
DIMENSIONS 3 2 1 26
CONSTANT 1
COLUMN C -1e+30 1e+30
COLUMN C -1e+30 1e+30
COLUMN C -1e+30 1e+30
OBJECTIVE 0 7
ROW G 7 7
ROW G 14 12
CODE 1070 -101 1063 0 1063 2 1001 1070 -101 1063 1 1062 0 1002 1174 2
CODE 3 0 0 0 1 1 0 2 1 1
OBJNAME 1
COLNAME 0 X(1,1)
COLNAME 1 X(2,1)
COLNAME 2 X(2,2)
ROWNAME 0 2
ROWNAME 1 _R1
END
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== a row that is neither linear nor quadratic beside a @POSD matrix: code 2077, the row named
# X( 1, 1), an element of the matrix, is tied by row 3 to @EXP( Y): the semidefinite
# solver takes linear and convex quadratic rows only, and the message names row 3.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
X( 1, 1) = @EXP( Y);
@FOR( L: @FREE( X));
@POSD( X);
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
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2077
  QORDA API routine: KXsolve
  A row of a model with a semidefinite matrix is neither linear nor quadratic: the semidefinite solver takes linear and convex quadratic rows only.
 
 The row the solver library refused: 3
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== RMPI reads the @POSD matrix back as a set, its lower triangle and @POSD, and solves to the same 2
# By hand: X(1,1) * X(2,2) >= X(2,1)^2 >= 1, so X(1,1) + X(2,2) >= 2 (AM-GM), reached
# at X(1,1) = X(2,2) = X(2,1) = 1.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
@FOR( L: @FREE( X));
@POSD( X);
END
SMPI posd.mpi
RMPI posd.mpi
LOOK ALL
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            3
     row names patched:            2
 
:  
 1] MODEL:
 2] SETS:
 3]  POSD1_I /1..2/;
 4]  POSD1_L( POSD1_I, POSD1_I) | &2 #LE# &1: POSD1_X;
 5] ENDSETS
 6] [_1] MIN= X_1_1 + X_2_2;
 7] [_2] X_2_1 >= 1;
 8] POSD1_X( 1, 1) = X_1_1;
 9] POSD1_X( 2, 1) = X_2_1;
10] POSD1_X( 2, 2) = X_2_2;
11] @FOR( POSD1_L: @FREE( POSD1_X)); @POSD( POSD1_X);
12] @FREE( X_1_1); @FREE( X_2_1); @FREE( X_2_2);
13] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         30    OPTIMAL         2.000         0.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            30
  Elapsed runtime seconds:                          0.12
  Model is convex SDP.
 
: 
=== RMPI: a place the matrix row leaves out is tied to 0, and the names written avoid the file's
# Column POSD1 makes the sets POSDZ1_...; the matrix is [[A, C], [C, 0]]: C is given in
# the upper triangle (matrix row 0, column 1) and place (2, 2) not at all. By hand: a
# semidefinite matrix with a 0 on its diagonal has 0 in that row, so C = 0, A >= 0, and
# the least A + C + POSD1 with POSD1 >= 1 is 1.
--- file zero.mpi
QORDA-MPI 1
SENSE 1
DIMENSIONS 3 2 1 26
CONSTANT 1
COLUMN C -1e+30 1e+30
COLUMN C -1e+30 1e+30
COLUMN C -1e+30 1e+30
OBJECTIVE 0 10
ROW G 10 7
ROW G 17 9
CODE 1070 -101 1063 0 1063 2 1001 1063 1 1001
CODE 1070 -101 1063 1 1062 0 1002 1174 2
CODE 2 0 0 0 2 0 1
COLNAME 0 A
COLNAME 1 POSD1
COLNAME 2 C
END
--- input
TERSE
RMPI zero.mpi
LOOK ALL
GO
QUIT
--- output
@banner
: :  Loading MPI file ...
  Generating ZOLMA equivalent ...
:  
 1] MODEL:
 2] SETS:
 3]  POSDZ1_I /1..2/;
 4]  POSDZ1_L( POSDZ1_I, POSDZ1_I) | &2 #LE# &1: POSDZ1_X;
 5] ENDSETS
 6]  MIN= A + POSD1 + C;
 7] [R1] POSD1 >= 1;
 8] POSDZ1_X( 1, 1) = A;
 9] POSDZ1_X( 2, 1) = C;
10] POSDZ1_X( 2, 2) = 0;
11] @FOR( POSDZ1_L: @FREE( POSDZ1_X)); @POSD( POSDZ1_X);
12] @FREE( A); @FREE( POSD1); @FREE( C);
13] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         13    UNKNOWN         0.000         0.000
         61    OPTIMAL         1.000         0.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            61
  Elapsed runtime seconds:                          0.04
  Model is convex SDP.
 
: 
