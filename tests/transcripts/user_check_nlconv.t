# General convex nonlinear models as users write them, with optima from outside zolma:
#   a geometric program in log variables with a posynomial row: 4.45766464 (scipy SLSQP 1e-15 (3 starts))
#   softplus with a quadratic pull over 20 values: 23.23119003 (Newton in numpy)
#   a linear objective with a log barrier of weight 1e-3 on the simplex: -0.6165338419 (hand: x_i = mu/(c_i - l), l by bisection)
#   a line fit minimizing the 1.5-power of absolute residuals: 5.711664283 (scipy Nelder-Mead 1e-12)
#   a logistic regression over six points with its feature times 100: 2.968750 (scipy BFGS
#   2.96874998 on the unscaled feature; the factor only rescales the slope)
=== a geometric program in log variables with a posynomial row
--- input
MODEL:
MIN = @EXP( U - V) + @EXP( V + W);
@LOG( 2 * @EXP( 0 - U - W) + @EXP( U + V)) <= 0;
W <= 1;
@FREE( U); @FREE( V); @FREE( W);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         13       1       0    OPTIMAL         4.458         4.458
 
  Global optimal solution found.
  Objective value:                              4.457665
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.08
 
: 
=== softplus with a quadratic pull over 20 values
--- input
MODEL:
SETS: S/1..20/: X, T; ENDSETS
DATA: T = 1.095 0.943 -3.17 -1.16 1.259 -5.618 0.348 -1.904
-6.73 -4.674 -2.976 2.782 3.449 -0.065 5.591 -1.404
-0.014 2.609 0.194 4.128; ENDDATA
MIN = @SUM( S( I): @LOG( 1 + @EXP( X( I))) + 0.5 * ( X( I) - T( I)) ^ 2);
@FOR( S( I): @FREE( X( I)));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        23.639         0.000
          5    OPTIMAL        23.231         0.000
 
  Global optimal solution found.
  Objective value:                              23.23119
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.10
 
: 
=== a linear objective with a log barrier of weight 1e-3 on the simplex
--- input
MODEL:
SETS: S/1..8/: X, C; ENDSETS
DATA: C = -0.6676 0.9863 0.9335 -0.5353 0.7435 -0.4043 -0.5172 0.0188; ENDDATA
MIN = @SUM( S( I): C( I) * X( I)) - 0.001 * @SUM( S( I): @LOG( X( I)));
@SUM( S( I): X( I)) = 1;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -2.010         4.034
         12    OPTIMAL        -0.617         0.000
 
  Global optimal solution found.
  Objective value:                            -0.6165338
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.05
 
: 
=== a line fit minimizing the 1.5-power of absolute residuals
--- input
MODEL:
SETS: S/1..10/: X, Y; ENDSETS
DATA: X = 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0
9.0 10.0; Y = 2.43 5.927 6.49 9.867 11.98 13.115 15.955 16.975
17.714 21.269; ENDDATA
MIN = @SUM( S( I): @ABS( Y( I) - A - B * X( I)) ^ 1.5);
@FREE( A); @FREE( B);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         25       1       0    OPTIMAL         5.712         5.712
 
  Global optimal solution found.
  Objective value:                              5.711664
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.05
 
: 
=== a logistic regression whose feature is written times 100
--- input
MODEL:
SETS: OBS/1..6/: T, L; ENDSETS
DATA: T = -2.1 -0.4 0.3 1.2 0.8 2.5; L = 0 0 1 0 1 1; ENDDATA
MIN = @SUM( OBS( I): @LOG( 1 + @EXP( B0 + B1 * 100 * T( I))) - L( I) * ( B0 + B1 * 100 * T( I)));
@FREE( B0); @FREE( B1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         2.969         2.969
 
  Global optimal solution found.
  Objective value:                              2.968750
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.03
 
: 
