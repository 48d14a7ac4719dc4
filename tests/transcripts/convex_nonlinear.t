# Nonlinear models that are not quadratic, proven convex by the rules over their
# expressions (a logarithm, exponential, power, reciprocal, absolute value, x log x) and
# claimed as global optima within 1e-7 of the bound their multipliers give; and models
# that must not be proven. Each optimum is from outside zolma, as each case's name says.
# GLOBAL 0 runs print no bound; GLOBAL 1 runs print it beside the optimum.
=== the largest entropy over four outcomes for a mean of 3.2 is proven (cvxopt: 1.18061052)
--- input
MODEL:
SETS:
  OUT /1..4/: V, P;
ENDSETS
DATA:
  V = 1 2 3 4;
ENDDATA
MAX = -@SUM( OUT( I): P( I) * @LOG( P( I)));
@SUM( OUT( I): P( I)) = 1;
@SUM( OUT( I): V( I) * P( I)) = 3.2;
END
TERSE
GO
SOLUTION P
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         1.181         1.181
 
  Global optimal solution found.
  Objective value:                              1.180611
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              1.180611
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                   P( 1)       0.7875564E-01       0.1154319E-08
                                   P( 2)       0.1461879           0.0000000
                                   P( 3)       0.2713572           0.0000000
                                   P( 4)       0.5036992           0.0000000
 
: 
=== the same entropy with the global solver: the optimum and its bound (cvxopt: 1.18061052)
--- input
MODEL:
SETS:
  OUT /1..4/: V, P;
ENDSETS
DATA:
  V = 1 2 3 4;
ENDDATA
MAX = -@SUM( OUT( I): P( I) * @LOG( P( I)));
@SUM( OUT( I): P( I)) = 1;
@SUM( OUT( I): V( I) * P( I)) = 3.2;
END
TERSE
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         1.181         1.181
 
  Global optimal solution found.
  Objective value:                              1.180611
  Objective bound:                              1.180611
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
 
: 
=== a log barrier over the unit box with a budget row is proven (cvxopt: 3.60797072 at 0.37232, 0.70020, 0.42748)
--- input
MODEL:
SETS:
  A /1..3/: X, C;
ENDSETS
DATA:
  C = 1 -2 0.5;
ENDDATA
MIN = @SUM( A( J): C( J) * X( J) - @LOG( X( J)) - @LOG( 1 - X( J)));
@SUM( A( J): X( J)) <= 1.5;
@FOR( A( J): @BND( 0, X( J), 1));
END
TERSE
SET GLOBAL 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         3.608         3.608
 
  Global optimal solution found.
  Objective value:                              3.607971
  Objective bound:                              3.607971
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                              3.607971
  Objective bound:                              3.607971
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.3723250           0.0000000
                                   X( 2)       0.7001971           0.0000000
                                   X( 3)       0.4274779           0.0000000
 
: 
=== a sum of exponentials over free columns is proven (cvxopt: 5.44297505)
--- input
MODEL:
SETS:
  A /1..5/: X, C;
ENDSETS
DATA:
  C = 0.1 0.5 0.3 0.9 0.7;
ENDDATA
MIN = @SUM( A( J): @EXP( X( J)) - C( J) * X( J));
@SUM( A( J): X( J)) >= 1;
@FOR( A( J): @FREE( X( J)));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         5.443         5.443
 
  Global optimal solution found.
  Objective value:                              5.442975
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.06
 
: 
=== a concave utility of logarithms maximised under a budget is proven (by hand: X = 10 W / (7 P), 0.12960099)
--- input
MODEL:
SETS:
  A /1..4/: X, P, W;
ENDSETS
DATA:
  P = 1 2 3 4;
  W = 1 1 2 3;
ENDDATA
MAX = @SUM( A( J): W( J) * @LOG( X( J)));
@SUM( A( J): P( J) * X( J)) <= 10;
END
TERSE
SET GLOBAL 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         0.130         0.130
 
  Global optimal solution found.
  Objective value:                             0.1296010
  Objective bound:                             0.1296010
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                             0.1296010
  Objective bound:                             0.1296010
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                   X( 1)        1.428571           0.0000000
                                   X( 2)       0.7142857           0.0000000
                                   X( 3)       0.9523810           0.0000000
                                   X( 4)        1.071429           0.0000000
 
: 
=== reciprocals of positive columns, an absolute value and a square of a sum are proven (a refined grid: 8.6056778)
--- input
MODEL:
MIN = 1 / X + 4 / Y + @ABS( X - Y) + ( X + Y) ^ 2;
X + Y >= 1;
@BND( 0.01, X, 10); @BND( 0.01, Y, 10);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.872         0.000
          9    OPTIMAL         8.606         0.000
 
  Global optimal solution found.
  Objective value:                              8.605678
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.08
 
: 
=== a power above 1, an even power, a square root and an exponential row are proven (cvxopt: 3.11211002)
--- input
MODEL:
MAX = 2 * X + Y - X ^ 1.5 - Y ^ 4 + @SQRT( X + Y);
@EXP( X) + Y ^ 2 <= 5;
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.972         0.226
          8    OPTIMAL         3.112         0.000
 
  Global optimal solution found.
  Objective value:                              3.112110
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.07
 
: 
=== x log x maximised is no convex model: its optimum stays local (the vertex 0.97 ln 0.97 + 0.03 ln 0.01 = -0.1677005)
--- input
MODEL:
SETS:
  A /1..4/: X;
ENDSETS
MAX = @SUM( A( J): X( J) * @LOG( X( J)));
@SUM( A( J): X( J)) = 1;
@FOR( A( J): @BND( 0.01, X( J), 1));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         67       1       0  LOCAL_OPT        -0.168   -1.000e+307
 
  Local optimal solution found.
  Objective value:                            -0.1677005
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            67
  Elapsed runtime seconds:                          0.28
 
: 
=== a convex function kept outside a circle is no convex model: local (e + 1 = 3.718282 at a corner of the arc)
--- input
MODEL:
MIN = @EXP( X) + @EXP( Y);
X ^ 2 + Y ^ 2 >= 1;
@BND( 0, X, 2); @BND( 0, Y, 2);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         4.685         0.294
         43  LOCAL_OPT         3.718         0.000
 
  Local optimal solution found.
  Objective value:                              3.718282
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.23
 
: 
=== the logarithm of a form that may be negative within the bounds is proven over the points where it has a value (hand: Y = 0, X = 4, LOG( 5) - 0.4 = 1.209438)
--- input
MODEL:
MAX = @LOG( X - Y + 1) - 0.1 * X;
X + Y <= 4;
@BND( 0, X, 10); @BND( 0, Y, 10);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         1.209         1.209
 
  Global optimal solution found.
  Objective value:                              1.209438
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.11
 
: 
=== a row the user marks convex that the rules do not prove is no proof (X = 5, Y = 0.8)
--- input
MODEL:
MIN = - X - Y;
X * Y <C= 4;
@BND( 0, X, 5); @BND( 0, Y, 5);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -3.104         0.101
         46  LOCAL_OPT        -5.800         0.000
 
  Local optimal solution found.
  Objective value:                             -5.800000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.11
 
: 
=== the largest of two convex terms plus a square: its optimum, claimed (a refined grid: 0.82718403 at X = -0.35173)
--- input
MODEL:
MIN = @SMAX( @EXP( X), ( Y - 1) ^ 2) + X ^ 2;
X + Y >= 1;
@FREE( X); @FREE( Y);
END
TERSE
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.186         1.247
          8    OPTIMAL         0.827         0.000
 
  Global optimal solution found.
  Objective value:                             0.8271840
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             0.8271840
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X      -0.3517337           0.0000000
 
: 
