# Least-absolute-deviations fits whose simplex optimum misses a row only by the rounding of
# its basic columns (a residual of exact value 0 at -5.9E-10 beside data of 1e6) or by a side
# Clp's perturbation left behind: each is proven within 1e-7 of glpsol --exact's optimum of
# the same LP.
=== a 4x2 L1 fit written as a linear program, data of size 1e6, residual columns free: proven (glpsol --exact: 2065704.18135841)
--- input
MODEL:
SETS:
 OBS /1..4/: Y, R, E;
 REG /1..2/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -1139970.226 2779435.348 -603379.1598 -1561269.743;
 A = -199272.9093 1010851.225 743.5682925 1928388.378 -171918.8931 -129459.7259 -573172.4106 554880.1703;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): E( I)); @FOR( OBS( I): R( I) <= E( I); -E( I) <= R( I));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000    190453.309
          7    OPTIMAL   2065704.181         0.000
 
  Global optimal solution found.
  Objective value:                           2065704.181
  Infeasibilities:                          0.0000000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.02
 
: 
=== a 15x3 L1 fit with @ABS, data of size 1e6: proven (glpsol --exact on the LP: 9850838.61783256)
--- input
MODEL:
SETS:
 OBS /1..15/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 2406748.87 -3725685.176 1012491.923 722701.393 1849337.734 -2122353.992 2787382.079 -1109650.91
 -2824868.544 -430731.892 -4593053.535 5972335.445 -846424.8571 -2547516.418 5441651.321;
 A = -18944.22148 919477.1473 834378.2529 -2023159.572 -1722615.975 241554.989 533837.4532 -441055.1552
 878567.1885 -25465.7935 1676154.649 1293751.128 583112.5668 568585.7385 -126172.4945 -604535.6712
 243110.1532 -553916.9503 904297.4731 -601239.1092 1150650.967 -373371.5353 -8323.399123 -420227.6528
 -1190519.263 -683474.3911 597647.0351 -130024.2676 -517725.5139 -760211.3485 -1977295.524 991523.5619
 -112361.9907 1079507.087 -318375.5562 2573288.446 -143711.5951 -496164.2258 -884740.465 -334491.5604
 -1804013.749 830543.4209 2517643.124 -161467.5938 78617.97352;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): @ABS( R( I)));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000        29.901
         18    OPTIMAL   9850838.619         0.000
 
  Global optimal solution found.
  Objective value:                           9850838.619
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.03
 
: 
=== the same fit written as a linear program: proven (glpsol --exact: 9850838.61783256)
--- input
MODEL:
SETS:
 OBS /1..15/: Y, R, E;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 2406748.87 -3725685.176 1012491.923 722701.393 1849337.734 -2122353.992 2787382.079 -1109650.91
 -2824868.544 -430731.892 -4593053.535 5972335.445 -846424.8571 -2547516.418 5441651.321;
 A = -18944.22148 919477.1473 834378.2529 -2023159.572 -1722615.975 241554.989 533837.4532 -441055.1552
 878567.1885 -25465.7935 1676154.649 1293751.128 583112.5668 568585.7385 -126172.4945 -604535.6712
 243110.1532 -553916.9503 904297.4731 -601239.1092 1150650.967 -373371.5353 -8323.399123 -420227.6528
 -1190519.263 -683474.3911 597647.0351 -130024.2676 -517725.5139 -760211.3485 -1977295.524 991523.5619
 -112361.9907 1079507.087 -318375.5562 2573288.446 -143711.5951 -496164.2258 -884740.465 -334491.5604
 -1804013.749 830543.4209 2517643.124 -161467.5938 78617.97352;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): E( I)); @FOR( OBS( I): R( I) <= E( I); -E( I) <= R( I));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000        29.901
         18    OPTIMAL   9850838.619         0.000
 
  Global optimal solution found.
  Objective value:                           9850838.619
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.01
 
: 
=== an 8x3 L1 linear program, data of size 1e-6: proven (glpsol --exact: 7.621252798e-06)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R, E;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 1.082449469e-06 -4.138790566e-06 3.07271475e-06 4.609673726e-06 -6.543230172e-07 -2.887254891e-06 2.498563277e-06 -7.46627044e-07;
 A = 2.392682579e-07 7.299316063e-08 -7.032170691e-07 6.281663693e-07 -1.480300675e-06 1.313806276e-06 2.737449491e-06 2.98816221e-07 -5.961032921e-07 -4.836705766e-07 5.909533271e-07 1.72669085e-07 -1.595230411e-06 -1.988829659e-07 -7.739095516e-07 -3.801875819e-07 -4.081314121e-07 2.547506621e-07 -2.488029195e-07 1.280477988e-07 -6.946378163e-07 -4.379889359e-07 -5.419578869e-07 -9.321544435e-08;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): E( I)); @FOR( OBS( I): R( I) <= E( I); -E( I) <= R( I));
END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.044
         14    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                          0.7621252798E-05
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.06
 
: 
=== an 8x3 L1 linear program, data of size 1e-3, a row left at a perturbed side: proven (glpsol --exact: 0.002915425387)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R, E;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -0.0005596919991 -0.004931783795 -0.0004707083864 -0.001164802865 -0.002941187146 0.001667341329 0.002085717621 -0.0004680298761;
 A = 0.0003480834411 0.0002833104003 1.99399819e-05 0.002236083894 4.890154181e-05 0.0006960210646 0.0002470348996 -0.0004359900573 -0.0002009396884 0.0001086037152 0.0001259533196 -0.001038905925 0.001164956223 0.001143524058 0.0008290198335 3.478115748e-05 0.0003997254667 -0.001059393992 -0.001493251972 0.001239238638 0.0007772112464 -0.001429113567 -0.0008174385122 0.001865405135;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): E( I)); @FOR( OBS( I): R( I) <= E( I); -E( I) <= R( I));
END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         1.256
         17    OPTIMAL         0.003         0.000
 
  Global optimal solution found.
  Objective value:                          0.2915425386E-02
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.05
 
: 
