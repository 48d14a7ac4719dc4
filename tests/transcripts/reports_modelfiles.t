# The model-file writers (SMPS free MPS, SMPI the library's MPI text, SLPF an LP
# file) and VECTOR, the set-based listing of a linear model.
#
# The plant model: min 2A + 3B - C, A free, B integer >= 0, C in [-3, 10];
# C <= 4 gives C = 4; A - B = 1 and A + B + C >= 5.5 give 2B + 1 >= 1.5, so B = 1,
# A = 2 and the optimum is 4 + 3 - 4 = 3, which the vectorized text solves to again.
=== VECTOR lists the plant model, and the listing solves to the same optimum
--- file vec.zm
 MODEL:
 TITLE Plant;
  SETS:
     COL: OBJ, SLB, SUB, TYPEC, X;
     ROW: RHS, TYPER;
     NONZ( ROW, COL): COEF;
  ENDSETS
  DATA:
     COL, OBJ, SLB, SUB, TYPEC =
        X_A, 2, -1e+30, 1e+30, 3
        X_B, 3, 0, 1e+30, 2
        X_C, -1, -3, 10, 3
     ;
     ROW, RHS, TYPER =
        DEMAND, 5.5, -1
        BAL, 1, 0
        CAPC, 4, 1
     ;
     NONZ, COEF =
        DEMAND, X_A, 1
        BAL, X_A, 1
        DEMAND, X_B, 1
        BAL, X_B, -1
        DEMAND, X_C, 1
        CAPC, X_C, 1
     ;
  ENDDATA
  MIN = @SUM( COL( J): OBJ( J) * X( J));
  @FOR( ROW( I) | TYPER( I) #GT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) <= RHS( I)
  );
  @FOR( ROW( I) | TYPER( I) #EQ# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) = RHS( I)
  );
  @FOR( ROW( I) | TYPER( I) #LT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) >= RHS( I)
  );
  @FOR( COL( J) | TYPEC( J) #LT# 3:
     @GIN( X( J))
  );
  @FOR( COL( J):
     @BND( SLB( J), X( J), SUB( J))
  );
 END
--- input
SET TERSEO 1
MODEL:
TITLE Plant;
SETS:
 P /A B C/: X, COST;
ENDSETS
DATA:
 COST = 2 3 -1;
ENDDATA
MIN = @SUM(P(I): COST(I) * X(I));
[DEMAND] @SUM(P(I): X(I)) >= 5.5;
[BAL] X(1) - X(2) = 1;
[CAPC] X(3) <= 4;
@GIN(X(2)); @FREE(X(1)); @BND(-3, X(3), 10);
END
VECTOR
GO
TAKE vec.zm
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 MODEL:
TITLE Plant;
 
  SETS:
     COL: OBJ, SLB, SUB, TYPEC, X;
     ROW: RHS, TYPER;
     NONZ( ROW, COL): COEF;
  ENDSETS
 
  DATA:
     COL, OBJ, SLB, SUB, TYPEC =
        X_A, 2, -1e+30, 1e+30, 3
        X_B, 3, 0, 1e+30, 2
        X_C, -1, -3, 10, 3
     ;
 
     ROW, RHS, TYPER =
        DEMAND, 5.5, -1
        BAL, 1, 0
        CAPC, 4, 1
     ;
 
     NONZ, COEF =
        DEMAND, X_A, 1
        BAL, X_A, 1
        DEMAND, X_B, 1
        BAL, X_B, -1
        DEMAND, X_C, 1
        CAPC, X_C, 1
     ;
  ENDDATA
 
  MIN = @SUM( COL( J): OBJ( J) * X( J));
 
  @FOR( ROW( I) | TYPER( I) #GT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) <= RHS( I)
  );
 
  @FOR( ROW( I) | TYPER( I) #EQ# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) = RHS( I)
  );
 
  @FOR( ROW( I) | TYPER( I) #LT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) >= RHS( I)
  );
 
  @FOR( COL( J) | TYPEC( J) #LT# 3:
     @GIN( X( J))
  );
 
  @FOR( COL( J):
     @BND( SLB( J), X( J), SUB( J))
  );
 
 END
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         3.000         3.000
          1       1       0    OPTIMAL         3.000         3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         3.000         3.000
          1       1       0    OPTIMAL         3.000         3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
: 
=== VECTOR refuses a nonlinear model and an empty session
--- input
VECTOR
MODEL:
MIN = X * Y + X;
X + Y >= 2;
END
VECTOR
QUIT
--- output
@banner
:  
 [Error Code:    5]
 
  There is no current model.
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== SMPS, SMPI and SLPF write the plant model
--- input
SET TERSEO 1
MODEL:
TITLE Plant;
SETS:
 P /A B C/: X, COST;
ENDSETS
DATA:
 COST = 2 3 -1;
ENDDATA
MIN = @SUM(P(I): COST(I) * X(I));
[DEMAND] @SUM(P(I): X(I)) >= 5.5;
[BAL] X(1) - X(2) = 1;
[CAPC] X(3) <= 4;
@GIN(X(2)); @FREE(X(1)); @BND(-3, X(3), 10);
END
SMPS plant.mps
SMPI plant.mpi
SLPF plant.lp
SET RCMPSN 1
SMPS numbered.mps
QUIT
--- result plant.mps
NAME Plant FREE
ROWS
 N 1
 G DEMAND
 E BAL
 L CAPC
COLUMNS
 X(A) 1 2
 X(A) DEMAND 1
 X(A) BAL 1
 MARKER 'MARKER' 'INTORG'
 X(B) 1 3
 X(B) DEMAND 1
 X(B) BAL -1
 MARKER 'MARKER' 'INTEND'
 X(C) 1 -1
 X(C) DEMAND 1
 X(C) CAPC 1
RHS
 RHS DEMAND 5.5
 RHS BAL 1
 RHS CAPC 4
BOUNDS
 FR BND X(A)
 PL BND X(B)
 UP BND X(C) 10
 LO BND X(C) -3
ENDATA
--- result plant.lp
\Problem name: Plant

Minimize
 _1: 2 X(A) + 3 X(B) - 1 X(C)
Subject To
 DEMAND: 1 X(A) + 1 X(B) + 1 X(C) >= 5.5
 BAL: 1 X(A) - 1 X(B) = 1
 CAPC: 1 X(C) <= 4
Bounds
 X(A) free
 -3 <= X(C) <= 10
Generals
 X(B)
End
--- result numbered.mps
NAME Plant FREE
ROWS
 N ROBJ
 G R001
 E R002
 L R003
COLUMNS
 C001 ROBJ 2
 C001 R001 1
 C001 R002 1
 MARKER 'MARKER' 'INTORG'
 C002 ROBJ 3
 C002 R001 1
 C002 R002 -1
 MARKER 'MARKER' 'INTEND'
 C003 ROBJ -1
 C003 R001 1
 C003 R003 1
RHS
 RHS R001 5.5
 RHS R002 1
 RHS R003 4
BOUNDS
 FR BND C001
 PL BND C002
 UP BND C003 10
 LO BND C003 -3
ENDATA
--- folder
numbered.mps
plant.lp
plant.mpi
plant.mps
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
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  
   Parameter        Old Value     New Value
    RCMPSN             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== The writers' errors: no model, a folder that does not exist, a folder as the file
--- file sub/keep.txt
kept
--- input
SMPS none.mps
SMPI none.mpi
SLPF none.lp
MODEL:
MAX = 3 * X + 2 * Y;
X + Y <= 4;
END
SMPS no_such_folder/x.mps
SLPF sub
SMPI

QUIT
--- folder
sub/
sub/keep.txt
--- output
@banner
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:    7]
 
 Unable to open file:
    no_such_folder/x.mps
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:    7]
 
 Unable to open file:
    sub
 
: File name?
: 
=== A bound that is not a number (CALC's 0/0) is refused by every writer, as by GO, and no file is left
--- input
MODEL:
CALC:
 Z = 0;
 U = Z / Z;
ENDCALC
MAX = X + Y;
X + 2 * Y <= 4;
@BND( 0, X, U);
END
SMPS nan.mps
SMPI nan.mpi
SLPF nan.lp
GO
QUIT
--- folder
--- output
@banner
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== A write that fails leaves the old file as it was
--- file keep.lp
\ the old LP file
Minimize
 obj: x
End
--- input
MODEL:
MIN = @EXP( X) * Y + X;
X + Y >= 2;
END
SLPF keep.lp
SMPS keep.lp
QUIT
--- result keep.lp
\ the old LP file
Minimize
 obj: x
End
--- folder
keep.lp
--- output
@banner
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteLPFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteMPSFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
: 
=== @SMPS and @SMPI in a CALC section
--- input
SET TERSEO 1
MODEL:
MAX = 3 * X + 2 * Y;
[CAP] X + Y <= 4;
[LIM] X <= 3;
CALC:
 @SMPS( 'calc.mps');
 @SMPI( 'calc.mpi');
ENDCALC
END
GO
QUIT
--- folder
calc.mpi
calc.mps
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
