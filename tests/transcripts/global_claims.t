# The global solver's claims on models where a wrong "Global optimal" was printed before:
# fixed and zero-width columns in products, integer columns at 0, factors 0, huge boxes,
# closing gaps at an optimum of 0, a pole in a quotient and an unbounded exponential.
# Each model's optimum is worked by hand (or by enumeration) in its comment. MULTIS 1
# keeps the local solves of a model the search does not take to one start.
=== a column fixed at 0 in a product: x sin x + 0.1 x y with y in [0, 0]
--- input
MODEL:
! y held at 0: the product term vanishes and the minimum is that of x sin x on
  [0, 12]: sin x + x cos x = 0 at x = 11.0855 (tan x = -x), 11.0855 sin(11.0855)
  = 11.0855 * (-0.99596) = -11.04071;
MIN = X*@SIN(X) + 0.1*X*Y;
@BND(0, X, 12);
@BND(0, Y, 0);
END
SET TERSEO 2
SET MULTIS 1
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
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -11.04071
  Objective bound:                             -11.04072
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        11.08554           0.0000000
                                       Y       0.0000000            1.108554
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -11.04071           -1.000000
 
: 
=== integer columns branched to [0, 0]: x sin x + 0.1 x y, x in 0..12 and y in 0..3 integers
--- input
MODEL:
! 0.1 x y >= 0, so y = 0 is best for every x, of the whole x, 11 sin 11 = 11 * (-0.999990)
  = -10.99989 (8 sin 8 = 7.91, 5 sin 5 = -4.79): the optimum is (11, 0);
MIN = X*@SIN(X) + 0.1*X*Y;
@BND(0, X, 12);
@BND(0, Y, 3);
@GIN(X);
@GIN(Y);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -10.99989
  Objective bound:                             -11.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X        11.00000          -0.9513075
                                       Y       0.0000000            1.100000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -10.99989           -1.000000
 
: 
=== MIN = X^3 over [-1e8, 1e8] with a row: the least value -1e24 at the lower bound
--- input
MODEL:
! x^3 is increasing: its least value on the box is (-1e8)^3 = -1e24, and x + y <= 5 holds
  there, the local solve's stationary point 0 is no optimum;
MIN = X^3;
X + Y <= 5;
@BND(-1E8, X, 1E8);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                            -0.1000000E+25
  Objective bound:                            -0.1000000E+25
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            64
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X      -0.1000000E+09       0.3000000E+17
                                       Y       0.4999795E+08       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      -0.1000000E+25       -1.000000
                                       2       0.5000205E+08       0.0000000
 
: 
=== MIN = X^3 over [-1e8, 1e8] beside a column unbounded above: -1e24 all the same
--- input
MODEL:
! As above, with x + y >= 0 and y >= 0 unbounded above: at x = -1e8, y = 1e8 the row
  holds and x^3 = -1e24, the least x^3 takes anywhere on the box. No relaxation of the
  boxes near the ends fits double precision, so the proof is the objective's range;
MIN = X^3;
X + Y >= 0;
@BND(-1E8, X, 1E8);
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
 
:   Global optimal solution found.
  Objective value:                            -0.1000000E+25
  Objective bound:                            -0.1000000E+25
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           133
  Elapsed runtime seconds:                          0.24
 
                                Variable           Value        Reduced Cost
                                       X      -0.1000000E+09       0.3000000E+17
                                       Y       0.1000500E+09       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      -0.1000000E+25       -1.000000
                                       2        50026.00           0.0000000
 
: 
=== a column too narrow to split, read by a sine through a quotient of size 1e31
--- input
MODEL:
! x in [1e-31, 1e-29] is narrower than any split, but 1/x runs over [1e29, 1e31], where
  the sine takes every value in [-1, 1] many times over: the bound 1.5 is not closed by
  treating the box as a point, and the answer is not proven;
MAX = @SIN(1/X) + 0.5;
@BND(1E-31, X, 1E-29);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                              1.121294
  Objective bound:                              1.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.08
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.121294            1.000000
 
: 
=== a column fixed at 3.54 by its bounds
--- input
MODEL:
! x = 3.54: x^2 = 12.5316 and sin(3.54) = -0.38795, so the objective is 12.5316 + 0.61205 y,
  least at y = 0: 12.5316;
MIN = X^2 + @SIN(X)*Y + Y;
@BND(3.54, X, 3.54);
@BND(0, Y, 10);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              12.53160
  Objective bound:                              12.53160
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        3.540000            7.080000
                                       Y       0.0000000           0.6120491
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.53160           -1.000000
 
: 
=== a column fixed at 3.54 by an equality, SUBOUT 0
--- input
MODEL:
! the same model as above with x fixed by its row: 12.5316 at y = 0;
MIN = X^2 + @SIN(X)*Y + Y;
X = 3.54;
@BND(0, X, 10);
@BND(0, Y, 10);
END
SET TERSEO 2
SET MULTIS 1
SET SUBOUT 0
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    SUBOUT             2             0
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              12.53160
  Objective bound:                              12.53160
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        3.540000           0.0000000
                                       Y       0.0000000           0.6120491
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.53160           -1.000000
                                       2       0.0000000           -7.080000
 
: 
=== GLBOPT 0: an objective constant once an equality fixes x ends at once
--- input
MODEL:
! x = 0 makes x y + 5 the number 5 everywhere in the box;
MIN = X*Y + 5;
X = 0;
@BND(-1, X, 1);
@BND(-1, Y, 1);
END
SET TERSEO 2
SET MULTIS 1
SET GLBOPT 0
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLBOPT         0.100000E-04   0.00000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y       -1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.000000           -1.000000
                                       2       0.0000000            1.000000
 
: 
=== two small general integers in a product: every point enumerated
--- input
MODEL:
! x3^2 <= 8 leaves x3 in 0..2, the six points give (x4, x3) = (0, *): 9.61,
  (1, 0): 4.41, (1, 1): 0.76, (1, 2): 4.41 - 7.3 = -2.89, the least;
MIN = (X4 - 3.1)^2 - 3.65*X4*X3;
X3^2 <= 8;
@BND(0, X3, 3);
@BND(0, X4, 1);
@GIN(X3);
@GIN(X4);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -2.890000
  Objective bound:                             -2.890000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                      X4        1.000000           -11.50000
                                      X3        2.000000           -3.650000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -2.890000           -1.000000
                                       2        4.000000           0.0000000
 
: 
=== a term with a factor 0 in the objective: 2xy - x - y + 0 z z on the unit cube
--- input
MODEL:
! 2xy - x - y is bilinear, least at a corner: (1, 0) and (0, 1) give -1, (0, 0) 0,
  (1, 1) 0, the z term is 0 everywhere;
MIN = 2*X*Y - X - Y + 0*Z*Z;
@BND(0, X, 1);
@BND(0, Y, 1);
@BND(0, Z, 1);
END
SET TERSEO 2
SET MULTIS 1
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
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            73
  Elapsed runtime seconds:                          0.23
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        1.000000           -1.000000
                                       Z       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
 
: 
=== a term with a factor 0 in a row: the row holds on the whole cube
--- input
MODEL:
! x + y <= 2 < 3 everywhere on the cube: the optimum is the one above, -1;
MIN = 2*X*Y - X - Y;
X + Y + 0*Z*Z <= 3;
@BND(0, X, 1);
@BND(0, Y, 1);
@BND(0, Z, 1);
END
SET TERSEO 2
SET MULTIS 1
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
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           130
  Elapsed runtime seconds:                          0.22
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        1.000000           -1.000000
                                       Z       0.1426490           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
                                       2        2.000000           0.0000000
 
: 
=== a binary column at 0: -2 n sin x + n^2/2 + n x + cos(n + x)
--- input
MODEL:
! n = 0 leaves cos x, least at x = pi: -1, n = 1 gives -2 sin x + 0.5 + x + cos(1 + x),
  whose least value on [0, 4] is -0.8083 (a grid of 4001 points): the optimum is n = 0;
MIN = -2*N*@SIN(X) + 0.5*N^2 + N*X + @COS(N + X);
@BIN(N);
@BND(0, X, 4);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                            87
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                       N       0.0000000            3.141593
                                       X        3.141593           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
 
: 
=== a shifted Griewank function: optimum 0 at (1, 2), the gap closes at 0
--- input
MODEL:
! every term is at least 0 at (1, 2) and cos 0 * cos 0 = 1: the value there is 0, and
  1 + s/4000 - c1 c2 >= 0 everywhere since c1 c2 <= 1;
MIN = 1 + ((X - 1)^2 + (Y - 2)^2)/4000 - @COS(X - 1)*@COS((Y - 2)/@SQRT(2));
@BND(-10, X, 10);
@BND(-10, Y, 10);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: 
=== a shifted Rastrigin function: optimum 0 at (0.5, -0.3)
--- input
MODEL:
! each coordinate's term t^2 - 10 cos(2 pi t) + 10 is at least 0, and 0 only at t = 0;
MIN = 20 + (X - 0.5)^2 - 10*@COS(2*3.141592653589793*(X - 0.5)) + (Y + 0.3)^2 -
      10*@COS(2*3.141592653589793*(Y + 0.3));
@BND(-5.12, X, 5.12);
@BND(-5.12, Y, 5.12);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.5000000           0.0000000
                                       Y      -0.3000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: 
=== a quotient whose divisor's box holds 0: the boxes at the pole are bounded and closed
--- input
MODEL:
! |y| <= 1 makes (x/y)^2 >= x^2, so the objective is at least 2x^2 - x + 0.25, least
  at x = 0.25: 0.125, reached at y = 1 (and -1). Near y = 0 the quotient has no bound
  until the search splits the pole off;
MIN = (X/Y)^2 + (X - 0.5)^2;
@BND(0, X, 1);
@BND(-1, Y, 1);
END
SET TERSEO 2
SET MULTIS 1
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
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.1250000
  Objective bound:                             0.1249999
  Infeasibilities:                             0.0000000
  Extended solver steps:                               8
  Total solver iterations:                            88
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.2500000           0.0000000
                                       Y        1.000000          -0.1250000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1250000           -1.000000
 
: 
=== an exponential without a finite bound: unbounded, not clipped where the exponential overflows
--- input
MODEL:
! exp(x) >= 1 holds for every x >= 0: x grows without end;
MAX = X;
@EXP(X) >= 1;
@FREE(X);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== A concave row pins a column within 2e-7: the claim is the corner's value
# QROW holds for X1 <= 1, so X1 = 1, and the objective is then a linear quotient whose
# divisor stays below 0: its minimum is at a corner, (X2, X3) = (-0.6, 0.4), where it is
# -5.3 / -5.072 = 1.0449526814 (by hand; the other corners give 1.0834, 1.1694, 1.2609).
# The relaxation of the box left by the row (X1 within 2e-7 of 1) once found no point in
# it, though the local solve's point lay there, and 1.04506 was called global; with the
# row loosened by 1e-9 of its own size, not of 1, the search proves the corner within
# its optimality tolerance (1e-5 of the value).
--- input
SET TERSEO 1
MODEL:
MIN = (-1.3 * X1 - X2 - 4.6) / (-3 * X1 - 1.08 * X2 - 0.3 * X3 - 2.6);
@BND( 1, X1, 4.6); @BND( -3, X2, -0.6); @BND( -0.2, X3, 0.4);
[QROW] X1 / (X1 + 1) <= 0.5;
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         68       1       1    OPTIMAL         1.045         1.045
 
  Global optimal solution found.
  Objective value:                              1.044953
  Objective bound:                              1.044953
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.09
 
: 
