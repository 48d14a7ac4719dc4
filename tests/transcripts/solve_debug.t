# DEBUG and @DEBUG: the irreducible infeasible set of an infeasible LP and of an
# integer model (as model text and as names), the unbounded set of an unbounded LP,
# and the refusals (no model, a feasible model, a model that does not compile, a
# nonlinear model). Hand check of the sets: in the first
# model CAP and DEM alone contradict (X + Y <= 4 and >= 6) and each alone is feasible;
# in the second TOT needs X(1) + X(2) + X(3) >= 10 while each X(I) is at most 2, and
# dropping any of the four makes it feasible; in the integer model 2X + 2Y = 3 has no
# integer point; in the unbounded model Y alone grows without end (X - Y <= 1), and
# bounding Y bounds X too.
# DUAL of max 3X + 5Y, X <= 4, 2Y <= 12, 3X + 2Y <= 18 is, by hand,
# min 4A + 12B + 18C, A + 3C >= 3, 2B + 2C >= 5 (one dual per row, one row per column).
=== DEBUG of an infeasible LP, in full and terse
--- input
MODEL:
MAX = 3 * X + 5 * Y;
[CAP] X + Y <= 4;
[DEM] X + Y >= 6;
[LIM] X <= 10;
END
DEBUG
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [CAP] X + Y <= 4;
  [DEM] X + Y >= 6;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  CAP
  DEM
 
: 
=== DEBUG of bounds over a set
--- input
MODEL:
SETS:
 P /1..3/: X;
ENDSETS
MIN = @SUM( P( I): X( I));
@FOR( P( I): @BND( -5, X( I), 2));
[TOT] @SUM( P( I): X( I)) >= 10;
[R2] X( 1) - X( 2) <= 100;
END
DEBUG
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [TOT] X_1 + X_2 + X_3 >= 10;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  X_1 <=  2;
  X_2 <=  2;
  X_3 <=  2;
 
 !Domains of the variables above:;
  @FREE( X_1);
  @FREE( X_2);
  @FREE( X_3);
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  TOT
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  X( 1)
  X( 2)
  X( 3)
 
: 
=== DEBUG of an infeasible integer model, and its necessary rows
--- input
MODEL:
MIN = X + Y;
[A] 2 * X + 2 * Y = 3;
[B] X <= 5;
@GIN( X); @GIN( Y);
END
DEBUG
MODEL:
MAX = X1 + X2;
[NEED1] X1 >= 5;
[CAP1] X1 <= 3;
[NEED2] X2 >= 5;
[CAP2] X2 <= 3;
@GIN( X1); @GIN( X2);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [A] 2 * X + 2 * Y = 3;
 
 !Domains of the variables above:;
  @FREE( X);
  @GIN( X);
  @FREE( Y);
  @GIN( Y);
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.);
  [NEED2] X2 >= 5;
  [CAP2] X2 <= 3;
 
 !Domains of the variables above:;
  @FREE( X2);
  @GIN( X2);
 
: 
=== DEBUG of an unbounded LP
--- input
MODEL:
MAX = X + Y;
[A] X - Y <= 1;
END
DEBUG
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  Y
 
: 
=== DEBUG refusals: no model, a feasible model
--- input
DEBUG
MODEL:
MAX = X + Y;
[A] X + Y <= 1;
END
DEBUG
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
 
 [Error Code:  123]
 
  Models must be either infeasible or unbounded to be debugged.
 
: 
=== @DEBUG in a CALC section
--- input
MODEL:
MAX = 3 * X + 5 * Y;
[CAP] X + Y <= 4;
[DEM] X + Y >= 6;
CALC:
 @DEBUG();
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.200e+11         0.000
          1 INFEASIBLE        30.000         2.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              2.000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [CAP] X + Y <= 4;
  [DEM] X + Y >= 6;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
 
: 
=== DEBUG refusals: a model that does not compile; a nonlinear model is debugged
# X * X >= 4 with X <= 1 and X >= 0 has no point; without X >= 0, X = -2; without
# either row a point is plain. Each member dropped alone from the model frees it.
--- input
MODEL:
MAX = X + ;
END
DEBUG
MODEL:
MIN = X;
[A] X * X >= 4;
[B] X <= 1;
END
DEBUG
QUIT
--- output
@banner
: ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      1]  MAX = X + ;
                    ^
 
 
 [Error Code:   88]
 
  Solution is currently undefined.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [A] X * X >= 4;
  [B] X <= 1;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  X >=  0;
 
: 
=== DUAL lists the dual of a product mix and leaves the model as it was
--- input
SET TERSEO 2
MODEL:
MAX = 3 * X + 5 * Y;
[A] X <= 4;
[B] 2 * Y <= 12;
[C] 3 * X + 2 * Y <= 18;
END
DUAL
LOOK ALL
MODEL:
MAX = X + Y;
X + Y + Z <= 3;
@GIN( Z);
END
DUAL
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :  
 MODEL:
  MIN= 4 * A + 12 * B + 18 * C;
 [X] A + 3 * C >= 3;
 [Y] 2 * B + 2 * C >= 5;
 END
 
:  
1]MAX = 3 * X + 5 * Y;
2][A] X <= 4;
3][B] 2 * Y <= 12;
4][C] 3 * X + 2 * Y <= 18;
 
: ? ? ? ? :  
 [Error Code:  272]
 
  Dual models may only be generated for linear programs.
 
: 
=== @GENDUAL in a CALC section: the statements after it run on the user's model
--- input
SET TERSEO 2
MODEL:
MAX = 3 * X + 5 * Y;
[A] X <= 4;
[B] 2 * Y <= 12;
[C] 3 * X + 2 * Y <= 18;
CALC:
@GENDUAL();
@SOLVE();
@WRITE( "after: ", X, " ", Y, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? :  
 MODEL:
  MIN= 4 * A + 12 * B + 18 * C;
 [X] A + 3 * C >= 3;
 [Y] 2 * B + 2 * C >= 5;
 END
 
after: 2 6
: 
