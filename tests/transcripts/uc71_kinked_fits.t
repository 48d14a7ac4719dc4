# Fits of regression data that a user writes with kinked terms: the least absolute deviations
# (@SUM of @ABS) and the least largest deviation (@SMAX of @ABS) of residual rows, each with its
# optimum from glpsol --exact on the equivalent LP (min sum e or min t with -e <= y - A b <= e).
=== an L1 fit of 8 observations on 3 regressors is proven (glpsol --exact on the LP: 11.70780352)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -1.298473414 -1.629581564 0.9469712427 2.49602326 1.729289478 -7.620864851 -2.744712976 1.81198846;
 A = -1.033380155 -1.356834013 -0.5648138935 0.08988531635 -0.1713406891 0.01878729238 -0.6657819552 0.9443861538
 1.385365254 -0.3471789677 1.573821036 -0.3287154851 0.1255178987 1.463104821 -0.645965599 -0.7709979088
 0.5025012744 0.1714510896 -0.1031720323 -2.002069061 -0.6385367208 -0.598402868 0.1476986701 -0.8472551688;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): @ABS( R( I)));

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    OPTIMAL        11.708         0.000
         14    OPTIMAL        11.708         0.000
 
  Global optimal solution found.
  Objective value:                              11.70780
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.01
 
: 
=== a Chebyshev fit with data of size 1e6 is proven (glpsol --exact on the LP: 2471287.189)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 854884.1789 -2881543.965 6580350.464 822602.1974 558870.0692 398412.2251 2561525.717 -2942303.466;
 A = -1480159.702 1181647.73 -409127.338 316874.5601 -1573706.99 -1511684.076 1011729.403 769869.5664
 1776465.325 1202125.516 501520.192 1607458.447 786377.3208 -580125.5934 -298506.0777 -416177.6154
 -373130.2208 1064234.26 -940681.1442 1208150.88 49089.93574 379851.2852 -743380.9808 -1537610.917;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SMAX( @ABS( R( 1)), @ABS( R( 2)), @ABS( R( 3)), @ABS( R( 4)), @ABS( R( 5)), @ABS( R( 6)), @ABS( R( 7)), @ABS( R( 8)));

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000     11185.039
          7    OPTIMAL   2471287.189         0.000
 
  Global optimal solution found.
  Objective value:                              2471287.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.12
 
: 
=== a Chebyshev fit with data of size 1 is proven (glpsol --exact on the LP: 1.954020029)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 2.894010448 -0.3553607731 -1.699033987 -1.114700245 2.31250389 -3.263560909 3.575711221 -2.623226504;
 A = -1.429594278 2.017255087 -1.046629526 1.578691591 0.8953106435 -0.3688328278 0.9011737341 0.410194919
 -0.5772774601 0.8294678323 0.01536506864 0.4083072525 -1.286000853 -0.4957103889 -1.707157168 1.043153485
 -1.29746388 0.4414965974 1.173859323 0.4406865362 -1.463179561 1.010891151 -0.203841116 2.155667534;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SMAX( @ABS( R( 1)), @ABS( R( 2)), @ABS( R( 3)), @ABS( R( 4)), @ABS( R( 5)), @ABS( R( 6)), @ABS( R( 7)), @ABS( R( 8)));

END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         19    OPTIMAL         1.954         0.000
         19    OPTIMAL         1.954         0.000
 
  Global optimal solution found.
  Objective value:                              1.954020
  Infeasibilities:                             0.0000000
  Total solver iterations:                            19
  Elapsed runtime seconds:                          0.01
 
: 
=== an L1 fit with data of size 1e-6 is proven by the global solver (glpsol --exact on the LP: 7.99021806E-06)
--- input
SET GLOBAL 1
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -4.29533223e-06 -1.86877999e-07 3.425728304e-07 1.451739681e-06 1.194438676e-06 -4.067007483e-06 4.598914247e-07 -5.199973848e-07;
 A = 3.245048395e-08 5.257516777e-07 -5.71292939e-07 1.484740407e-06 2.513204607e-07 3.225111315e-07 -1.797591138e-06 -3.721852671e-07
 8.156234448e-07 2.448666447e-07 -4.225196661e-07 1.486184946e-06 -5.643580061e-07 1.119961777e-06 -1.906212563e-07 1.683085622e-07
 -4.352088696e-07 -1.530931581e-06 1.495109581e-06 1.956458004e-07 -6.984614626e-08 6.051974394e-07 -1.220786683e-06 8.661919987e-09;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): @ABS( R( I)));

END
TERSE
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         14       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.7990218E-05
  Objective bound:                             0.7990218E-05
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.03
 
: 
