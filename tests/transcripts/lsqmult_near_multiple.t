# Least squares whose last regressor is entered as 3 times another, rounded to ten
# digits as a user copies a computed column, so that it holds only to 5e-10 of the
# column: the model is not singular, and its least sum of squares lies at coefficients
# of 1.7e9, 36% below the one with the dependence taken as exact. The optimum is
# claimed, its rows held by their own coefficients. References: the exact optimum (in
# rational arithmetic, the normal equations eliminated exactly) of the numbers as read
# into doubles, 298936.6577420111 and 1396157.338057574; of the numbers as written,
# 298936.6824258901 and 1396157.206591617 (the doubles' rounding moves the optimum by
# parts in 1e7 along so near a dependence; numpy's least squares gives 298936.6170 and
# 1396157.4167, parts in 1e7 off both). The fit rows' dual prices are twice the exact
# optimum's residuals (as read: 620.657769579962, 585.605256351790, -307.519223334771 for
# the first three), which a bound needs to meet the optimum.
=== eight observations, the first three fit rows written again
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 629.6572335 -663.4076784 1702.628991 -406.8251367 170.4657953 -1106.863797 336.5939727 1877.815893;
 A = 856.7723923 -1712.186658 -5136.559975 100.1672241 279.381004 838.1430121 -4.128853147 -1317.519116
 -3952.557349 550.8025586 -461.9264501 -1385.77935 -164.4499829 -113.4989263 -340.4967788 450.8977422
 747.4953433 2242.48603 796.8240616 -868.4101332 -2605.2304 -1508.163296 -444.570463 -1333.711389;
ENDDATA
MIN = @SUM( OBS( I): R( I)^2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
@FOR( OBS( I) | I #LE# 3: [REFIT] R( I) + @SUM( REG( J): A( I, J) * B( J)) = Y( I));
END
SET TERSEO 1
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    298936.658         0.000
          1    OPTIMAL    298936.658         0.000
 
  Global optimal solution found.
  Objective value:                     298936.6577421144
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     298936.6577421144
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                 Y( 1)        629.6572335000000           0.0000000000000000
                 Y( 2)       -663.4076784000000           0.0000000000000000
                 Y( 3)        1702.628991000000           0.0000000000000000
                 Y( 4)       -406.8251367000000           0.0000000000000000
                 Y( 5)        170.4657953000000           0.0000000000000000
                 Y( 6)       -1106.863797000000           0.0000000000000000
                 Y( 7)        336.5939727000000           0.0000000000000000
                 Y( 8)        1877.815893000000           0.0000000000000000
                 R( 1)       -310.3286943689793           0.3808420035511517E-03
                 R( 2)       -292.8026464593464          -0.3656690284969955E-04
                 R( 3)        153.7598343804347           0.4454260985653491E-03
                 R( 4)       -7.866695079240117          -0.2232444864862515E-03
                 R( 5)       -32.11271729578477          -0.5782502820750324E-04
                 R( 6)       -16.05005210264385          -0.1259790261087801E-04
                 R( 7)        300.2819091884712           0.1202400640067935E-03
                 R( 8)       -41.68143578505613           0.2232046202266247E-04
                 B( 1)       -1.051434212828459           0.0000000000000000
                 B( 2)        1666186903.069787           0.0000000000000000
                 B( 3)       -555395634.6068467           0.0000000000000000
              A( 1, 1)        856.7723923000000           0.0000000000000000
              A( 1, 2)       -1712.186658000000           0.0000000000000000
              A( 1, 3)       -5136.559975000000           0.0000000000000000
              A( 2, 1)        100.1672241000000           0.0000000000000000
              A( 2, 2)        279.3810040000000           0.0000000000000000
              A( 2, 3)        838.1430121000000           0.0000000000000000
              A( 3, 1)       -4.128853147000000           0.0000000000000000
              A( 3, 2)       -1317.519116000000           0.0000000000000000
              A( 3, 3)       -3952.557349000000           0.0000000000000000
              A( 4, 1)        550.8025586000000           0.0000000000000000
              A( 4, 2)       -461.9264501000000           0.0000000000000000
              A( 4, 3)       -1385.779350000000           0.0000000000000000
              A( 5, 1)       -164.4499829000000           0.0000000000000000
              A( 5, 2)       -113.4989263000000           0.0000000000000000
              A( 5, 3)       -340.4967788000000           0.0000000000000000
              A( 6, 1)        450.8977422000000           0.0000000000000000
              A( 6, 2)        747.4953432999999           0.0000000000000000
              A( 6, 3)        2242.486030000000           0.0000000000000000
              A( 7, 1)        796.8240616000001           0.0000000000000000
              A( 7, 2)       -868.4101332000000           0.0000000000000000
              A( 7, 3)       -2605.230400000000           0.0000000000000000
              A( 8, 1)       -1508.163296000000           0.0000000000000000
              A( 8, 2)       -444.5704630000000           0.0000000000000000
              A( 8, 3)       -1333.711389000000           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        298936.6577421144           -1.000000000000000
               FIT( 1)       0.0000000000000000            620.6577695799621
               FIT( 2)       0.0000000000000000            585.6052563517899
               FIT( 3)       0.0000000000000000           -307.5192233347707
               FIT( 4)       0.0000000000000000            15.73316691399375
               FIT( 5)       0.0000000000000000            64.22537676654133
               FIT( 6)       0.0000000000000000            32.10009160738509
               FIT( 7)       0.0000000000000000           -600.5636981368784
               FIT( 8)       0.0000000000000000            83.36289389057428
             REFIT( 1)       0.0000000000000000           0.0000000000000000
             REFIT( 2)       0.0000000000000000           0.0000000000000000
             REFIT( 3)       0.0000000000000000           0.0000000000000000
 
: 
=== twelve observations, data of 1e3
--- input
MODEL:
SETS:
 OBS /1..12/: Y, R;
 REG /1..4/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -1258.846484 -4156.898421 646.4421223 -4348.079846 1797.975816 1841.409604 720.3295916 814.3668013 1998.896903 -1383.928481 2666.618195 1210.24885;
 A = -1002.416441 -163.1248129 0.9374450488 2.812335146 -1754.054511 603.5351254 -2135.807103 -6407.421309 111.0254257 158.1994047 518.5714728 1555.714418 -1810.838805 -990.5414116 -2395.694889 -7187.084667 647.7984774 -419.4034536 388.2126068 1164.63782 2359.965169 -231.369845 -493.6714904 -1481.014471 1022.636896 -1065.365025 -270.3433926 -811.0301778 -258.3121689 -526.4159856 99.18398719 297.5519616 393.5942174 -656.9238041 1501.541793 4504.625379 -2145.592433 -1065.731149 770.4298356 2311.289507 1637.758727 -1077.773955 434.8457722 1304.537317 1444.725749 97.91396208 -63.82862679 -191.4858804;
ENDDATA
MIN = @SUM( OBS( I): R( I)^2);
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
END
SET TERSEO 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   1396157.338         0.000
          1    OPTIMAL   1396157.338         0.000
 
  Global optimal solution found.
  Objective value:                     1396157.338057574
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
