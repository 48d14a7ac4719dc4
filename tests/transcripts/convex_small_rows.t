# Convex models with a row whose right-hand side and terms lie far below the local
# solver's absolute tolerances (1e-8): a claim holds such a row in its own size, and a
# point that misses it is solved again with the rows scaled to size 1. Answers by hand
# arithmetic (in each case's title).
# A nonnegative least squares fit whose positive coefficients keep slopes of the
# multipliers' rounding is proven once those slopes are corrected away too (answer from
# cvxopt and scipy's nnls).
=== a row 1E-3 * Y >= 7.45E-11 beside 1E6 * Y: Y = 7.45E-8, 0.0745 (hand)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-3 * Y >= 7.45E-11;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.798e+09         0.000
         18    OPTIMAL         0.074         0.000
 
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          1.35
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          1.35
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.7450000E-07       0.0000000
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.7450000E-01       -1.000000
                                       R       0.0000000          -0.1000000E+10
 
: 
=== the same with GLOBAL 1: 0.0745 (hand)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-3 * Y >= 7.45E-11;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         18       1       0    OPTIMAL         0.074         0.074
 
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Objective bound:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          1.33
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.7450000E-01
  Objective bound:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          1.33
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.7450000E-07       0.0000000
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.7450000E-01       -1.000000
                                       R       0.0000000          -0.1000000E+10
 
: 
=== the row written Y >= 7.45E-8: 0.0745 (hand)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] Y >= 7.45E-8;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-08
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.667e+09         0.000
         20    OPTIMAL         0.075         0.000
 
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.7450000E-07       0.6711257E-02
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.7450000E-01       -1.000000
                                       R       0.0000000           -1000000.
 
: 
=== a row of two columns, 1E-6 * Y + 1E-6 * Z >= 1E-13: Y = 1E-7 (the cheaper), 0.1 (hand)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-6 * Y + 1E-6 * Z >= 1E-13;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 1e-13
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.781e+09         0.099
         48    OPTIMAL         0.100         0.000
 
  Global optimal solution found.
  Objective value:                             0.1000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            48
  Elapsed runtime seconds:                          0.49
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.1000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            48
  Elapsed runtime seconds:                          0.49
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.1000000E-06       0.5000000E-02
                                       Z       0.0000000            1000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1000000           -1.000000
                                       R       0.0000000          -0.1000000E+13
 
: 
=== the same with GLOBAL 1: 0.1 (hand)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-6 * Y + 1E-6 * Z >= 1E-13;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 1e-13
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         48       1       0    OPTIMAL         0.100         0.100
 
  Global optimal solution found.
  Objective value:                             0.1000000
  Objective bound:                             0.1000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            48
  Elapsed runtime seconds:                          0.41
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.1000000
  Objective bound:                             0.1000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            48
  Elapsed runtime seconds:                          0.41
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.1000000E-06       0.5000000E-02
                                       Z       0.0000000            1000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1000000           -1.000000
                                       R       0.0000000          -0.1000000E+13
 
: 
=== a quadratic row, Y >= Z^2 + 7.45E-8 in units of 1E-3: Z = 0, 0.0745 (hand)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-3 * Z ^ 2 - 1E-3 * Y <= -7.45E-11;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    647069.218         0.012
         25    OPTIMAL         0.075         0.000
 
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.12
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.12
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y       0.7450000E-07       0.0000000
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.7450000E-01       -1.000000
                                       R       0.0000000           0.1000000E+10
 
: 
=== Y whole: the row asks Y >= 7.45E-8, so Y = 1 and 1000000 (hand)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-3 * Y >= 7.45E-11; @GIN( Y);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        353       4       0    OPTIMAL   1000000.000   1000000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1000000.
  Objective bound:                              1000000.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           353
  Elapsed runtime seconds:                          0.25
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              1000000.
  Objective bound:                              1000000.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           353
  Elapsed runtime seconds:                          0.25
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        1.000000            1000000.
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1000000.           -1.000000
                                       R       0.9999999E-03       0.0000000
 
: 
=== Y whole with GLOBAL 1: 1000000 (hand)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( X - 1) ^ 2 + 1E6 * Y + 2E6 * Z; [R] 1E-3 * Y >= 7.45E-11; @GIN( Y);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Z
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        353       4       0    OPTIMAL   1000000.000   1000000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1000000.
  Objective bound:                              1000000.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           353
  Elapsed runtime seconds:                          0.22
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              1000000.
  Objective bound:                              1000000.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           353
  Elapsed runtime seconds:                          0.22
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        1.000000            1000000.
                                       Z       0.0000000            2000000.
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1000000.           -1.000000
                                       R       0.9999999E-03       0.0000000
 
: 
=== a nonnegative least squares fit, 33 observations of 37 regressors, one entered twice: its optimum proven (cvxopt at 1e-12: 11366209420.075224; scipy's nnls 11366209420.075228)
--- input
SET TERSEO 1
MODEL:
SETS:
OBS/1..33/: Y, R;
VARS/1..37/: B;
OV(OBS, VARS): A;
ENDSETS
DATA:
Y =
-42286.238081 -8374.249421 -8148.997257 -42121.641779 63029.352245 1371.028762 -13187.691599 -47027.641213
-46139.185246 -90171.445599 49735.527777 17303.13795 32002.430625 16952.101222 -10561.042722 43778.514874
2822.248914 -31120.57504 -58481.081912 -35317.411656 26039.564989 25739.79089 3242.790109 15045.407993
46687.989567 -23128.435497 31404.298215 48032.691404 7658.694082 27539.051671 -65020.933558 2273.900304
-35744.875625;
A =
-50.326554 -9.643387 1.223721 4.534025 87.430656 5.545544 0.169027 0.140301
-745.058199 -1.222408 -0.474788 -0.011649 -1039.042258 -78.960009 -4.945394 -0.320511
-354.634675 1227.832397 0.006718 -0.466924 0.175241 -0.095375 -3.291598 -0.938491
48.461549 0.001253 103.491875 -8.1e-05 0.00118 -0.000739 0.002774 -0.002523
0.040131 0.025482 69.523022 -0.001126 48.461549 -56.087824 -11.539098 0.781981
-6.502795 -23.347385 15.796297 0.142647 0.69817 -1898.443791 -0.32448 -0.614291
-0.009293 -907.238551 -22.275877 3.772674 0.410454 220.828846 -903.695153 -0.003225
0.350582 0.172111 0.029847 -1.671618 0.195608 -4.908647 -0.013217 -177.69904
-0.000233 0.002683 0.001362 0.01929 0.011874 -0.006434 0.033547 -1.065283
0.000387 -4.908647 14.14851 -19.808292 -0.683541 -0.467396 21.167407 -11.655228
0.112008 0.388335 880.329656 -0.28188 -0.565819 -4e-05 -673.33734 -12.366155
1.792807 0.005585 152.07109 -6.936916 0.004684 1.301375 -0.03626 0.035821
-1.254678 -0.137007 -64.631803 0.080902 185.358891 0.001216 0.000709 -0.002843
-0.008864 0.015899 0.007175 0.033557 142.958946 -5e-05 -64.631803 14.344771
11.131746 -0.289016 3.791216 -19.999664 43.220112 0.041477 0.008855 1462.414835
-0.575661 -0.034913 0.005228 10.599339 -59.896344 1.370075 0.092565 29.646453
-1471.084132 -0.003077 -2.565724 -0.02723 0.17771 2.358793 1.898355 35.36685
0.044428 -61.238309 4.9e-05 0.002003 0.002856 0.002559 0.009443 -0.009641
-0.015249 209.39638 0.000916 35.36685 -13.485325 -44.681423 -0.907557 10.353742
-32.849495 -10.155574 -0.075462 0.539769 -1442.280306 0.478214 -0.064996 0.005406
-849.257407 -53.660854 -3.098926 -0.137628 -35.481125 -884.78843 0.002009 4.785494
-0.141181 0.00252 -1.62336 -0.652769 -41.083877 0.085528 104.834797 -0.004185
0.001553 -0.00057 -0.006386 -0.002493 -0.111728 -0.0244 142.260683 -0.000829
-41.083877 -43.392857 -3.054828 1.592591 10.923012 -19.09151 -15.526765 -0.207324
-0.620189 -609.807714 0.173043 0.209876 -0.009677 -206.037722 18.711371 6.146346
0.124753 395.126428 102.215567 0.007029 0.391328 0.374942 0.152625 8.886561
-0.254971 -37.883174 0.02846 66.856784 0.01492 0.002811 -0.00434 0.008317
-0.012349 -0.046105 0.002039 79.038967 0.000878 -37.883174 21.730907 13.566383
0.091685 -8.754125 84.790262 23.699042 0.204188 0.330096 213.777446 -0.393571
0.245713 0.015281 989.5263 -21.984081 -5.353389 -0.097876 121.929693 919.838517
-0.008528 2.584191 0.071554 -0.030946 0.214707 -0.929664 -19.629956 -0.27542
-455.336579 -0.010988 0.000558 0.003522 -0.00171 -0.005555 0.00959 0.023689
-149.801663 -0.000944 -19.629956 -20.919108 -41.232448 0.887244 6.662238 -11.136126
-1.90776 0.031573 0.767374 -535.541081 0.120576 -0.147154 0.008065 416.071219
-46.280447 1.191099 -0.162969 -58.837448 884.849454 -0.009858 6.413538 -0.206268
-0.090265 -5.890452 -0.454698 4.444177 0.145904 367.407744 0.013994 0.001322
-0.005216 0.005849 0.002243 -0.028291 0.042342 -257.097307 0.002614 4.444177
-33.234174 31.191512 1.064775 3.787907 -66.786874 10.584199 0.08388 0.388992
-857.343883 -0.942597 0.461824 -0.01156 -840.796713 101.001499 -2.814316 0.3953
309.576497 -570.663707 -0.011024 5.166642 -0.029759 0.016253 -0.338451 0.520729
-2.370642 0.003407 250.788102 -0.012472 0.001124 -0.000928 -0.017619 0.000847
0.05696 -0.011077 -136.039255 0.001121 -2.370642 8.042514 3.272715 1.327068
17.832017 41.897626 -33.549217 -0.108558 -0.884803 448.420402 -0.769862 -0.337156
0.012889 1281.884231 -43.855422 1.341772 -0.131934 255.250624 -187.144125 -0.01819
0.007224 0.502808 0.335924 -11.91991 -1.990144 52.10964 0.04327 227.566223
-0.009876 0.000227 -0.00459 0.003475 0.006607 0.058307 0.063314 -331.958331
-0.001303 52.10964 -53.489821 9.896098 -2.353472 5.448519 -43.510186 4.376765
-0.238962 0.817028 425.32068 -0.546665 0.425605 -0.000746 -666.97326 -29.966624
0.62639 -0.691283 41.94201 1053.784642 0.010191 -1.765602 0.385538 0.113388
-1.653487 -0.65786 28.292861 0.106794 -77.312035 -0.002801 0.000185 -0.002053
0.009253 -0.014627 0.032156 -0.064476 38.624189 0.000805 28.292861 -42.796541
24.189091 0.59932 -9.020681 -129.860656 14.761157 0.077952 -0.321954 -29.240633
0.976644 0.333001 -0.000316 255.00039 -73.584946 3.634953 -0.247152 100.008737
-851.70575 -0.002168 1.8147 -0.116884 -0.034953 -3.186801 -0.406531 26.633629
0.15259 56.192804 0.008305 3.4e-05 -0.003711 0.00595 0.008077 -0.060527
0.040803 100.828324 -0.000239 26.633629 23.114183 13.918049 1.137128 -0.216136
34.294712 3.406165 -0.120659 -0.082431 734.809675 -0.160818 0.446723 -0.015278
434.409343 95.51994 -1.480816 0.22172 544.396537 -159.499457 0.00224 0.552813
0.02715 -0.062585 -2.207646 -0.972536 5.233664 -0.041195 123.184713 -0.003227
-0.002004 -0.003305 -0.002754 -0.00862 -0.010495 -0.095049 79.776599 -0.001455
5.233664 -7.000607 1.891317 0.480059 -6.133587 41.028707 -17.200537 -0.172315
1.046077 -1247.996448 -0.971904 0.223671 0.004669 -937.782415 146.840746 -2.202697
0.271437 140.302499 -373.027323 0.001421 0.008665 -0.022876 -0.247657 -3.903129
-0.792296 -22.123096 -0.082321 -369.179151 0.019653 0.000942 0.003376 -0.019927
0.013026 -0.034029 0.068787 -49.428097 0.000485 -22.123096 44.072424 19.487153
-0.160328 13.188533 -5.886056 1.244848 0.177397 0.042456 401.68553 -0.624271
-0.631239 -0.004956 303.975632 109.441876 1.259396 0.041183 119.275626 304.551165
-0.004179 1.811552 0.279046 -0.20811 0.145297 -0.376491 37.195988 0.0014
176.978669 0.011996 -0.001266 -0.001543 -0.013076 0.004366 0.021006 -0.002358
-124.533438 -0.000156 37.195988 11.361119 -10.207001 -0.182444 -15.368092 51.075321
-7.187446 -0.033017 0.378072 -1321.657877 0.196382 0.236181 0.009908 -599.676824
61.969634 1.236003 -0.236595 -327.30234 1046.62215 0.003342 -0.374663 -0.083557
0.047124 10.190597 0.714744 11.990001 0.183008 -25.442773 0.004656 0.001826
0.00268 -0.004594 0.005523 0.035358 0.021445 335.425652 0.002274 11.990001
-4.424427 15.122615 1.503104 -4.220871 -57.736312 11.213898 -0.157534 -0.63468
965.226473 -0.605157 -0.393834 0.004682 1112.26795 44.514542 1.200971 -0.1449
-300.363209 -943.353989 0.005304 -2.001918 -0.176851 0.25078 2.786017 -1.256977
-5.518836 -0.160089 -386.392695 -0.006574 0.002077 0.008115 -0.002658 -0.018149
-0.046314 -0.027623 21.872057 -0.001735 -5.518836 -49.214248 41.041502 0.620018
1.756057 -29.925948 -15.665661 0.112254 -0.839111 308.897953 -0.369913 -0.111658
-0.007714 -576.950896 -61.826704 4.643996 -0.592132 383.673288 1977.794853 0.004584
-0.081535 0.029334 -0.101081 5.49829 -0.221982 -21.495142 -0.07016 550.129485
0.006301 0.001317 -0.004911 0.019886 0.000601 0.02984 0.01103 -78.313482
0.000398 -21.495142 13.67634 10.366551 0.941118 11.358379 -47.879629 51.590826
0.022948 0.191914 -726.525565 -0.344844 -0.348547 -0.00117 202.504656 -27.338437
-1.149896 0.331931 109.327837 -1627.944188 -0.009409 -6.660887 0.19649 -0.204566
-7.19962 -1.567921 -15.466798 0.069811 189.311324 -0.004931 0.000448 0.000717
0.014547 0.001713 0.017886 0.037019 19.345737 -0.001286 -15.466798 -11.331422
21.063874 0.273586 8.305808 37.019721 -30.359117 -0.132414 -0.942036 -367.191451
0.849235 0.078185 -0.009483 -663.325587 -107.486825 -8.650931 -0.351026 -276.591024
-1022.11413 0.003854 -0.07015 -0.110631 -0.165446 -8.37037 0.701324 7.181249
-0.166719 -252.335173 0.00073 0.000566 0.000316 -0.01113 -0.011358 -0.022216
0.034359 -362.471257 -0.000627 7.181249 18.798352 -21.179746 0.320706 -3.956061
19.225771 -2.107826 -0.017945 0.45756 -1769.436791 -0.584434 0.420211 0.00467
-309.08209 49.244131 2.815614 -0.274867 111.10914 1139.492231 0.007095 -2.089013
0.036819 -0.005899 3.580622 0.443175 -7.810292 -0.193227 373.805522 -0.002888
-0.004155 -0.001319 -0.020502 0.000308 -0.017208 0.03379 -313.506048 -0.001391
-7.810292 5.298033 -20.660025 0.973262 4.760248 88.545495 -39.131093 0.047018
0.431337 -88.774595 0.686944 -0.558874 -0.011008 -101.127313 -101.917973 -0.291704
0.147638 251.425582 454.451013 0.00476 -3.121884 -0.0808 0.034953 5.047092
-1.405006 -3.198613 -0.062516 33.853756 -0.013141 -0.001709 0.00396 0.002611
-0.015183 -0.01357 -0.101697 31.613084 -0.000431 -3.198613 10.037691 -10.694924
0.54731 5.801368 25.11956 21.943066 0.042644 -0.074534 -202.016909 0.484676
-0.144941 -0.004888 139.032225 -95.122832 3.191074 0.213339 59.093261 -176.56717
0.016888 1.095727 0.296884 0.052973 -5.420485 -0.058051 2.491888 0.064048
219.984433 0.011559 -0.001471 -0.002251 -0.012625 -0.010116 0.02447 0.031282
116.980527 -0.000817 2.491888 -28.992564 -9.868144 0.353874 11.216425 -60.774232
-0.189222 -0.008119 -0.580665 1727.981059 -0.287201 0.030884 0.006301 728.264642
-40.32958 -0.866323 0.108832 -311.524817 -288.376038 0.001574 1.697913 0.05846
-0.129411 2.137408 -0.333592 -33.088476 0.466737 -615.980262 -0.008438 -0.002369
0.001439 -0.001867 -0.000349 0.018564 0.053804 6.861393 -0.000329 -33.088476
3.735548 -8.989328 -0.323898 -5.229115 175.145688 -20.468225 0.223957 0.580876
-397.119766 0.443601 -0.612371 -0.011787 1123.932912 -76.029452 4.799159 -0.115379
24.722865 552.60551 0.002815 -1.553993 0.112391 0.255642 6.883834 -0.079602
-13.271136 0.15388 -673.217495 -0.016718 -0.001083 -0.001599 0.013513 0.005931
0.01296 0.009164 270.438458 -0.001991 -13.271136 -39.235548 -8.863022 1.917092
-3.372878 3.846347 20.699036 0.191058 -0.238485 -789.805619 -1.306741 -0.534139
0.012758 13.326491 -13.446477 2.859207 0.222834 -654.225436 -2693.659453 0.005682
-1.198094 -0.19086 -0.010487 -3.19453 2.091877 -24.211611 0.100431 414.734838
0.006375 -0.001219 -0.002593 0.002766 -0.004931 0.044509 0.050308 223.76737
-0.002821 -24.211611 26.298806 -12.573061 -0.087851 -7.76994 31.49257 17.73882
0.068636 0.266633 -589.922312 0.344438 0.870666 -0.01393 -198.214288 93.91846
1.856559 0.175201 -4.479279 -561.162327 -0.000309 1.547934 0.050992 0.051213
-4.603732 0.882271 -16.690304 0.111898 -171.163583 0.009645 -0.000979 -0.001121
-0.018799 0.000293 0.02679 0.051316 252.278535 -0.001125 -16.690304 27.077372
4.084797 -0.01319 4.779188 -38.048346 -31.134956 -0.160587 0.887339 -444.152333
-0.582842 -0.526676 -0.010493 -1022.364577 -27.94592 2.110691 -0.178214 -318.602105
-1008.778284 0.007161 -0.190576 -0.1236 0.018805 9.35501 0.963826 37.037117
0.182016 -88.758605 -0.003788 -0.002556 -0.00036 0.004221 -0.002563 -0.06714
-0.005377 -133.426288 0.001383 37.037117 -10.348204 30.418796 -0.524713 -6.069202
-35.535361 -1.008531 0.044192 -1.356192 -296.412074 1.116072 0.485944 -0.022396
98.788752 -36.232498 4.130261 0.290757 26.867109 -740.638342 -0.005383 -1.603399
0.23238 0.019004 2.401369 -0.097369 -23.518313 -0.06136 -560.196875 0.005572
0.000284 -0.004599 -0.014069 0.003087 -0.010662 -0.018979 183.460886 -0.00132
-23.518313 -40.577196 -3.05941 0.12331 8.059117 48.877186 5.835799 0.200644
0.258658 672.916042 0.124894 -0.664562 0.007102 675.568835 -54.324197 7.22853
-0.325291 179.486295 1551.868621 0.003281 3.883354 0.083205 -0.099394 7.832806
0.729691 33.735393 -0.064547 281.921313 -0.005918 -0.0045 -0.000321 0.000807
-0.016703 0.014221 0.015318 -189.235675 -0.000747 33.735393 -22.98221 12.375146
-0.381478 7.281736 107.193604 8.279969 0.313814 0.574068 1501.71341 -0.531357
0.625075 -0.009321 574.230017 -133.976123 0.533384 -0.08075 -463.320015 -1507.963744
-0.000489 0.515604 0.097 0.249392 2.133678 -0.564362 -0.456185 0.196623
67.894001 -0.002947 -0.000239 -0.000635 0.008622 -0.015406 -0.011114 -0.01057
-4.897436 0.000131 -0.456185 -13.614002 -18.862558 0.341857 8.31436 110.000235
-28.588944 0.189243 0.103918 669.352037 0.324808 0.261251 0.004075 1067.085283
-61.721291 -2.755655 0.280212 121.494704 -274.515221 -0.00091 1.459619 0.23806
-0.072617 4.525736 -1.388893 -4.711317 -0.272315 284.277941 -0.004087 -0.00077
0.002613 0.009135 -0.00564 0.052985 -0.029576 58.852507 -0.000646 -4.711317
-33.956127 12.317573 -0.568366 -11.014482 -82.271205 4.462038 0.266186 -0.313824
-100.543707 -1.654806 0.167603 0.000803 -52.188574 -84.120438 -4.007409 0.221649
-45.756735 -0.858366 0.005657 0.381413 0.465981 0.19289 -2.773329 0.19921
-2.029715 -0.117799 315.311342 -0.013069 -0.000232 -0.005192 0.006738 -0.002954
0.005265 -0.021618 -165.783189 -0.001729 -2.029715;
ENDDATA
MIN = @SUM( OBS( I): R( I) ^ 2);
@FOR( OBS( I): R( I) = Y( I) - @SUM( VARS( J): A( I, J) * B( J)));
@FOR( OBS( I): @FREE( R( I)));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.077e+10     11117.311
         46    OPTIMAL     1.137e+10         0.000
 
  Global optimal solution found.
  Objective value:                             0.1136621E+11
  Infeasibilities:                             0.0000000
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.53
  Model is convex quadratic
 
: 
