# Bordered portfolios whose assets' volatilities lie far apart, in ordinary units:
# the variance W'LL'W as the corner T of [I, L'W; (L'W)', T], the optimum on a corner of
# the weights' box.
=== three assets of volatilities 6.3, 0.0014 and 0.056: all weight on the quiet one
# By hand: only asset 2 meets the return floor 0.0831 alone (0.1159) and its variance is
# by far the least, W = (0, 1, 0), T = 0.000353^2 + 0.001373^2 = 2.009738e-06 (cvxopt's
# quadratic solver on min W'LL'W over the same rows, and the quadratic program solved
# exactly over every face of the box: the same). It was once claimed 0.2011071E-05
# (6.6e-4 high) under a bound 1.7e-3 below the claim, the allowance for an optimum at 0
# taken against T's size of 40 in the data; its face's optimum then snapped T itself
# (2e-6 within 1e-6 of 40 from its bound 0) and missed the corner. The bound printed
# lies at or below the optimum.
--- input
TERSE
MODEL:
SETS:
 A /1..3/: RET, W;
 LL( A, A): LF;
 K /1..4/;
 MM( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
 RET = 0.0715 0.1159 0.0811;
 LF = 6.2957 0 0
      0.000353 0.001373 0
     -0.01328 0.04843 0.02474;
 TARGET = 0.0831;
ENDDATA
MIN = T;
@SUM( A( I): W( I)) = 1;
@SUM( A( I): RET( I) * W( I)) >= TARGET;
@FOR( A( I): @BND( 0, W( I), 1));
@FOR( MM( I, J) | I #LE# 3: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 4 #AND# J #LE# 3: M( I, J) = @SUM( A( P): LF( P, J) * W( P)));
M( 4, 4) = T;
@FOR( MM: @FREE( M));
@POSD( M);
DATA:
@TEXT() = @WRITE( 'status ', @STATUS(), ' bound ', @FORMAT( @OBJBND(), '22.15e'), ' T ', @FORMAT( T, '22.15e'), @NEWLINE( 1));
@TEXT() = @WRITEFOR( A( I): ' W ', @FORMAT( W( I), '22.15e'));
ENDDATA
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         35    UNKNOWN         0.000         0.000
        163    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.2009738E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                           163
  Elapsed runtime seconds:                          0.63
  Model is convex SDP.
 
  Running output operations ...
status 0 bound  2.009737999999999e-06 T  2.009738000000000e-06
 W  0.000000000000000e+00 W  1.000000000000000e+00 W  0.000000000000000e+00: 
