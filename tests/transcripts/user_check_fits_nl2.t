# Fits and small nonlinear models a user writes, each with its answer found outside zolma.
# Weighted minimax line through six points (@ABS rows): glpsol on the LP form, 0.4.
# Quantile line at 0.25 written with @SMAX: glpsol on the split LP, 0.3375.
# Huber line, M = 0.3, through @IF on @ABS: cvxopt qp on the u + s - t form, 0.819375 at
# A = 0.2375, B = 0.9875. Rosenbrock over a box that leaves out (1, 1), under GLOBAL 1:
# along Y = 0.5 the least of 100 (0.5 - X^2)^2 + (1 - X)^2 is 2.89953743743249 at
# X = -0.6984564103311, and on Y = X^2 the value (1 - X)^2 is at least 2.914 (grid of 5001^2
# and Newton). Bilinear form over a box, GLOBAL 1: its largest value is at a vertex, 12 at
# (2, 3, -2) (all eight vertices). Trim loss with two patterns of whole entries and whole
# counts (bilinear demand rows): 8 by enumeration of all pattern pairs and counts.
# Log utility with prices 2E-3, 5 and 4E3: the closed form X = a B / p gives 2.23859482638993.
=== weighted minimax fit through @ABS rows
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..6/: X, Y, W;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 1.2 1.9 3.4 3.8 5.3 5.7;
 W = 1 2 1 0.5 1 3;
ENDDATA
MIN = T;
@FOR( OBS( I): @ABS( W( I) * ( Y( I) - A - B * X( I))) <= T);
@FREE( A); @FREE( B);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         13       1       0    OPTIMAL         0.400         0.400
         13       1       0    OPTIMAL         0.400         0.400
 
  Global optimal solution found.
  Objective value:                             0.4000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
 
: 
=== quantile line at 0.25 through @SMAX
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..6/: X, Y;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 1.2 1.9 3.4 3.8 5.3 5.7;
 TAU = 0.25;
ENDDATA
MIN = @SUM( OBS( I): @SMAX( TAU * ( Y( I) - A - B * X( I)), ( TAU - 1) * ( Y( I) - A - B * X( I))));
@FREE( A); @FREE( B);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         13       1       0    OPTIMAL         0.337         0.337
         13       1       0    OPTIMAL         0.337         0.337
 
  Global optimal solution found.
  Objective value:                             0.3375000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
 
: 
=== Huber line through @IF
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..6/: X, Y, R;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 1.2 1.9 3.4 6.5 5.3 5.7;
 M = 0.3;
ENDDATA
MIN = @SUM( OBS( I): @IF( @ABS( R( I)) #LE# M, 0.5 * R( I) ^ 2, M * @ABS( R( I)) - 0.5 * M ^ 2));
@FOR( OBS( I): R( I) = Y( I) - A - B * X( I); @FREE( R( I)));
@FREE( A); @FREE( B);
END
GO
SOLU A
SOLU B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        18.483         0.000
         10    OPTIMAL         0.819         0.000
 
  Global optimal solution found.
  Objective value:                             0.8193750
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                             0.8193750
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                       A       0.2375000           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.8193750
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                       B       0.9875000           0.0000000
 
: 
=== Rosenbrock over a box that leaves out its valley floor, GLOBAL 1
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 100 * ( Y - X ^ 2) ^ 2 + ( 1 - X) ^ 2;
@BND( -2, X, 0.5); @BND( 0.5, Y, 3);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE        26.000    -1.000e+30
         75       5       1    OPTIMAL         2.900         2.900
 
  Global optimal solution found.
  Objective value:                              2.899537
  Objective bound:                              2.899527
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            75
  Elapsed runtime seconds:                          0.19
 
:   Global optimal solution found.
  Objective value:                              2.899537
  Objective bound:                              2.899527
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            75
  Elapsed runtime seconds:                          0.19
 
                                Variable           Value        Reduced Cost
                                       Y       0.5000000            2.431731
                                       X      -0.6984564           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.899537           -1.000000
 
: 
=== bilinear form over a box, GLOBAL 1
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MAX = 2 * X * Y - 3 * X * Z + Y * Z - X + 2 * Z;
@BND( -1, X, 2); @BND( 0, Y, 3); @BND( -2, Z, 1);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.345    -1.000e+30
         57       3       1    OPTIMAL        12.000        12.000
 
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           -11.00000
                                       Y        3.000000           -2.000000
                                       Z       -2.000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.00000            1.000000
 
: 
=== trim loss with whole pattern entries and counts
--- input
SET TERSEO 1
MODEL:
SETS:
 WID /1..3/: WW, DD;
 PAT /1..2/: N, U;
 WP( WID, PAT): A;
ENDSETS
DATA:
 WW = 45 36 31;
 DD = 4 6 5;
ENDDATA
MIN = @SUM( PAT( J): N( J) + 0.5 * U( J));
@FOR( PAT( J): @SUM( WID( I): WW( I) * A( I, J)) <= 100; N( J) <= 6 * U( J); @BIN( U( J)); @GIN( N( J)); @BND( 0, N( J), 6));
@FOR( WID( I): @SUM( PAT( J): A( I, J) * N( J)) >= DD( I));
@FOR( WP( I, J): @GIN( A( I, J)); @BND( 0, A( I, J), 4));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
       1059     113       0  LOCAL_OPT         8.000   -1.000e+307
 
 Running dual solver...
  Local optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                             112
  Total solver iterations:                          1059
  Elapsed runtime seconds:                          1.12
 
: 
=== log utility with prices far apart
--- input
SET TERSEO 1
MODEL:
SETS:
 GOOD /1..3/: A, P, X;
ENDSETS
DATA:
 A = 0.5 0.3 0.2;
 P = 2E-3 5 4E3;
ENDDATA
MAX = @SUM( GOOD( I): A( I) * @LOG( X( I)));
@SUM( GOOD( I): P( I) * X( I)) <= 10;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         17       1       0    OPTIMAL         2.239         2.239
 
  Global optimal solution found.
  Objective value:                              2.238595
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.18
 
: 
