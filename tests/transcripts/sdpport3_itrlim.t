# A bordered portfolio whose budget and return rows are equalities, cut short by the
# caller's iteration limit: no claim, and the point it keeps is repaired in the model's
# units, so that it lies on the feasible side of the optimum.
=== ITRLIM 16 on an equality-return portfolio: message 109, @STATUS() 4, a point above the optimum
# cvxopt's quadratic program over the same rows: 4.499066506187816E-3. The run stopped
# by the limit ended 2.0e-7 below it, its rows and matrix held only to the solver's
# tolerance (Infeasibilities 1.0e-9); repaired (weights in their box, budget and return
# rows held exactly, the border set from them, the corner raised onto the cone), it lies
# 5.7e-8 above the optimum with no infeasibility. Without the limit the model is claimed
# (sdpport3_table_check.py).
--- file q.zm
MODEL:
SETS:
 A /1..6/: W, R, S;
 AA( A, A): LF;
 K /1..7/;
 L( K, K) | &2 #LE# &1: M;
ENDSETS
DATA:
 R = 0.117 0.087 0.1377 0.0605 0.115 0.1028;
 S = 1.0 0.0 1.0 0.0 0.0 1.0;
 LF = 0.10998427913480775 0.0 0.0 0.0 0.0 0.0,
  -0.02424834160698366 0.061738791169668086 0.0 0.0 0.0 0.0,
  0.05515413588038204 -0.014346956907511128 0.09779096906779304 0.0 0.0 0.0,
  -0.010145280612015126 0.10771854187261032 -0.0034957060585772397 0.07870505840490924 0.0 0.0,
  0.048853571682313135 0.07047835190546971 -0.013939912974256816 0.046865185795053436 0.13279205139951375 0.0,
  -0.01203520853740395 -0.12143067691942065 0.05107025207490376 -0.08950919944021622 0.02393642560145331 0.14303178957952467;
 TARGET = 0.12;
 CAP = 1.0;
ENDDATA
MIN = T;
@SUM( A: W) = 1;
[RET] @SUM( A( I): R( I) * W( I)) = TARGET;

@FOR( A: @BND( 0, W, CAP));
@FOR( A( I): M( I, I) = 1);
@FOR( L( I, J) | I #LE# 6 #AND# J #LT# I: M( I, J) = 0);
@FOR( A( J): M( 7, J) = @SUM( A( P): LF( P, J) * W( P)));
M( 7, 7) = T;
@FREE( T);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'ZZ ', @STATUS(), ' ', @FORMAT( T, '24.16e'), @NEWLINE( 1));
 @FOR( A( I): @WRITE( 'WW ', @FORMAT( W( I), '24.16e'), @NEWLINE( 1)));
 @WRITE( 'RET ', @FORMAT( @SUM( A( I): R( I) * W( I)), '24.16e'), ' BUDGET ', @FORMAT( @SUM( A: W), '24.16e'), @NEWLINE( 1));
ENDCALC
END
--- input
TERSE
SET ITRLIM 16
TAKE q.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    ITRLIM             0            16
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16   FEASIBLE         0.004         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                             0.4499067E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
ZZ 4   4.4990667620635758e-03
WW   8.0225030470181785e-02
WW   2.4462831822378178e-01
WW   5.3510342246236209e-01
WW   2.6940089670681528e-08
WW   1.0252653204004261e-01
WW   3.7516669863542101e-02
RET   1.2000000000000000e-01 BUDGET   1.0000000000000000e+00
: 
