# Linear rows that bound a column only together: the global search adds pairs of them
# so that a column cancels, and the row left bounds the others, before it starts. A
# model whose columns no pair closes keeps its ray. The optima are worked by hand in
# the comments.
=== st_qpk1: a concave quadratic over four rows that bound X1 and X2 only in pairs, -3
--- input
MODEL:
! -X1 + 2 X2 <= 3 plus twice 2 X1 - X2 <= 3 is 3 X1 <= 9, and twice the first plus
  the second 3 X2 <= 9. The form -2 X1^2 + 2 X1 X2 - 2 X2^2 is negative definite, so
  a vertex is least: (0, 0) 0, (1, 0) 0, (0, 1) 1, (2, 1) 1, (1, 2) 2, (3, 3) -3;
MIN = 2*X1 - 2*X1^2 + 2*X1*X2 + 3*X2 - 2*X2^2;
[R1] -X1 + X2 <= 1;
[R2] X1 - X2 <= 1;
[R3] -X1 + 2*X2 <= 3;
[R4] 2*X1 - X2 <= 3;
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
         91       7       1    OPTIMAL        -3.000        -3.000
 
  Global optimal solution found.
  Objective value:                             -3.000000
  Objective bound:                             -3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               6
  Total solver iterations:                            91
  Elapsed runtime seconds:                          0.08
 
: 
=== an equality row and an inequality close the box together: -X1 X2 least at (5, 4), -20
--- input
MODEL:
! X1 - X2 = 1 plus -X1 + 2 X2 <= 3 is X2 <= 4, then X1 = X2 + 1 <= 5, and on the row
  X1 X2 = (X2 + 1) X2 grows with X2 >= 0, largest at X2 = 4: -20;
MIN = -X1*X2;
[LINK] X1 - X2 = 1;
[CAP] -X1 + 2*X2 <= 3;
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE        -0.000    -1.000e+30
         16       1       1    OPTIMAL       -20.000       -20.000
 
  Global optimal solution found.
  Objective value:                             -20.00000
  Objective bound:                             -20.00000
  Infeasibilities:                             0.2000000E-08
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.02
 
: 
=== st_qpk1 with free columns: the pairs bound X1 and X2 above only, the ray X1 = X2 = -T stays
--- input
MODEL:
! Along X1 = X2 = -T every row holds (R1, R2 at 0 <= 1, R3, R4 at -T <= 3 for
  T >= 0) and the cost is -5 T - 2 T^2: no least value;
MIN = 2*X1 - 2*X1^2 + 2*X1*X2 + 3*X2 - 2*X2^2;
[R1] -X1 + X2 <= 1;
[R2] X1 - X2 <= 1;
[R3] -X1 + 2*X2 <= 3;
[R4] 2*X1 - X2 <= 3;
@FREE( X1); @FREE( X2);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         81       1       0  UNBOUNDED    -3.611e+38   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
