# Largest-eigenvalue models whose only points lie far from the sizes their data show
# were called infeasible. Each is MIN c T with T I - A positive semidefinite, its rows
# scaled apart. The 3 x 3 one: its optimum is A's largest eigenvalue
# 142881.98183095612 (numpy's eigvalsh); T = 143000 keeps the cone with least
# eigenvalue 535. The 4 x 4 one: M33 = (11.9 T - 358) / 7.54E-9 and the cone needs
# M22 M33 >= M32^2 with every other entry free, so T is the larger root of
# (5 + 1.2 T)(11.9 T - 358) = 9.64 * 7.54E-9 * (1.2E5 / 3.68)^2 and the infimum of
# 65.8 T is 1989.8797249891677 (numpy's roots). The ratio prints 1.000000 for an
# objective within 1e-7 of it.
=== a 3 x 3 largest eigenvalue with the matrix's diagonal in other units
--- input
MODEL:
SETS:
 NM /1..3/;
 LM( NM, NM) | &2 #LE# &1: M;
ENDSETS
MIN = 1 * T;
[E1_1] 0.034749936283397918 * M( 1, 1) - 1 * T = -1.2902109854389836e-06;
[E2_1] 3.0463149807116845 * M( 2, 1) = 0.00036929456503649675;
[E2_2] 267.05185546317244 * M( 2, 2) - 1 * T = 0.16704960881922326;
[E3_1] 0.010293866033902197 * M( 3, 1) = -0.087049441111369336;
[E3_2] 0.90240045486060827 * M( 3, 2) = -112.17137519198089;
[E3_3] 0.0030493200637766458 * M( 3, 3) - 1 * T = -142881.89376939562;
@FREE( T);
@FOR( LM: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / 142881.98183095612, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== a 4 x 4 largest eigenvalue whose point has M33 of 1e8
--- input
MODEL:
SETS:
 NM /1..4/;
 LM( NM, NM) | &2 #LE# &1: M;
ENDSETS
MIN = 65.8 * T;
[E2_1] 1.07e+03 * M( 2, 1) = -902;
[E2_2] 9.64 * M( 2, 2) - 1.2 * T = 5;
[E3_1] 7.51e-05 * M( 3, 1) = 2.02;
[E3_2] 3.68 * M( 3, 2) = 1.2e+05;
[E3_3] 7.54e-09 * M( 3, 3) - 11.9 * T = -358;
[E4_4] 0.692 * M( 4, 4) - 241 * T = 1.35e-09;
@FREE( T);
@FOR( LM: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( 65.8 * T / 1989.8797249891677, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 120000
    On variable: <right-hand side>
         In row: E3_2
  Smallest coef: 1.35e-09
    On variable: <right-hand side>
         In row: E4_4
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
status 9  0.040824
: 
=== a bounded off-diagonal is not a ray: X11 <= 2.72E-6 and X22 = 1548.6 K hold X21 = 0.01208 K to K <= 28.9 (by hand: X11 X22 >= X21^2)
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MIN = -0.001 * K;
261.5115 * X( 2, 1) - 3.159234 * K = 0;
6.4576E-7 * X( 2, 2) - 0.001 * K = 0;
1.059E-7 * X( 1, 1) <= 2.8806E-13;
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'unbounded ', @IF( @STATUS() #EQ# 2, 'yes', 'no'), ' K within the bound ', @IF( K #LE# 28.95, 'yes', 'no'), @NEWLINE( 1));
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
 
   Largest coef: 261.5115
    On variable: X( 2, 1)
         In row: 2
  Smallest coef: 2.8806e-13
    On variable: <right-hand side>
         In row: 4
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
unbounded no K within the bound yes
: 
