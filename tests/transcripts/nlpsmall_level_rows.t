# A power fit kept below a free level (MIN = T with sum |r|^1.7 <= T), data of 1e6 and a
# regressor in units of 1e-4: every B meets the row with T large, yet the local solve
# ended "locally infeasible" twice with no point. And a logarithm of a product of powers
# under a budget of 1e-4, whose argument stays below 1e-30 (the least a logarithm takes)
# at every point of the row: the solve spent 95 s at that wall and ended "locally
# infeasible"; it now says at once that the objective has no value there.
=== a 1.7-power fit below a free level: the least level
--- input
MODEL:
! Reference (damped Newton on sum |Y - A B|^1.7 in unit columns, gradient 1.7e-16):
  B = 7.98663554E9 and -1.32822302E6, the least T 101918158429.528;
SETS:
 OBS /1..8/: Y;
 REG /1..2/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -560732.401344 1868725.37667 -134950.327078 1268606.55721 -1057238.37217 2447112.89081 -330292.431954 1759365.87566;
 A = 0.0001 -0.3102 0.0001 -0.1511 0.0001 0.836 0.0001 -0.6327 0.0001 1.1351 0.0001 0.0369 0.0001 0.6432 0.0001 -0.6359;
 PP = 1.7;
ENDDATA
MIN = T;
[NRM] @SUM( OBS( I): @ABS( ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))) ^ PP) <= T;
@FOR( REG( J): @FREE( B( J)));
END
SET TERSEO 1
SET PRECIS 12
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
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         17       1       0    OPTIMAL     1.019e+11     1.019e+11
 
  Global optimal solution found.
  Objective value:                         101918158430.
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.17
 
:   Global optimal solution found.
  Objective value:                         101918158430.
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.17
 
                      Variable                Value             Reduced Cost
                            PP        1.70000000000           0.000000000000
                             T        101918158430.           0.000000000000
                         Y( 1)       -560732.401344           0.000000000000
                         Y( 2)        1868725.37667           0.000000000000
                         Y( 3)       -134950.327078           0.000000000000
                         Y( 4)        1268606.55721           0.000000000000
                         Y( 5)       -1057238.37217           0.000000000000
                         Y( 6)        2447112.89081           0.000000000000
                         Y( 7)       -330292.431954           0.000000000000
                         Y( 8)        1759365.87566           0.000000000000
                         B( 1)        7986635540.08           0.000000000000
                         B( 2)       -1328223.02211           0.000000000000
                      A( 1, 1)       0.100000000000E-03       0.000000000000
                      A( 1, 2)      -0.310200000000           0.000000000000
                      A( 2, 1)       0.100000000000E-03       0.000000000000
                      A( 2, 2)      -0.151100000000           0.000000000000
                      A( 3, 1)       0.100000000000E-03       0.000000000000
                      A( 3, 2)       0.836000000000           0.000000000000
                      A( 4, 1)       0.100000000000E-03       0.000000000000
                      A( 4, 2)      -0.632700000000           0.000000000000
                      A( 5, 1)       0.100000000000E-03       0.000000000000
                      A( 5, 2)        1.13510000000           0.000000000000
                      A( 6, 1)       0.100000000000E-03       0.000000000000
                      A( 6, 2)       0.369000000000E-01       0.000000000000
                      A( 7, 1)       0.100000000000E-03       0.000000000000
                      A( 7, 2)       0.643200000000           0.000000000000
                      A( 8, 1)       0.100000000000E-03       0.000000000000
                      A( 8, 2)      -0.635900000000           0.000000000000
 
                           Row         Slack or Surplus           Dual Price
                             1        101918158430.           -1.00000000000
                           NRM       0.000000000000            1.00000000000
 
: 
=== a logarithm of a product of powers under a budget of 1e-4: no value on the row
--- input
MODEL:
! X + Y <= 1E-4 keeps X ^ 10 * Y ^ 10 at or below (5E-5)^20 = 9.5E-87, far below 1E-30,
  where @LOG has no value: the objective has none at any point of the row;
MAX = @LOG( X ^ 10 * Y ^ 10);
X + Y <= 1E-4;
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   69]
 
  Undefined arithmetic operation.
  The error occurred in row: 1
 
 
 
:  
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== the same product under X + Y <= 1: the maximum 20 LN( 0.5) = -13.8629436112
--- input
MODEL:
MAX = @LOG( X ^ 10 * Y ^ 10);
X + Y <= 1;
END
SET TERSEO 1
SET PRECIS 12
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         49       1       0  LOCAL_OPT       -13.863   -1.000e+307
 
  Local optimal solution found.
  Objective value:                        -13.8629436112
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.21
 
:   Local optimal solution found.
  Objective value:                        -13.8629436112
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.22
 
                      Variable                Value             Reduced Cost
                             X       0.500000000000           0.000000000000
                             Y       0.500000000000           0.000000000000
 
                           Row         Slack or Surplus           Dual Price
                             1       -13.8629436112            1.00000000000
                             2       0.000000000000            19.9999998003
 
: 
