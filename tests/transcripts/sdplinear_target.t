# Semidefinite models whose linear rows alone leave no point: the semidefinite runs may
# stop without a verdict there, and the rows' own certificate proves "No feasible".
=== a bordered portfolio whose return target no weights reach
# By hand: the weights sum to 1 and every return is at most 0.1402, so R.W <= 0.1402 <
# 0.1446 (glpsol --exact on the two rows and the caps: no primal feasible solution).
# Once ended with code 2019 and @STATUS() 9.
--- input
TERSE
MODEL:
SETS:
 A /1..4/: W, R, S;
 AA( A, A): LF;
 K /1..5/;
 L( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
 R = 0.1402 0.1204 0.0376 0.1396;
 S = 0.0 1.0 0.0 0.0;
 LF = 0.07178704841491707 0.0 0.0 0.0,
  0.013817251327561307 0.05667457992996504 0.0 0.0,
  -0.0006136499959097392 -0.0365154602627048 0.12910893995456135 0.0,
  0.07063192804592906 0.017161195236369456 0.04064282980700787 0.11474954288377753;
 TARGET = 0.1446;
 CAP = 0.6;
ENDDATA
MIN = T;
@SUM( A: W) = 1;
[RET] @SUM( A( I): R( I) * W( I)) = TARGET;

@FOR( A: @BND( 0, W, CAP));
@FOR( A( I): M( I, I) = 1);
@FOR( L( I, J) | I #LE# 4 #AND# J #LT# I: M( I, J) = 0);
@FOR( A( J): M( 5, J) = @SUM( A( P): LF( P, J) * W( P)));
M( 5, 5) = T;
@FREE( T);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          7    UNKNOWN         0.000         0.000
         51 INFEASIBLE         2.672         0.016
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.1609151E-01
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.59
  Model is convex SDP.
 
STATUS 1
: 
