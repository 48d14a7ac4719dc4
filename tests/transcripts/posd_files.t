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
