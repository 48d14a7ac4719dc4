# Semidefinite models on ordinary data in units far from 1, each beside an answer from
# outside: a square in the objective whose form is 7e-14 (so small it was once taken for
# rounding and dropped), and a portfolio whose covariance factor is in units of 1e-6 (its
# variance bound 1e-16, beyond the reach the columns were once scaled within).
=== a square of 7e-6 (1e-4 X22 - 0.18)^2 in an objective of 1e-5, the matrix in 1e4
# cvxopt's cone solver on the same model in units near 1 (gap 4.5e-13): 8.795397547E-5,
# X11 = 16594.80, X21 = -14984.27, X22 = 13530.04.
--- input
TERSE
SET PRECIS 10
MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MAX = + 4.0418374542369765E-09 * X( 2, 2) - 1.3195001998368135E-09 * X( 2, 1) + 1.3750581029878374E-09 * X( 1, 1) - 7.0766495376515917E-06 * ( + 9.813595907114258E-05 * X( 2, 2) - 0.17999999999999999) ^ 2;
[R1] + 0.7170191846552203 * X( 1, 1) + 0.75116295535308786 * X( 2, 2) = 22062.060119392045;
[R2] + 2.1726524865910867E-05 * X( 2, 2) - 2.5886923244489546E-06 * X( 2, 1) <= 0.33275052459678545;
[R3] + 7.4527427688463786E-05 * X( 1, 1) + 7.4527427688463786E-05 * X( 2, 2) <= 4.1144473022216079;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@POSD( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 22062.06011939204
    On variable: <right-hand side>
         In row: R1
  Smallest coef: 1.319500199836814e-09
    On variable: X( 2, 1)
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         82    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                          0.8795397547E-04
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            82
  Elapsed runtime seconds:                          0.84
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                          0.8795397547E-04
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            82
  Elapsed runtime seconds:                          0.84
  Model is convex SDP.
 
                          Variable              Value           Reduced Cost
                          X( 1, 1)        16594.80245           0.0000000000
                          X( 2, 1)       -14984.27241           0.0000000000
                          X( 2, 2)        13530.04475           0.0000000000
 
: 
=== a portfolio with its covariance factor in units of 1e-6
# The variance bound as the matrix [I, L'W; (L'W)', T], L the Cholesky factor of the
# covariance times 1e-6. cvxopt's quadratic solver on min W' L L' W with the same rows
# and bounds: 5.44625E-16 at W = 0.3, 0.2583333, 0.1333333, 0.3083333 (1e-12 times the
# optimum in fraction units, 5.44625E-4); the claim, taken to its face's optimum, meets
# it to the printed digits (it lay 4e-8 below it, its matrix a rounding outside the cone).
--- input
TERSE
SET PRECIS 10
MODEL:
! Markowitz portfolio with the variance bound as a semidefinite matrix,
  I and L transposed W bordered by T, PSD means T at least the variance;
SETS:
  ASSETS /BONDS STOCKS REALTY GOLD/: RET, MAXW, W;
  LL( ASSETS, ASSETS): LF;
  K /1..5/;
  MM( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
  RET  =  0.04    0.09    0.07    0.05;
  MAXW = 0.3  0.5  0.5  0.5;
  LF = 2e-08 0.0 0.0 0.0
       1e-08 5.916079783099619e-08 0.0 0.0
       5e-09 1.94385478587559e-08 4.5794572354623595e-08 0.0
       -5e-09 -4.22577127364258e-09 6.70697074676027e-09 3.88864938062685e-08;
  TARGET = 0.06;
ENDDATA
[VARIANCE] MIN = T;
[BUDGET] @SUM( ASSETS( I): W( I)) = 1;
[YIELD] @SUM( ASSETS( I): RET( I) * W( I)) >= TARGET;
@FOR( ASSETS( I): @BND( 0, W( I), MAXW( I)));
@FOR( MM( I, J) | I #LE# 4: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 5 #AND# J #LE# 4: M( I, J) = @SUM( ASSETS( A): LF( A, J) * W( A)));
M( 5, 5) = T;
@FOR( MM: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' variance ', @FORMAT( T, '18.10e'), @NEWLINE( 1));
 @FOR( ASSETS( I): @WRITE( ' ', @FORMAT( W( I), '12.8f')));
 @WRITE( @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 variance   5.4462500000e-16
   0.30000000   0.25833333   0.13333333   0.30833333
: 
