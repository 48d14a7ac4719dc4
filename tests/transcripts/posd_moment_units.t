# The least value of a quartic by its moment matrix, written in other units: p(x) = q(K x),
# q(t) = t^4 - 2 t^2 + 0.5 t, MIN 0.5 K Y1 - 2 K^2 Y2 + K^4 Y4 over moments Y with the
# Hankel matrix [1 Y1 Y2; Y1 Y2 Y3; Y2 Y3 Y4] PSD (for one variable the moment bound is
# exact). Its least value is -1.5147536412757057 at every K (Newton on q' and exact
# rational evaluation; cvxopt's sdp -1.51475364141). A claim's bound lies within 1e-7 of
# it (a claim 0.75 above its own bound was once let through as the rounding of an optimum
# of 0). At K = 1000 and 3000 (costs 1E12 and 8.1E13) the columns sized by their costs
# and the matrix's diagonal bring the bound to 1.2e-9 of it; at K = 300 no claim is made.
=== a quartic's least value by its moment matrix at K = 3 to 3000
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: M;
 KS /1..5/: KK;
ENDSETS
DATA:
 KK = 3 30 300 1000 3000;
ENDDATA
MIN = 0.5 * K * Y1 - 2 * K ^ 2 * Y2 + K ^ 4 * Y4;
M( 1, 1) = 1;
M( 2, 1) = Y1;
M( 2, 2) = Y2;
M( 3, 1) = Y2;
M( 3, 2) = Y3;
M( 3, 3) = Y4;
@FREE( Y1); @FREE( Y2); @FREE( Y3); @FREE( Y4);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @FOR( KS( I):
  K = KK( I);
  @SOLVE();
  @IFC( @STATUS() #EQ# 0:
   @WRITE( 'K = ', K, ': claimed ', @FORMAT( @OBJBND(), '.9f'), @NEWLINE( 1));
  @ELSE
   @WRITE( 'K = ', K, ': not claimed', @NEWLINE( 1));
  );
 );
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
K = 3: claimed -1.514753673
K = 30: claimed -1.514753641
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
K = 300: not claimed
K = 1000: claimed -1.514753643
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 81000000000000
    On variable: Y4
         In row: 1
  Smallest coef: 1
    On variable: <right-hand side>
         In row: 2
 
K = 3000: claimed -1.514753642
: 
