# Weighted Huber fits as users write them: residual rows R = Y - A B split as R = U + V, the
# objective sum WT (U^2 + 2 M |V|), the intercept entered twice and a regressor entered again
# times 2 (a flat direction through a nonsmooth model). The least values come from cvxopt's QP at
# tolerances 1e-12 on the reduced problem (one intercept, the copy dropped: the same least value)
# and from scipy's Nelder-Mead on the Huber function itself: 2.366667012 (18 observations, unit
# weights, M = 0.795) and 25515.09104 (22 observations, weights 1e-3 to 1e3, M = 1.34).
=== a Huber fit with unit weights, the intercept twice
--- input
SET TERSEO 1
MODEL:
SETS:
OBS/1..18/: Y, WT, R, U, V;
C/1..5/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y =
33.7444 -4.7278 -4.9064 4.277 -0.8435 -5.038 11.9144 16.196
6.2947 -1.8312 -9.8634 13.4779 14.3631 16.3296 5.1824 -10.0567
-2.4268 -2.9572;
WT =
1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0
1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0
1.0 1.0;
A =
1.0 1.0 -80.9256 -1.6996 -3.3992 1.0 1.0 21.4821
-1.422 -2.844 1.0 1.0 14.0244 2.8558 5.7116 1.0
1.0 -9.6262 1.66 3.32 1.0 1.0 10.0195 0.1565
0.313 1.0 1.0 19.5467 0.7773 1.5546 1.0 1.0
-25.2241 0.2452 0.4904 1.0 1.0 -35.8321 -0.381 -0.762
1.0 1.0 -9.3384 0.6624 1.3248 1.0 1.0 15.9816
-0.9766 -1.9532 1.0 1.0 39.8423 -1.8956 -3.7912 1.0
1.0 -31.4416 0.8875 1.775 1.0 1.0 -29.8777 -0.6417
-1.2834 1.0 1.0 -32.6958 -1.4515 -2.903 1.0 1.0
-3.9965 -0.6456 -1.2912 1.0 1.0 33.5528 1.0425 2.085
1.0 1.0 8.8703 2.5244 5.0488 1.0 1.0 18.829
-0.5622 -1.1244;
ENDDATA
MIN = @SUM( OBS( I): WT( I) * ( U( I) ^ 2 + 2 * 0.795 * @ABS( V( I))));
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); [SPLIT] R( I) = U( I) + V( I); @FREE( R( I)); @FREE( U( I)); @FREE( V( I)));
@FOR( C( J): @FREE( B( J)));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       264.450         0.000
         14    OPTIMAL         2.367         0.000
 
  Global optimal solution found.
  Objective value:                              2.366667
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.16
 
: 
=== a Huber fit with weights of 1e-3 to 1e3 (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS:
OBS/1..22/: Y, WT, R, U, V;
C/1..5/: B;
OC(OBS, C): A;
ENDSETS
DATA:
Y =
-55.6829 -9.3357 31.1761 -155.475 92.1804 14.1448 57.4127 -33.9181
34.4878 -6.8557 -85.0948 -97.0068 -44.8835 -53.3737 -38.0232 59.6498
-121.3795 -38.6305 -133.3143 10.9627 -8.2996 -90.9894;
WT =
0.055844 0.214247 0.184916 0.072999 0.44069 0.146631 0.010282 0.002202
0.006788 1.045772 1.125428 0.103953 206.74226 2.258401 0.121515 2.69259
0.273599 124.384388 104.982954 0.015507 0.510189 598.487483;
A =
1.0 1.0 -34.8621 -0.0041 -69.7242 1.0 1.0 -2.8193
0.0195 -5.6386 1.0 1.0 18.4177 0.0196 36.8354 1.0
1.0 -113.8234 -0.0026 -227.6468 1.0 1.0 64.71 -0.011
129.42 1.0 1.0 3.0321 0.0091 6.0642 1.0 1.0
44.9109 -0.0196 89.8218 1.0 1.0 -25.3061 0.0168 -50.6122
1.0 1.0 24.2608 -0.0016 48.5216 1.0 1.0 -7.4269
-0.0016 -14.8538 1.0 1.0 -64.6907 -0.0011 -129.3814 1.0
1.0 -73.2576 -0.0266 -146.5152 1.0 1.0 -33.7865 0.018
-67.573 1.0 1.0 -38.0765 0.0098 -76.153 1.0 1.0
-37.9932 0.0243 -75.9864 1.0 1.0 42.894 0.0247 85.788
1.0 1.0 -91.0116 0.0097 -182.0232 1.0 1.0 -38.2955
-0.0343 -76.591 1.0 1.0 -103.1236 -0.0135 -206.2472 1.0
1.0 -5.5085 0.0149 -11.017 1.0 1.0 -12.7653 -0.0053
-25.5306 1.0 1.0 -50.0843 0.0017 -100.1686;
ENDDATA
MIN = @SUM( OBS( I): WT( I) * ( U( I) ^ 2 + 2 * 1.34 * @ABS( V( I))));
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); [SPLIT] R( I) = U( I) + V( I); @FREE( R( I)); @FREE( U( I)); @FREE( V( I)));
@FOR( C( J): @FREE( B( J)));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         28       1       0    OPTIMAL     25515.091     25515.091
 
  Global optimal solution found.
  Objective value:                              25515.09
  Objective bound:                              25515.09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.28
 
: 
