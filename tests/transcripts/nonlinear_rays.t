# Models without an optimum along a ray that moves columns read nonlinearly, integer
# models whose ray moves by whole steps, a feasible integer model whose root relaxation
# runs off, and an infimum that is not attained. Each answer is worked by hand in its
# model. The linear parts are LPs whose rays glpsol confirms ("LP HAS UNBOUNDED PRIMAL
# SOLUTION" for max x + y st 2 x - 3 y = 1 with x, y >= 0, and for min -x with 1 <= y
# <= 2, x >= 0).
=== two logarithms whose columns move together: unbounded, globally and locally
--- input
MODEL:
! Along (1, 1) from (1, 1) both rows keep X - Y = 0, and LOG( X) + LOG( Y) =
  2 LOG( 1 + t) grows without end: no optimum;
MAX = @LOG( X) + @LOG( Y);
X - Y <= 3;
Y - X <= 3;
END
SET TERSEO 2
SET GLOBAL 0
GO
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
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== integer columns along an equality, beside a bounded sine: unbounded
--- input
MODEL:
! 2 X - 3 Y = 1 holds at (2, 1) and at every (2 + 3 k, 1 + 2 k): the objective is
  5 k + 3 plus 0.01 SIN( X), which stays within 0.01: no optimum;
MAX = X + Y + 0.01 * @SIN( X);
[R1] 2 * X - 3 * Y = 1;
@GIN( X); @GIN( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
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
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a product made affine by a column its rows bound: unbounded
--- input
MODEL:
! The rows keep Y in [1, 2], and held there - X * Y falls by Y a unit of X while
  @SIN( X) stays in [-1, 1]: no optimum;
MIN = @SIN( X) - X * Y;
[R] Y >= 1;
[R2] Y <= 2;
END
SET TERSEO 2
SET GLOBAL 0
GO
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
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a feasible integer model whose root relaxation runs off: a point is reported
--- input
MODEL:
! I = 0, X = 0 holds the row, and the maximum is 1E24 (I = 1E12, |X| <= 10^6.5);
MAX = I ^ 2;
[P] I - 0.1 * X ^ 2 >= 0;
@BND( -1E12, X, 1E12);
@GIN( I);
@BND( 0, I, 1E12);
END
SET TERSEO 1
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
       3011       2       0   FEASIBLE         1.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The local solver stopped at its own cap of 3000 iterations a run (parameter 99003; no iteration limit was set), and what it left is not proven. Its best point, if it found one, is kept as feasible.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                          3021
  Elapsed runtime seconds:                          4.88
 
: 
=== an infimum that is not attained is no local optimum
--- input
MODEL:
! 1 / X falls toward 0 as X grows and never reaches it: no point is optimal;
MIN = 1 / X;
X >= 1;
END
SET TERSEO 1
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        132       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           132
  Elapsed runtime seconds:                          0.35
 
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
        132       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           132
  Elapsed runtime seconds:                          0.34
 
: 
=== an optimum far out stays an optimum
--- input
MODEL:
! With U = X / 1E7, 1E6 ( U - 1)^2 + SIN( U) is least where 2E6 ( U - 1) = -COS( U),
  at U = 1 - 2.7E-7 (X = 9999997.3): the slope there is 0, and a step farther out
  raises the objective;
MIN = 1E6 * ( X / 1E7 - 1) ^ 2 + @SIN( X / 1E7);
END
SET TERSEO 1
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    999999.538         0.000
         40  LOCAL_OPT         0.841         0.000
 
  Local optimal solution found.
  Objective value:                             0.8414709
  Infeasibilities:                             0.0000000
  Total solver iterations:                            40
  Elapsed runtime seconds:                          0.60
 
: 
=== an integer point that rounding breaks is no incumbent: the search splits it
--- input
MODEL:
! Z = 1E6 I with Z <= 999999.5 and I whole leaves only I = 0, Z = 0: the optimum
  is 0. The relaxation's I = 0.9999995 is within 1E-6 of 1, but rounded to 1 it
  breaks R by 0.5;
MAX = Z - 1E-9 * I ^ 2;
[R] Z - 1000000 * I = 0;
[C] Z <= 999999.5;
@GIN( I);
@BND( 0, I, 10);
END
SET TERSEO 1
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         18       1       0    OPTIMAL         0.000        -0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.38
  Model is convex quadratic
 
: 
