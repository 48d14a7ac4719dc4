# Least squares with residual rows whose Hessian is singular: the intercept entered
# twice and a regressor entered again scaled (by 2, 1000 or 0.001), with unit weights,
# weights from 1e-6 to 1e6, or a row on the slopes. The least sum of squares is proven
# optimal. Answers by numpy's least squares on the same numbers (on the null space of
# the row on the slopes): 4.48710724, 38.3339484, 8.10170455, and -4.84045799 for the
# maximum of minus the sum.
=== intercept twice, a regressor again times 2
--- input
MODEL:
SETS:
OBS/1..12/: Y, WT, R;
C/1..6/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y = -34.391 -48.686 116.954 -55.309 -36.056 -36.613 -8.859 59.116 -13.082 91.719 -8.998 23.889;
WT = 1 1 1 1 1 1 1 1 1 1 1 1;
A =
1 1 0.337 36.624 -5.033 0.674
1 1 -0.616 35.517 23.339 -1.232
1 1 2.389 -100.425 -26.045 4.778
1 1 -2.122 52.272 2.078 -4.244
1 1 -2.727 26.688 14.897 -5.454
1 1 -7.903 38.27 -19.414 -15.806
1 1 1.472 32.617 -43.813 2.944
1 1 8.351 -71.386 39.283 16.702
1 1 4.445 -12.327 55.773 8.89
1 1 -4.277 -96.408 0.992 -8.554
1 1 -6.477 -5.246 12.278 -12.954
1 1 10.531 -16.181 4.707 21.062;
ENDDATA
MIN = @SUM( OBS( I): WT( I) * R( I) ^ 2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( C( J): @FREE( B( J)));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         4.487         0.000
          1    OPTIMAL         4.487         0.000
 
  Global optimal solution found.
  Objective value:                              4.487107
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
: 
=== weights 1e-6 to 1e6, a regressor again times 1000
--- input
MODEL:
SETS:
OBS/1..12/: Y, WT, R;
C/1..6/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y = -27.698 -28.091 -50.259 -7.447 -17.471 14.056 -25.341 12.142 42.615 4.188 1.381 -48.143;
WT = 4e-06 3.60897 0.000353 0.007535 38018.1 1.04106 1.3594 271881 1.1e-05 219.379 0.011445 108344;
A =
1 1 -0.163 0.126 -76.851 -163
1 1 -0.081 0.456 -75.569 -81
1 1 -0.137 -0.066 -135.446 -137
1 1 -0.002 0.008 -22.328 -2
1 1 -0.126 -0.031 -50.425 -126
1 1 -0.053 -0.252 41.727 -53
1 1 -0.062 0.28 -64.854 -62
1 1 -0.045 -0.217 31.355 -45
1 1 0.164 0.223 116.741 164
1 1 0.075 -0.473 13.382 75
1 1 0.15 0.204 5.237 150
1 1 0.02 0.034 -131.669 20;
ENDDATA
MIN = @SUM( OBS( I): WT( I) * R( I) ^ 2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( C( J): @FREE( B( J)));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        38.334         0.000
          1    OPTIMAL        38.334         0.000
 
  Global optimal solution found.
  Objective value:                              38.33395
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
: 
=== a row on the slopes, a regressor again times 0.001
--- input
MODEL:
SETS:
OBS/1..12/: Y, WT, R;
C/1..6/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y = -1.73 -3.489 1.272 0.211 4.209 -0.056 2.371 -2.868 2.01 -1.061 1.899 1.355;
WT = 1 1 1 1 1 1 1 1 1 1 1 1;
A =
1 1 1.601 5.432 -0.086 0.001601
1 1 -0.347 12.235 0.223 -0.000347
1 1 -1.019 -3.953 -0.023 -0.001019
1 1 0.737 -3.913 -0.613 0.000737
1 1 0.416 -9.599 -0.091 0.000416
1 1 -1.203 -3.551 -0.015 -0.001203
1 1 -1.29 -6.963 0.082 -0.00129
1 1 -0.36 4.681 -0.177 -0.00036
1 1 -0.81 -7.649 0.14 -0.00081
1 1 0.654 1.112 0.214 0.000654
1 1 0.546 -8.953 -0.252 0.000546
1 1 -0.083 1.081 0.04 -8.3e-05;
ENDDATA
MIN = @SUM( OBS( I): WT( I) * R( I) ^ 2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( C( J): @FREE( B( J)));
[SLOPES] @SUM( C( J) | J #GT# 2: B( J)) = 1;
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.102         0.000
          1    OPTIMAL         8.102         0.000
 
  Global optimal solution found.
  Objective value:                              8.101705
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
=== written as a maximum of minus the sum
--- input
MODEL:
SETS:
OBS/1..12/: Y, WT, R;
C/1..6/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y = 0.125 -8.78 3.394 8.331 -0.383 2.725 4.613 1.793 -5.739 -2.144 1.294 1.432;
WT = 1 1 1 1 1 1 1 1 1 1 1 1;
A =
1 1 -0.042 2.401 -0.074 -0.084
1 1 0.168 29.939 -0.136 0.336
1 1 -0.167 -9.632 0.148 -0.334
1 1 -0.013 -23.316 -0.165 -0.026
1 1 0.021 -1.825 0.177 0.042
1 1 0.015 -4.207 -0.077 0.03
1 1 -0.08 -12.15 -0.032 -0.16
1 1 0.085 -8.151 -0.046 0.17
1 1 0.018 13.573 0.018 0.036
1 1 0.015 7.275 0.017 0.03
1 1 0.016 -4.077 0.162 0.032
1 1 0.022 -7.388 0.068 0.044;
ENDDATA
MAX = -@SUM( OBS( I): WT( I) * R( I) ^ 2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( C( J): @FREE( B( J)));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -4.840         0.000
          1    OPTIMAL        -4.840         0.000
 
  Global optimal solution found.
  Objective value:                             -4.840458
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.15
  Model is convex quadratic
 
: 
