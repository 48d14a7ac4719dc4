# The global solver at the edges of what it can claim: an objective bounded over its box
# whose values pass the largest double (not "unbounded", and no optimum claimed where
# the evaluator stops), and a column that nothing bounds beside a nonconvex row (a ray:
# "Model is unbounded", not a local optimum). Each answer is worked by hand in its model.
=== a bounded objective past the double range: the best point the evaluator gives, no claim
--- input
MODEL:
! X^-1.5 + cosh X over [700, 712] is continuous on a closed box: bounded, with its
  maximum cosh 712 = 4.9e308 beyond the largest double (1.8e308). The evaluator
  refuses cosh past 710.48, where cosh is 1.8e308: the best point it gives lies there,
  and is only a point;
MAX = X^(-1.5) + @COSH(X);
@BND(700, X, 712);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                            0.1785890E+309
  Infeasibilities:                             0.0000000
  Extended solver steps:                              30
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.06
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X        710.4693           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      0.1785890E+309        1.000000
 
: 
=== a column no row bounds beside a nonconvex row: unbounded
--- input
MODEL:
! Y is integer from 3 up and read by no row: Y = 3, 4, 5, ... with X = 1
  (1^2 >= 1) are all points of the model, and MAX Y has no end;
MAX = Y;
[R1] X^2 >= 1;
@BND(3, Y, 1E30);
@GIN(Y);
@BND(-3, X, 5);
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the same with a continuous column: unbounded
--- input
MODEL:
! As before with Y continuous: Y >= 3 and X = 1 hold every row for every Y;
MAX = Y;
[R1] X^2 >= 1;
@BND(3, Y, 1E30);
@BND(-3, X, 5);
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the ray from a point with a column moved to the scale of its narrow box
# X's box, 0.01 wide at 1e6, is searched as X = 1e6 + X'. Y rises without end as in the
# case above; at the ray's point the objective is Y + (X - 1e6)^2 = 4.2e16 + 0, not
# 1e12 more, as when the model's X was read as X'.
--- input
MODEL:
MAX = Y + (X - 1000000)^2;
[R1] Z^2 >= 1;
@BND( -3, Z, 5);
@BND( 1000000, X, 1000000.01);
@BND( 3, Y, 1E30); @GIN( Y);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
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
          1       1       0   FEASIBLE         3.000    -1.000e+30
        534     514       6  UNBOUNDED     2.086e+59   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       Y       0.2086372E+60       0.0000000
                                       X        1000000.           0.0000000
                                       Z        1.571712           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.2086372E+60        1.000000
                                      R1        1.470280           0.0000000
 
: 
