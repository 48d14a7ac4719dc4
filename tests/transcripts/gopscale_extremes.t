# The global search on small models whose objective or rows lie at extreme sizes; the
# answers are by hand (or by Cauchy-Schwarz) in each case's comment. A line of CALC
# output prints the objective, columns and @STATUS() (0: proven).
=== -1E12 X Y over X + Y <= 1E-6: -0.25 at X = Y = 5E-7, proven
# The largest product on the row is at X = Y = 5e-7: 1e12 * 2.5e-13 = 0.25. The product's
# operand 1E12 X was once left out of the relaxation for its coefficient, and the run
# ended "Local optimal" at the right value.
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = - 1E12 * X * Y;
X + Y <= 1E-6;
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
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         44       3       1    OPTIMAL        -0.250        -0.250
 
  Global optimal solution found.
  Objective value:                            -0.2500000
  Objective bound:                            -0.2500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            44
  Elapsed runtime seconds:                          0.08
 
: 
=== -1E-12 X Y over X + Y <= 1: -2.5E-13 at X = Y = 0.5, not the saddle X = Y = 0
# Every point better than the start 0 by 2.5e-13 was once refused as no gain (a gain had
# to pass 1e-12 whatever the objective's size), and the saddle was reported.
--- input
SET TERSEO 2
SET GLOBAL 1
MODEL:
MIN = - 1E-12 * X * Y;
X + Y <= 1;
CALC:
@SOLVE();
@WRITE( @FORMAT( -1E-12 * X * Y, "17.9e"), @FORMAT( X, "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? :  -2.500000000e-13  5.000000000e-01 0
: 
=== the six-hump camel times 1E-12 over whole X: -1E-12 at X = 0, Y^2 = 1/2
# With X whole the least over X = 0 is 4 Y^4 - 4 Y^2 = -1 at Y^2 = 1/2; X = +-1 give
# 0.4973 (4 - 2.1 + 1/3 plus the least of 4 Y^4 - 4 Y^2 +- Y), the others more.
--- input
SET TERSEO 2
SET GLOBAL 1
MODEL:
MIN = 1E-12 * ( 4 * X^2 - 2.1 * X^4 + X^6 / 3 + X * Y - 4 * Y^2 + 4 * Y^4);
@GIN( X);
@BND( -3, X, 3); @BND( -2, Y, 2);
CALC:
@SOLVE();
@WRITE( @FORMAT( 1E-12 * ( 4 * X^2 - 2.1 * X^4 + X^6 / 3 + X * Y - 4 * Y^2 + 4 * Y^4), "17.9e"), @FORMAT( X, "6.1f"), @FORMAT( Y * Y, "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? :  -1.000000000e-12   0.0  5.000000000e-01 0
: 
=== sum C / X under a budget of 1E11: (sum sqrt(A C))^2 / B = 4.470344743598614E-13
# By Cauchy-Schwarz the least of C1 / X1 + C2 / X2 over A1 X1 + A2 X2 <= B is
# (sqrt(A1 C1) + sqrt(A2 C2))^2 / B at X = sqrt(C / A) B / (sum sqrt(A C)):
# X1 = 1.7870E11, X2 = 1.7250E12. The local runs once stopped 66 times above it.
--- input
SET TERSEO 2
SET GLOBAL 1
MODEL:
SETS:
 S /1..2/: X, C, A;
ENDSETS
DATA:
 C = 0.033787 0.44499;
 A = 0.236681 0.033452;
ENDDATA
MIN = @SUM( S( I): C( I) / X( I));
@SUM( S( I): A( I) * X( I)) <= 1E11;
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( S( I): C( I) / X( I)), "17.9e"), @FORMAT( X( 1), "17.9e"), @FORMAT( X( 2), "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 100000000000
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 0.033452
    On variable: X( 2)
         In row: 2
 
  4.470344756e-13  1.786992003e+11  1.725017766e+12 0
: 
