# LISTFIX: the variables that rows fix by themselves, with their key rows and
# values (X = 4 from FX, Y = (4 + 6E9) / 2 = 3000000002 from FY, Z below the
# zero tolerance). A value with an exponent ends within the line width.
=== Rows that fix some variables, before and after a solve, at two widths
--- input
SET TERSEO 2
MODEL:
MIN = X + Y + Z + W;
[FX] X = 4;
[FY] 2 * Y = X + 6E9;
[FZ] Z = 1E-12;
[C] Y + Z + W >= 10;
END
GO
LISTFIX
SET LINLEN 64
SET PRECIS 3
LISTFIX
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? : :  
                                Fixed Variable Report
                                ---------------------
 
                         Variable                         Key Row           Value
                                X                              FX        4.000000
                                Y                              FY       0.3000000E+10
                                Z                              FZ       0.0000000
 
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
:  
   Parameter        Old Value     New Value
    PRECIS             7             3
 
:  
                      Fixed Variable Report
                      ---------------------
 
                Variable                Key Row       Value
                       X                     FX        4.00
                       Y                     FY       0.300E+10
                       Z                     FZ       0.000
 
: 
=== A model without fixed variables prints nothing
--- input
SET TERSEO 2
MODEL:
MIN = X + Y;
[C] X + Y >= 10;
END
LISTFIX
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? : : 
=== Under MREGEN 0 LISTFIX after GO keeps the solution of that GO current
# By hand: Y = 2, Z = 3 Y = 6, X = 7 - Z = 1, objective 9; raising FIX's side by one
# moves Y, Z and X by 1, 3 and -3 (cost +1: dual price -1), F2's by one moves Z and X
# by 1 and -1 (cost 0), R3's costs 1 (dual price -1). SOLU after LISTFIX prints that
# report without message 92; after ALT changes the model, LISTFIX generates it anew
# (Z = 4 Y = 8) and the old solution is gone (message 193).
--- input
SET TERSEO 2
SET MREGEN 0
MODEL:
MIN = X + Y + Z;
[FIX] Y = 2;
[F2] Z = 3 * Y;
[R3] X + Z >= 7;
END
GO
LISTFIX
SOLU
ALT 3 '3'4'
LISTFIX
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
: ? ? ? ? ? : :  
                                Fixed Variable Report
                                ---------------------
 
                         Variable                         Key Row           Value
                                Y                             FIX        2.000000
                                Z                              F2        6.000000
 
:                                 Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
                                       Z        6.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000           -1.000000
                                     FIX       0.0000000           -1.000000
                                      F2       0.0000000           0.0000000
                                      R3       0.0000000           -1.000000
 
:  
3][F2] Z = 4 * Y;
 
:  
                                Fixed Variable Report
                                ---------------------
 
                         Variable                         Key Row           Value
                                Y                             FIX        2.000000
                                Z                              F2        8.000000
 
:  
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== Under MREGEN 0 LISTFIX after GO leaves a stochastic solution whole
# A newsvendor orders Q at 5 before the demand D (80, 100, 120 with probabilities
# 0.5, 0.3, 0.2) is known and buys the rest B at 9. By hand: one more unit of Q saves
# 9 with the probability that D exceeds Q; at 80 that is 0.5 x 9 = 4.5 < 5, so Q = 80,
# B = 0, 20, 40 and the cost 5 x 80 + 9 x (0.3 x 20 + 0.2 x 40) = 526. The scenarios'
# probabilities, their objectives (400, 580, 760: 0.5 x 400 + 0.3 x 580 + 0.2 x 760 =
# 526), their dual prices of R per unit of probability (Q's cost 5 = 0.5 y1 + 0.3 x 9 +
# 0.2 x 9 gives y1 = 1, so B's reduced cost in scenario 1 is 9 - 1 = 8) and the
# demand's mean (94) and standard deviation (sqrt 244 = 15.62) stay in the report
# after LISTFIX.
--- input
SET TERSEO 2
SET MREGEN 0
MODEL:
MIN = 5 * Q + 9 * B;
[R] Q + B >= D;
@SPSTGVAR( 0, Q);
@SPSTGVAR( 1, B);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEM', 3, 1);
@SPTABLEOUTC( 'DEM', 0.5, 80, 0.3, 100, 0.2, 120);
@SPTABLEINST( 'DEM', 'T');
@SPTABLERNDV( 'T', D);
END
GO
LISTFIX
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
: ? ? ? ? ? ? ? ? ? ? : : :  
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        80.00000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                       Q               0
                                       B               1
 
                                     Row           Stage
                                       1               1*
                                       R               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                      D      94.00000      15.62050      DEM,T
 
 Scenario: 1   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        80.00000
 
                                Variable           Value        Reduced Cost
                                       Q        80.00000           0.0000000
                                       B       0.0000000            8.000000
 
                                     Row           Value          Dual Price
                                       R       0.0000000           -1.000000
 
 Scenario: 2   Probability: 0.3000000   Objective: 580.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        100.0000
 
                                Variable           Value        Reduced Cost
                                       Q        80.00000           0.0000000
                                       B        20.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       R       0.0000000           -9.000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 760.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        120.0000
 
                                Variable           Value        Reduced Cost
                                       Q        80.00000           0.0000000
                                       B        40.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       R       0.0000000           -9.000000
 
: 
