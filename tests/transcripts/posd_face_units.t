# Semidefinite optima on a face of the cone in units far from 1, with answers from outside
# zolma.
# Sum of squares with a double root: the largest G with p - G = v'Qv, v = (1, x, x^2, x^3),
# for p = (x - 1)^2 (x^2 + 1)^2 = (x^3 - x^2 + x - 1)^2. By hand: Q = u u' with
# u = (-1, 1, -1, 1) holds every row at G = 0, and p(1) = 0 gives G <= 0: the optimum is 0,
# attained where the Gram matrices have no interior. It ended with message 191 and no
# answer: the middle diagonal entries are bounded only through the cone.
# Cantelli's bound at d = 0 in a generated case's units: the optimum is the objective's
# factor 1.6695343405856866 (closed form s2 / (s2 + d^2) = 1); the claim's point must hold
# its rows against their own terms (the first read 5.56 H11 - 272757 F11 = -2e-9, its
# whole term, under a claim).
# Integer LMI with T in units of 2.13e-5: enumeration of its 12 whole points with numpy's
# least eigenvalue gives 0.3953599395690986 at Z = (1, 0, 0). It ended "Feasible" with
# its gap open.
=== Sum of squares with a double root
--- input
MODEL:
SETS:
 N /1..4/;
 L( N, N) | &2 #LE# &1: Q;
ENDSETS
MAX = G;
Q( 1, 1) + G = 1;
2 * Q( 2, 1) = -2;
Q( 2, 2) + 2 * Q( 3, 1) = 3;
2 * Q( 3, 2) + 2 * Q( 4, 1) = -4;
Q( 3, 3) + 2 * Q( 4, 2) = 3;
2 * Q( 4, 3) = -2;
Q( 4, 4) = 1;
@FREE( G);
@FOR( L: @FREE( Q));
@POSD( Q);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' G at 0 ', @IF( @ABS( G) #LE# 1E-9, 1, 0), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 G at 0 1
: 
=== Cantelli bound at d = 0 in other units
--- input
MODEL:
SETS:
 NF /1..2/;
 LF( NF, NF) | &2 #LE# &1: F;
 NH /1..2/;
 LH( NH, NH) | &2 #LE# &1: H;
ENDSETS
MIN = 837200.54960743338 * F( 1, 1) - 52.672169966155295 * F( 2, 1) + 0.0018226177940691185 * F( 2, 2);
5.5628295907959435 * H( 1, 1) - 272757.46168357332 * F( 1, 1) = 0;
0.010723865292956653 * H( 2, 1) - 7.8503067950132852 * F( 2, 1) - 4.4785774747208562e-08 * TAU = 0;
4.7010304749076573e-09 * H( 2, 2) - 5.1378656263971726e-08 * F( 2, 2) - 8.4707489040176924e-12 * TAU = -4.70633126072705e-05;
@FOR( LF: @FREE( F));
@POSD( F);
@FOR( LH: @FREE( H));
@POSD( H);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 K1T = 5.5628295907959435 * @ABS( H( 1, 1)) + 272757.46168357332 * @ABS( F( 1, 1));
 K1M = @ABS( 5.5628295907959435 * H( 1, 1) - 272757.46168357332 * F( 1, 1));
 K2T = 0.010723865292956653 * @ABS( H( 2, 1)) + 7.8503067950132852 * @ABS( F( 2, 1)) + 4.4785774747208562e-08 * @ABS( TAU);
 K2M = @ABS( 0.010723865292956653 * H( 2, 1) - 7.8503067950132852 * F( 2, 1) - 4.4785774747208562e-08 * TAU);
 @WRITE( 'status ', @STATUS(), @FORMAT( (837200.54960743338 * F( 1, 1) - 52.672169966155295 * F( 2, 1) + 0.0018226177940691185 * F( 2, 2)) / 1.6695343405856866, '10.6f'), @NEWLINE( 1));
 @WRITE( 'K1 held ', @IF( K1M #LE# 1E-12 * K1T, 1, 0), ' K2 held ', @IF( K2M #LE# 1E-12 * K2T, 1, 0), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 837200.5496074334
    On variable: F( 1, 1)
         In row: 1
  Smallest coef: 8.470748904017692e-12
    On variable: TAU
         In row: 4
 
status 0  1.000000
K1 held 1 K2 held 1
: 
=== Integer LMI at its optimum
--- input
MODEL:
SETS:
 NM /1..3/;
 LM( NM, NM) | &2 #LE# &1: M;
ENDSETS
MIN = 2.1341427958340655e-05 * T + 0.34999999999999998 * Z0 - 0.28999999999999998 * Z1 - 0.17999999999999999 * Z2;
[EM1_1] 1 * M( 1, 1) + 0.91000000000000003 * Z1 - 0.88 * Z2 - 2.1341427958340655e-05 * T = 0.65000000000000002;
[EM2_1] 1 * M( 2, 1) + 0.56999999999999995 * Z0 - 0.85999999999999999 * Z1 + 0.63 * Z2 = -0.60999999999999999;
[EM2_2] 1 * M( 2, 2) - 1.3 * Z0 - 2.6200000000000001 * Z1 - 0.14000000000000001 * Z2 - 2.1341427958340655e-05 * T = 4.3700000000000001;
[EM3_1] 1 * M( 3, 1) + 0.14999999999999999 * Z0 - 0.12 * Z1 - 0.92000000000000004 * Z2 = 0.93000000000000005;
[EM3_2] 1 * M( 3, 2) - 0.32000000000000001 * Z0 + 0.78000000000000003 * Z1 - 0.41999999999999998 * Z2 = -1.1699999999999999;
[EM3_3] 1 * M( 3, 3) - 0.76000000000000001 * Z0 + 2.3999999999999999 * Z1 - 0.31 * Z2 - 2.1341427958340655e-05 * T = 0.13;
@FREE( T);
@BND( 0, Z0, 2);
@GIN( Z0);
@BND( 0, Z1, 1);
@BIN( Z1);
@BND( 0, Z2, 1);
@BIN( Z2);
@FOR( LM: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( 2.1341427958340655e-05 * T + 0.35 * Z0 - 0.29 * Z1 - 0.18 * Z2, '14.10f'), ' Z ', Z0, Z1, Z2, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  0.3953599396 Z 100
: 
