# Feasible models with columns and rows of unlike sizes are never "No feasible": a verdict of
# no point stands only on a proof. Answers from outside zolma.
# A convex QCQP, columns 1e-6..1e6, row Q2 in 1e-6 units: X = (2E-6, 1E6, -1, -1E-6) keeps every
# row in exact rationals; the minimum is -3.495196400859 (cvxopt cp at 1e-12, X2 = 1506655.54).
# A least-squares fit whose residuals sum to 0 in a row written in 1E7 units: B(1) = sum(Y)/1000,
# B(2) = B(3) = 0 holds every row; the optimum is 1.3548867315610092E-15 (exact rational KKT).
# The fit ends "Feasible" (no claim) at a point whose residuals sum to 0 and square to 1.37E-15.
=== a convex QCQP in units 1e-6..1e6 with an inactive linear row
--- input
SET TERSEO 1
MODEL:
MIN = - 596000.0 * X1 + 2.9399999999999996e-07 * X2 + 1.403 * X3 - 453000.0 * X4;
[Q1] 1.0 * ( 2000000.0 * X1 + 2e-06 * X2 + 2000000.0 * X4 - 3.53) ^ 2 + 1.0 * ( 2000000.0 * X1 + 2e-06 * X2 - 5.2) ^ 2 + 1.0 * ( - 2000000.0 * X1 + 2e-06 * X2 + 3.0 * X3 + 2000000.0 * X4 + 6.82) ^ 2 + 1.0 * ( 2000000.0 * X1 - 1e-06 * X2 + 3000000.0 * X4 + 1.02) ^ 2 <= 2.4337;
[Q2] 1e-06 * ( 1000000.0 * X1 + 1e-06 * X2 + 1.0 * X3 - 1000000.0 * X4 - 3.43) ^ 2 + 1e-06 * ( - 1000000.0 * X1 + 2e-06 * X2 - 1.0 * X3 - 3.5) ^ 2 <= 6.9348999999999995e-06;
[L1] 1e-06 * X2 - 1.0 * X3 + 1000000.0 * X4 >= 1.0;
@FREE( X1);
@FREE( X2);
@FREE( X3);
@FREE( X4);
END
GO
SOLUTION X2
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: X4
         In row: L1
  Smallest coef: 2.94e-07
    On variable: X2
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN  -5494526.449   2025637.072
        138    OPTIMAL        -3.495         0.000
 
  Global optimal solution found.
  Objective value:                             -3.495196
  Infeasibilities:                             0.0000000
  Total solver iterations:                           138
  Elapsed runtime seconds:                          0.41
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             -3.495196
  Infeasibilities:                             0.0000000
  Total solver iterations:                           138
  Elapsed runtime seconds:                          0.41
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                      X2        1506656.           0.0000000
 
: 
=== a fit whose residuals sum to 0 in 1E7 units
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..10/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 5.52599e-07 4.81251e-07 -1.88671e-07 7.1561e-07 8.36853e-07 4.15618e-07 6.46846e-07 -4.44983e-07 1.00021e-06 6.94104e-07;
 A = 100.0 -0.096144991053 -9.614499105302 100.0 -0.265678947168 -26.567894716828 100.0 -1.550751721921 -155.075172192077 100.0 0.225986220689 22.598622068894 100.0 0.455221051818 45.522105181817 100.0 -0.404493040713 -40.449304071267 100.0 0.020616079425 2.061607942517 100.0 -2.112854997999 -211.285499799905 100.0 0.780997057878 78.099705787803 100.0 0.169566736099 16.956673609859;
ENDDATA
MIN = @SUM( OBS( I): R( I) ^ 2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
[SUMR2] @SUM( OBS( I): 10000000.0 * R( I)) = 0;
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 10000000
    On variable: R( 1)
         In row: SUMR2
  Smallest coef: 1.88671e-07
    On variable: <right-hand side>
         In row: FIT( 3)
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          2   FEASIBLE         0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: 
