# Flat rays judged in the numbers the model prints: a direction counts only when every
# square stays, every row keeps and the objective falls along it exactly in those
# numbers, and a general convex objective falls along a square's flat direction while its
# other terms stay bounded. Answers by hand arithmetic in fractions of the printed numbers
# and by glpsol --exact on the recession LP.
=== two squares whose linear forms are proportional only to the last printed digit (0.24953972891370013 where 0.375 times 0.6654392771032004 is 0.24953972891370015): no flat direction, so never unbounded (by hand, in fractions of the printed numbers: the forms' determinant is -3.98e-12, not 0; glpsol --exact on the recession LP: 0). Its optimum, -8.29e21 at Y1 = 1.28e27 (by hand, in fractions: with z and w the two forms, (z + 2.146)^2 - 1.82e11 z - 4.86e11 w, w + 0.5 = 2), lies where no double point holds the row; the point kept is the best on the way out whose row holds by its own coefficients, a feasible point and no more
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( 149306.29531461262 * Y0 + 0.6654392771032004 * Y1 + 2.146) ^ 2 + -141109.52887972922 * Y0 + -0.6289202867695312 * Y1;
[QROW] ( -55989.860742979734 * Y0 + -0.24953972891370013 * Y1 + 0.5) ^ 2 <= 4;
@FREE( Y0);
@FREE( Y1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        577       1       0   FEASIBLE     -1597.650   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The objective improves along a direction flat to the rounding of the model's numbers but not as written: its optimum lies beyond double precision. The point is not proven; no bound is.
 
  Feasible solution found.
  Objective value:                             -1597.650
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           577
  Elapsed runtime seconds:                          0.38
 
: 
=== a square and a quadratic row exactly proportional in the printed numbers (-0.2 times each coefficient): unbounded (by hand, in fractions of the printed numbers: along t (1733936.4215585662, 116.34833474507234) both forms stay and the objective falls by 0.11106 t)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( 116.34833474507234 * Y0 + -1733936.4215585662 * Y1 + -11.872) ^ 2 + 79.00500911766908 * Y0 + -1177409.7429577087 * Y1;
[QROW] ( -23.269666949014468 * Y0 + 346787.28431171324 * Y1 + 0.5) ^ 2 <= 4;
@FREE( Y0);
@FREE( Y1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000      1832.742
         49  UNBOUNDED     5.578e+18         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a column in no square, no row, with a cost of 3.476e-7 beside a square whose null direction's linear terms cancel: unbounded (by hand: Y1 falls without end; glpsol --exact on the recession LP: -3.4758e-07)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( 226779.90004013557 * Y0 + -0.002639202305118093 * Y2 + 11.188) ^ 2 + 30186.581569349633 * Y0 + 3.475796516077967e-07 * Y1 + -0.00035130316067413 * Y2;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== three squares over four columns of sizes 2e-4 to 2e5 with a slope of 1e-10: unbounded (glpsol --exact on the recession LP: -1.031414398e-10)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( 0.005136572422891215 * Y0 + 0.22740477704902395 * Y1 + 1252853.7199797283 * Y2 + -3652179.236189455 * Y3 + -15.597) ^ 2 + ( -0.005136572422891215 * Y0 + -0.07580159234967465 * Y1 + -501141.48799189134 * Y2 + 1217393.0787298183 * Y3 + -8.914) ^ 2 + ( -0.003081943453734729 * Y0 + 0.2084543789616053 * Y1 + 1002282.9759837827 * Y2 + -3347830.9665070004 * Y3 + 4.552) ^ 2 + 0.0017372170231589835 * Y0 + 0.39066768498881294 * Y1 + 2033879.8514787825 * Y2 + -6274223.550690675 * Y3;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== an exponential beside a square of a difference, all columns free: unbounded, the local solver's iteration cap never reached (by hand: Y = Z = t gives exp(X) - t)
--- input
SET TERSEO 1
MODEL:
MIN = @EXP( X) - Y + ( Y - Z) ^ 2; @FREE( X); @FREE( Y); @FREE( Z);
END
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a slope of 1e-6 along a square of a difference while a decreasing exponential stays bounded: unbounded (by hand: at X = 0, Y = Z = t gives 1 - 1e-6 t + exp(-t - 5))
--- input
SET TERSEO 1
MODEL:
MIN = @EXP( X) - 1E-6 * Y + ( Y - Z) ^ 2 + @EXP( 0 - Z - 5);
END
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== an integer column and a continuous one of size 1e-3 whose rows the ray keeps at a rate of exactly 0, falling by 1.8e-8 a step: unbounded (by hand, in fractions of the printed numbers: along t (-1, 0, 1000, 0), whole in X1, the three squares and R1, R2, R3 stay, X1 falls from its bound and the objective falls by 0.00000001769885771586 t)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 0.151 * ( 1e0 * X1 - 3e3 * X2 + 1e-3 * X3 - 1e0 * X4 + 0.5) ^ 2 + 1 * ( 2e0 * X1 - 2e3 * X2 + 2e-3 * X3 + 3e0 * X4 + 0.5) ^ 2 + 7e-8 * ( 1e0 * X1 + 2e3 * X2 + 1e-3 * X3 + 3e0 * X4 - 0.5) ^ 2 + 1.58400155179923847724e0 * X1 + 3.24800309179923847724e3 * X2 + 1.58400153410038076138e-3 * X3 + 8.41600462e0 * X4;
[R1] 1e0 * X1 + 2e3 * X2 + 1e-3 * X3 - 1e0 * X4 <= -2.0;
[R2] 1e0 * X1 - 3e3 * X2 + 1e-3 * X3 - 1e0 * X4 >= 1.5;
[R3] -1e3 * X2 - 2e0 * X4 <= -2.5;
@GIN( X1);
@BND( -1E30, X1, 0.0);
@BND( -0.001, X2, 1E30);
@FREE( X3);
@GIN( X4);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         19       3       1  UNBOUNDED         0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
