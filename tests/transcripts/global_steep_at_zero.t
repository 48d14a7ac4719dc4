# A power below 1 of a sum of squares is steepest at 0, where its value is least: boxes
# around that point become too narrow to split while their values still span 1e-4. The
# global search (GLOBAL 1) tries the point 0 of such a box and proves the minimum.
=== the stretched V sine wave with a whole-number column
--- input
MODEL:
! (X1^2 + X2^2)^0.25 >= 0 and the sine's square plus 0.1 is positive: the least value
  is 0, at (0, 0) only, which the whole-number column X1 = 0 allows;
MIN = (X1^2 + X2^2)^0.25*(@SIN( 50*(X1^2 + X2^2)^0.1)^2 + 0.1);
@BND( -10, X1, 10);
@BND( -10, X2, 10);
@GIN( X1);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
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
         10       1       1    OPTIMAL         0.000        -0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          1.56
 
: 
