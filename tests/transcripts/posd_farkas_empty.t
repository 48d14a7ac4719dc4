# Lyapunov LMIs S + A'P + PA = r I, P and S PSD, whose runs stop without a verdict:
# the model's rows combined by a Farkas certificate prove them empty.
# A = [0.4, 0.2; 1.4, -0.8] has A v = 0.6 v for v = (1, 1): rows LY11 + 2 LY21 + LY22
# read v'Sv + 1.2 v'Pv = -2 for r = -1, while both terms are >= 0: no point (cvxopt's
# conelp says "primal infeasible", the sdpa program pdINF). The same with A written as
# D A D^-1, D = diag(1e-3, 1e3) (the same eigenvalues). With r = 0 the model keeps the
# point P = S = 0 and no other with trace P below 0: its optimum is 0, on the cone's
# apex, without an interior point (the twin that must not end "No feasible").
=== Unstable A, no point
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: P, S;
ENDSETS
MIN = P( 1, 1) + P( 2, 2);
[LY11] +1 * S( 1, 1) +0.8 * P( 1, 1) +2.8 * P( 2, 1) = -1;
[LY21] +1 * S( 2, 1) +0.2 * P( 1, 1) -0.4 * P( 2, 1) +1.4 * P( 2, 2) = 0;
[LY22] +1 * S( 2, 2) +0.4 * P( 2, 1) -1.6 * P( 2, 2) = -1;
@FOR( L: @FREE( P); @FREE( S));
@POSD( P); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
=== Unstable A written as D A D^-1, no point
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: P, S;
ENDSETS
MIN = P( 1, 1) + P( 2, 2);
[LY11] +1 * S( 1, 1) +0.8 * P( 1, 1) +2800000 * P( 2, 1) = -1;
[LY21] +1 * S( 2, 1) +2e-07 * P( 1, 1) -0.4 * P( 2, 1) +1400000 * P( 2, 2) = 0;
[LY22] +1 * S( 2, 2) +4e-07 * P( 2, 1) -1.6 * P( 2, 2) = -1;
@FOR( L: @FREE( P); @FREE( S));
@POSD( P); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2800000
    On variable: P( 2, 1)
         In row: LY11
  Smallest coef: 2e-07
    On variable: P( 1, 1)
         In row: LY21
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
=== Unstable A, right-hand side 0: the point 0
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: P, S;
ENDSETS
MIN = P( 1, 1) + P( 2, 2);
[LY11] +1 * S( 1, 1) +0.8 * P( 1, 1) +2.8 * P( 2, 1) = 0;
[LY21] +1 * S( 2, 1) +0.2 * P( 1, 1) -0.4 * P( 2, 1) +1.4 * P( 2, 2) = 0;
[LY22] +1 * S( 2, 2) +0.4 * P( 2, 1) -1.6 * P( 2, 2) = 0;
@FOR( L: @FREE( P); @FREE( S));
@POSD( P); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( P( 1, 1) + P( 2, 2), '12.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0    0.000000
: 
