# @SMIN terms under the global search: a MIN the box decides reads the argument it
# takes, one it does not is split where that argument changes, so a location without
# bounds read only beneath them is searched. The optima are worked in the comments.
=== a capped square loss written with @SMIN, 40 observations: 6951.346897698627 by enumeration of the pieces
--- input
MODEL:
! A capped square loss about one location B, 40 observations about -3E4 (a third of
  them far outliers), C = 20. Between the points Y +- C the inliers are fixed, and the
  quadratic of the least piece, minimised over it, is 6951.346897698627 (enumeration of
  the pieces). A local solve alone stops on the plateau where every residual is
  capped, 40 C^2 = 16000;
SETS:
 OBS /1..40/: Y;
ENDSETS
DATA:
 Y = -29993.0123 -29996.8035 -30001.3499 -29986.9875 -30010.2916 -29978.8429 -30013.236 -29994.0802
 -29989.0208 -30004.3605 -30007.1365 -30001.8153 -30009.3239 -29995.0354 -29991.4247 -29992.3963
 -30000.3304 -29995.7129 -29995.4609 -29994.5586 -30007.2105 -29995.5942 -29997.9717 -29981.8589
 -30002.2309 -29999.7464 -29998.4783 -29910.9998 -30079.1873 -30140.8045 -29935.2233 -29852.2767
 -29945.3121 -29811.0701 -30142.5578 -30141.0754 -30117.4892 -29919.3805 -29919.8997 -29936.772;
 C = 20.0;
ENDDATA
MIN = @SUM( OBS( I): @SMIN( ( Y( I) - B)^2, C^2));
@FREE( B);
END
SET TERSEO 1
SET GLOBAL 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE     16000.000    -1.000e+30
       5055      71       1    OPTIMAL      6951.347      6951.323
 
  Global optimal solution found.
  Objective value:                     6951.346897698627
  Objective bound:                     6951.323143280897
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                              70
  Total solver iterations:                          5055
  Elapsed runtime seconds:                          0.21
 
: 
=== a capped absolute loss: 6 at B = 2
--- input
MODEL:
! @SMIN( @ABS( Y - B), C) with Y = 1 2 3 10 30 and C = 2. For B in [1, 3] the three
  near observations cost |1 - B| + |2 - B| + |3 - B|, least 2 at B = 2, and the two
  far ones 2 each: 6. Anywhere else at least two of the near ones are capped or
  farther (B = 10 costs 8);
SETS:
 OBS /1..5/: Y;
ENDSETS
DATA:
 Y = 1 2 3 10 30;
 C = 2;
ENDDATA
MIN = @SUM( OBS( I): @SMIN( @ABS( Y( I) - B), C));
@FREE( B);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         6.765    -1.000e+30
        295      13       1    OPTIMAL         6.000         6.000
 
  Global optimal solution found.
  Objective value:                              6.000000
  Objective bound:                              6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              12
  Total solver iterations:                           295
  Elapsed runtime seconds:                          0.42
 
:   Global optimal solution found.
  Objective value:                              6.000000
  Objective bound:                              6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              12
  Total solver iterations:                           295
  Elapsed runtime seconds:                          0.42
 
                                Variable           Value        Reduced Cost
                                       C        2.000000           0.0000000
                                       B        2.000000           0.0000000
                                   Y( 1)        1.000000           0.0000000
                                   Y( 2)        2.000000           0.0000000
                                   Y( 3)        3.000000           0.0000000
                                   Y( 4)        10.00000           0.0000000
                                   Y( 5)        30.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.000000           -1.000000
 
: 
