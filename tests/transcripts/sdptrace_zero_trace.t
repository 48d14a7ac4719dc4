# Semidefinite models whose matrix a row over its diagonal forces to 0 as a whole: the
# matrix is reduced out and the claim is exact, its bound with it.
=== a trace row = 0 beside a scalar at a far bound
# By hand: M11 + M22 = 0 with M psd forces M = 0, so MIN = M21 + Y is Y's bound 10000
# (once claimed 10000.0014856, with the same figure as its bound, above the minimum).
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 1) + Y;
@SUM( N( I): M( I, I)) = 0;
@FOR( L: @FREE( M));
@BND( 10000, Y, 1E30);
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' OBJBND ', @FORMAT( @OBJBND(), '20.12f'), ' Y ', @FORMAT( Y, '20.12f'), @NEWLINE( 1));
ENDCALC
END
TERSE
GO

QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         11    OPTIMAL     10000.000         0.000
 
  Global optimal solution found.
  Objective value:                              10000.00
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.03
  Model is convex SDP.
 
STATUS 0 OBJBND   10000.000000000000 Y   10000.000000000000
: : 
=== a weighted trace row <= 0 over a 3 x 3 matrix, maximised
# By hand: M11 + 2 M22 + M33 <= 0 forces M = 0, so MAX = 1000 M32 - 1000 M21 - Y is -Y at
# Y's bound: -30000 (once ended without an answer).
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MAX = 1000 * M( 3, 2) - 1000 * M( 2, 1) - Y;
M( 1, 1) + 2 * M( 2, 2) + M( 3, 3) <= 0;
@FOR( L: @FREE( M));
@BND( 3E4, Y, 1E30);
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' OBJBND ', @FORMAT( @OBJBND(), '20.12f'), ' Y ', @FORMAT( Y, '20.12f'), @NEWLINE( 1));
ENDCALC
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         11    UNKNOWN         0.000         0.000
         11    OPTIMAL    -30000.000         0.000
 
  Global optimal solution found.
  Objective value:                             -30000.00
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
STATUS 0 OBJBND  -30000.000000000000 Y   30000.000000000000
: 
