# Verdicts of LPs with free columns whose data lie far below 1: "No feasible" stands on a
# certificate checked on the model's own rows (or the exact simplex's first phase), and a
# verdict no certificate proves is solved again. Each answer is glpsol --exact's on the
# same doubles written as an LP file, as each case's comment says.
=== a cart's dynamics in units of 1e-6, free positions and velocities: optimum -5E-06
# 100 steps of 0.02 from P = 9.36E-07, V = 9.95E-07 to rest, |U| <= 5E-06: the first force
# at its lower bound. glpsol --exact: OPTIMAL -5e-06 (this was "No feasible").
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 TS /1..101/: P, V;
 T /1..100/: U;
ENDSETS
DATA:
 H = 0.02; P0 = 9.36e-07; V0 = 9.95e-07; UM = 4.9999999999999996e-06; QW = 0;
ENDDATA
MIN = U(1);
@FOR( T( K): [DP] P( K + 1) = P( K) + H * V( K); [DV] V( K + 1) = V( K) + H * U( K));
[IP] P( 1) = P0; [IV] V( 1) = V0;
[EP] P( 101) = 0; [EV] V( 101) = 0;
@FOR( TS( K): @FREE( P( K)); @FREE( V( K)));
@FOR( T( K): @BND( - UM, U( K), UM));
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
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.001        26.132
        131    OPTIMAL        -0.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                    -0.500000000000000E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                           131
  Elapsed runtime seconds:                          0.04
 
: 
=== the cart in units of 1e-5 with a force limit too small to stop it: no point
# 34 steps of 0.05 from P = 1.23E-05, V = 4.11E-06, |U| <= 3.34E-06. glpsol --exact: PROBLEM
# HAS NO FEASIBLE SOLUTION.
--- input
MODEL:
SETS:
 TS /1..35/: P, V;
 T /1..34/: U;
ENDSETS
DATA:
 H = 0.05; P0 = 1.2300012977812141e-05; V0 = 4.107304252586007e-06; UM = 3.336060589482414e-06;
ENDDATA
MAX = P( 25);
@FOR( T( K): [DP] P( K + 1) = P( K) + H * V( K); [DV] V( K + 1) = V( K) + H * U( K));
[IP] P( 1) = P0; [IV] V( 1) = V0;
[EP] P( 35) = 0; [EV] V( 35) = 0;
@FOR( TS( K): @FREE( P( K)); @FREE( V( K)));
@FOR( T( K): @BND( - UM, U( K), UM));
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
        202 INFEASIBLE         0.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.1474960E-04
  Total solver iterations:                           202
  Elapsed runtime seconds:                          0.03
 
: 
=== rows in units of 1e-8 that two bound rows on X7 contradict by 5.2E-10: no point
# B7 holds X7 <= 4.4089E-08 and X >= 4.4606E-08. glpsol --exact: PROBLEM HAS NO FEASIBLE
# SOLUTION.
--- input
MODEL:
MIN = -4.366529706228796 * X1 + 9.787000491043202 * X2 - 0.5083037415991216 * X3 - 5.911549171635632 * X4 + 9.615135395466723 * X5 - 7.509803992209503 * X6 - 8.383473273459684 * X7 + 2.1446550677428218 * X8;
[R1] -5.0 * X5 - 2.0 * X3 - 3.0 * X7 + 3.0 * X6 >= -1.5387964290169444e-07;
[R2] -5.0 * X3 = -4.334699863664704e-08;
[R3] 3.0 * X6 + 6.0 * X1 = 7.105310705755343e-08;
[R4] -2.0 * X2 + 3.0 * X3 + 2.0 * X7 = -6.3227581256042935e-09;
[R5] 3.0 * X5 + 4.0 * X1 - 6.0 * X7 - 5.0 * X3 = -7.855815140089615e-08;
[R6] 6.0 * X4 + 3.0 * X2 <= 3.0056139658391314e-07;
[R7] 6.0 * X2 + 2.0 * X7 - 2.0 * X1 >= 2.1432848729636275e-07;
[R8] -6.0 * X6 - 6.0 * X1 + 6.0 * X2 - 2.0 * X3 + 5.0 * X7 >= 2.7421421813684666e-07;
[R9] 3.0 * X6 + 1.0 * X4 - 5.0 * X1 - 2.0 * X8 - 3.0 * X3 >= -1.73756721254099e-07;
[R10] -2.0 * X6 - 3.0 * X3 - 3.0 * X2 - 1.0 * X5 - 5.0 * X8 <= -1.4331517811589914e-07;
[B6] 1.0 * X6 <= 1.3079365829297144e-08;
[C6] 1.0 * X6 >= -2.5216050331167375e-08;
[B7] 1.0 * X7 <= 4.408884714213472e-08;
[C7] 1.0 * X7 >= 3.654630293334039e-09;
[X] 1.0 * X7 >= 4.460625143553918e-08;
@BND( 0.0, X1, 4.1234761341779705e-08);
@BND( 0.0, X2, 1e30);
@BND( 0.0, X3, 1e30);
@BND( 0.0, X4, 4.3266904716852826e-08);
@BND( 0.0, X5, 2.5020288608509684e-08);
@FREE( X6);
@FREE( X7);
@BND( 0.0, X8, 3.7702933596164736e-08);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          6 INFEASIBLE         0.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.4659132E-06
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
: 
=== a column in no row whose cost raises a maximum, rows in units of 1e-7: unbounded
# X8 (cost 1.37, no upper bound) is in no row, and the rows have a point (glpsol --exact:
# PROBLEM HAS UNBOUNDED SOLUTION).
--- input
MODEL:
MAX = 9.023500077053562 * X1 - 3.9750977178787057 * X2 + 1.3909342800542912 * X3 - 7.446153712194914 * X4 - 1.474006948734791 * X5 - 4.45498019146549 * X6 - 9.67281279734199 * X7 + 1.3678949780656122 * X8;
[R1] 3.0 * X7 + 5.0 * X1 + 6.0 * X3 = 8.71854483813399e-07;
[R2] -2.0 * X4 - 1.0 * X7 >= -1.0994425928014173e-07;
[R3] -6.0 * X1 - 3.0 * X2 - 5.0 * X3 - 4.0 * X5 = -1.160347335138433e-06;
[R4] -5.0 * X5 - 2.0 * X2 + 3.0 * X7 + 2.0 * X6 >= -3.377462847233722e-07;
[B4] 1.0 * X4 <= 7.984911216068176e-08;
[C4] 1.0 * X4 >= -3.229637555572306e-08;
[B6] 1.0 * X6 <= 5.7514120345820755e-08;
[C6] 1.0 * X6 >= -2.609556942555774e-08;
@BND( 0.0, X1, 8.602538145550479e-08);
@BND( 0.0, X2, 2.939162707593104e-08);
@BND( 0.0, X3, 1e30);
@FREE( X4);
@BND( 0.0, X5, 9.627248806159184e-08);
@FREE( X6);
@BND( 0.0, X7, 3.833467081617491e-08);
@BND( 0.0, X8, 1e30);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     24702.544         0.000
          8  UNBOUNDED         0.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
