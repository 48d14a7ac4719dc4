# Convex models as users write them, with answers from outside zolma.
# Least squares through residual rows, the regressor T entered twice (and three times)
# beside an intercept column of 1e-3 and a T^2 column of size 1e3: numpy's lstsq gives
# the least sum of squares 0.09448222418 (the same with the third copy); with a ridge
# term 0.01 |B|^2 it gives 3.032540539 (lstsq on A stacked over 0.1 I).
# The maximum entropy of a die whose mean is 4.5: p_i proportional to exp(l i), l found by
# bisection, entropy 1.613581098. Relative entropy sum p log(p / q) over weights q of 1e-6
# to 1 is least at p = q / sum q, where it is -log(sum q) = -0.4189083416. The sum
# e^(a_i x_i) with a = (1, 2, 0.5, 3) and sum x = 1 is least where every a_i e^(a_i x_i) is
# equal: 4.17412314 (the common value found by bisection).
=== least squares with a regressor entered twice, columns of 1e-3 to 1e3
--- input
MODEL:
SETS:
 OBS /1..10/: Y, R;
 VARS /1..4/: B;
 OV( OBS, VARS): A;
ENDSETS
DATA:
 Y = 2.4797 2.9836 3.208 3.5022 3.8505 4.0221 4.099 3.7958 3.956 3.9387;
 A =
0.001 1 1000 1
0.001 2 4000 2
0.001 3 9000 3
0.001 4 16000 4
0.001 5 25000 5
0.001 6 36000 6
0.001 7 49000 7
0.001 8 64000 8
0.001 9 81000 9
0.001 10 100000 10;
ENDDATA
MIN = @SUM( OBS( I): R( I) ^ 2);
@FOR( OBS( I): R( I) = Y( I) - @SUM( VARS( J): A( I, J) * B( J)));
@FOR( OBS( I): @FREE( R( I)));
@FOR( VARS( J): @FREE( B( J)));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.094         0.000
          1    OPTIMAL         0.094         0.000
 
  Global optimal solution found.
  Objective value:                             0.9448222E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== the same regressor entered three times
--- input
MODEL:
SETS:
 OBS /1..10/: Y, R;
 VARS /1..5/: B;
 OV( OBS, VARS): A;
ENDSETS
DATA:
 Y = 2.4797 2.9836 3.208 3.5022 3.8505 4.0221 4.099 3.7958 3.956 3.9387;
 A =
0.001 1 1000 1 1
0.001 2 4000 2 2
0.001 3 9000 3 3
0.001 4 16000 4 4
0.001 5 25000 5 5
0.001 6 36000 6 6
0.001 7 49000 7 7
0.001 8 64000 8 8
0.001 9 81000 9 9
0.001 10 100000 10 10;
ENDDATA
MIN = @SUM( OBS( I): R( I) ^ 2);
@FOR( OBS( I): R( I) = Y( I) - @SUM( VARS( J): A( I, J) * B( J)));
@FOR( OBS( I): @FREE( R( I)));
@FOR( VARS( J): @FREE( B( J)));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.094         0.000
          1    OPTIMAL         0.094         0.000
 
  Global optimal solution found.
  Objective value:                             0.9448222E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.06
  Model is convex quadratic
 
: 
=== ridge least squares with the regressor entered twice
--- input
MODEL:
SETS:
 OBS /1..10/: Y, R;
 VARS /1..4/: B;
 OV( OBS, VARS): A;
ENDSETS
DATA:
 Y = 2.4797 2.9836 3.208 3.5022 3.8505 4.0221 4.099 3.7958 3.956 3.9387;
 A =
0.001 1 1000 1
0.001 2 4000 2
0.001 3 9000 3
0.001 4 16000 4
0.001 5 25000 5
0.001 6 36000 6
0.001 7 49000 7
0.001 8 64000 8
0.001 9 81000 9
0.001 10 100000 10;
ENDDATA
MIN = @SUM( OBS( I): R( I) ^ 2) + 0.01 * @SUM( VARS( J): B( J) ^ 2);
@FOR( OBS( I): R( I) = Y( I) - @SUM( VARS( J): A( I, J) * B( J)));
@FOR( OBS( I): @FREE( R( I)));
@FOR( VARS( J): @FREE( B( J)));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.033         0.000
          1    OPTIMAL         3.033         0.000
 
  Global optimal solution found.
  Objective value:                              3.032541
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== maximum entropy of a die with a mean of 4.5
--- input
MODEL:
SETS: S /1..6/: P, V; ENDSETS
DATA: V = 1 2 3 4 5 6; ENDDATA
MAX = 0 - @SUM( S( I): P( I) * @LOG( P( I)));
@SUM( S( I): P( I)) = 1;
@SUM( S( I): V( I) * P( I)) = 4.5;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.595         0.000
          8    OPTIMAL         1.614         0.000
 
  Global optimal solution found.
  Objective value:                              1.613581
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.05
 
: 
=== relative entropy over weights of 1e-6 to 1
--- input
MODEL:
SETS: S /1..5/: P, Q; ENDSETS
DATA: Q = 1E-6 3E-4 0.02 0.5 1; ENDDATA
MIN = @SUM( S( I): P( I) * @LOG( P( I) / Q( I)));
@SUM( S( I): P( I)) = 1;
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
         15       1       0    OPTIMAL        -0.419        -0.419
 
  Global optimal solution found.
  Objective value:                            -0.4189083
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.02
 
: 
=== a sum of exponentials with a budget
--- input
MODEL:
SETS: S /1..4/: X, A; ENDSETS
DATA: A = 1 2 0.5 3; ENDDATA
MIN = @SUM( S( I): @EXP( A( I) * X( I)));
@SUM( S( I): X( I)) = 1;
@FOR( S( I): @FREE( X( I)));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         4.174         4.174
 
  Global optimal solution found.
  Objective value:                              4.174123
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.05
 
: 
