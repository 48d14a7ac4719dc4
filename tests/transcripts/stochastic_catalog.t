# The scenario catalogue of a model whose generated model is compacted: PRICE and
# Q(C) fixed by data, K fixed by data and M by the row FIX (which leaves the
# generated model), GONE a constant row. Each scenario brought back lands on its own
# variables, also after members inserted into two sets at run time (400 and 300 of
# them, enough to grow the variable arrays twice) have moved the attribute
# variables; the inserted members keep their own values.
# By hand: S(A) is capped at 90, so Q(A) = 90; B (price 7, cost 5, leftovers 1)
# orders the largest Q with P(D(B) > Q) >= 1/3, 20; Q(C) is 0. Scenario 1 (D 60, 10,
# 1): 9 x 60 + 30 - 450 + 7 x 10 + 10 - 100 - 2 = 98; scenarios 2 and 3 sell 90 and
# 20: 9 x 90 - 450 + 7 x 20 - 100 - 2 = 398. Over the scenarios (0.3, 0.5, 0.2):
# mean S(A) = 0.3 x 60 + 0.7 x 90 = 81, max L(A) = 30, mean D(B) = 3 + 10 + 6 = 19,
# and D(C) (1, 2, 3) has mean 1.9 and standard deviation sqrt(4.1 - 3.61) = 0.7.
# The second case's report, after the same inserts into a two-product model: Q(A) = 100
# (price 9, cost 5, leftovers 1: the largest Q with P(D(A) > Q) >= 1/2) and Q(B) = 20;
# scenario 2 (D 100, 20) sells both orders: 9 x 100 - 500 + 9 x 20 - 100 = 480.
=== scenarios brought back onto a compacted model, before and after inserts
--- input
SET TERSEO 2
MODEL:
SETS:
  SCENE /1..3/;
  BIG /1..400/;
  PROD /A B C/: PRICE, Q, S, L, D;
  LATE( BIG) | &1 #GT# 500: Z, Y;
  LATE2( BIG) | &1 #GT# 500: Z2;
ENDSETS
DATA:
  PRICE = 9 7 3;
  Q = , , 0;
  K = 2;
ENDDATA
MAX = PROFIT;
[OBJ] PROFIT = @SUM( PROD( P): PRICE( P) * S( P) + L( P) - 5 * Q( P)) - K;
[CAP] S( 1) <= 90;
[FIX] M = K + 1;
[GONE] M + K <= 10;
@FOR( PROD( P): [SELL] S( P) <= D( P); [BAL] S( P) + L( P) = Q( P));
@FREE( PROFIT);
@FOR( PROD( P): @SPSTGVAR( 0, Q( P)); @SPSTGRNDV( 1, D( P)));
@SPTABLESHAPE( 'T', 3, 3);
@SPTABLEOUTC( 'T', 0.3, 60, 10, 1, 0.5, 100, 20, 2, 0.2, 140, 30, 3);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D( 1), D( 2), D( 3));
CALC:
@SOLVE();
@FOR( SCENE( J): @SPLOADSCENE( J); @WRITE( J, ': D ', D(1), ' ', D(2), ' ', D(3), ' Q ', Q(1), ' ', Q(2), ' ', Q(3), ' S ', S(1), ' ', S(2), ' ', S(3), ' L ', L(1), ' ', L(2), ' ', L(3), ' K ', K, ' M ', M, ' PROFIT ', PROFIT, @NEWLINE(1)));
@FOR( BIG( J): @INSERT( LATE, J));
@FOR( LATE( J): Z( J) = J; Y( J) = -J);
@FOR( BIG( J) | J #LE# 300: @INSERT( LATE2, J));
@FOR( LATE2( J): Z2( J) = 2 * J);
@FOR( SCENE( J): @SPLOADSCENE( J); @WRITE( J, ': D ', D(1), ' ', D(2), ' ', D(3), ' Q ', Q(1), ' ', Q(2), ' ', Q(3), ' S ', S(1), ' ', S(2), ' ', S(3), ' L ', L(1), ' ', L(2), ' ', L(3), ' K ', K, ' M ', M, ' PROFIT ', PROFIT, @NEWLINE(1)));
@WRITE( 'Z ', Z(1), ' ', Z(400), ' Y ', Y(7), ' Z2 ', Z2(300), @NEWLINE(1));
@WRITE( 'mean S(A) ', @SPMEAN( S(1)), ' max L(A) ', @SPMAX( L(1)), ' mean D(B) ', @SPMEAN( D(2)), ' sd D(C) ', @SPSTDDEV( D(3)), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : 1: D 60 10 1 Q 90 20 0 S 60 10 0 L 30 10 0 K 2 M 3 PROFIT 98
2: D 100 20 2 Q 90 20 0 S 90 20 0 L 0 0 0 K 2 M 3 PROFIT 398
3: D 140 30 3 Q 90 20 0 S 90 20 0 L 0 0 0 K 2 M 3 PROFIT 398
1: D 60 10 1 Q 90 20 0 S 60 10 0 L 30 10 0 K 2 M 3 PROFIT 98
2: D 100 20 2 Q 90 20 0 S 90 20 0 L 0 0 0 K 2 M 3 PROFIT 398
3: D 140 30 3 Q 90 20 0 S 90 20 0 L 0 0 0 K 2 M 3 PROFIT 398
Z 1 400 Y -7 Z2 600
mean S(A) 81 max L(A) 30 mean D(B) 19 sd D(C) 0.6999999999999995
: 
=== the solution report after inserts shows each scenario on its own variables
--- input
SET TERSEO 2
MODEL:
SETS:
  SCENE /1..3/;
  BIG /1..400/;
  PROD /A B/: Q, S, L, D;
  LATE( BIG) | &1 #GT# 500: Z, Y;
  LATE2( BIG) | &1 #GT# 500: Z2;
ENDSETS
MAX = PROFIT;
[OBJ] PROFIT = @SUM( PROD( P): 9 * S( P) + L( P) - 5 * Q( P));
@FOR( PROD( P): [SELL] S( P) <= D( P); [BAL] S( P) + L( P) = Q( P));
@FREE( PROFIT);
@FOR( PROD( P): @SPSTGVAR( 0, Q( P)); @SPSTGRNDV( 1, D( P)));
@SPTABLESHAPE( 'T', 3, 2);
@SPTABLEOUTC( 'T', 0.3, 60, 10, 0.5, 100, 20, 0.2, 140, 30);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D( 1), D( 2));
CALC:
@SOLVE();
@FOR( BIG( J): @INSERT( LATE, J));
@FOR( BIG( J) | J #LE# 300: @INSERT( LATE2, J));
ENDCALC
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                   Q( A)        100.0000           0.0000000
                                   Q( B)        20.00000           0.0000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                   D( A)               1
                                   D( B)               1
 
                                Variable           Stage
                                  PROFIT               1*
                                   Q( A)               0
                                   S( A)               1*
                                   L( A)               1*
                                   Q( B)               0
                                   S( B)               1*
                                   L( B)               1*
 
                                     Row           Stage
                                       1               1*
                                     OBJ               1*
                                SELL( A)               1*
                                 BAL( A)               1*
                                SELL( B)               1*
                                 BAL( B)               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                  D( A)      96.00000      28.00000      T,TI,1
                                  D( B)      19.00000      7.000000      T,TI,2
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                   D( A)        60.00000
                                   D( B)        10.00000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        80.00000           0.0000000
                                   Q( A)        100.0000           0.0000000
                                   S( A)        60.00000           0.0000000
                                   L( A)        40.00000           0.0000000
                                   Q( B)        20.00000           0.0000000
                                   S( B)        10.00000           0.0000000
                                   L( B)        10.00000           0.0000000
 
                                     Row           Value          Dual Price
                                     OBJ       0.0000000            1.000000
                                SELL( A)       0.0000000            8.000000
                                 BAL( A)       0.0000000            1.000000
                                SELL( B)       0.0000000            8.000000
                                 BAL( B)       0.0000000            1.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 480.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                   D( A)        100.0000
                                   D( B)        20.00000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        480.0000           0.0000000
                                   Q( A)        100.0000           0.0000000
                                   S( A)        100.0000           0.0000000
                                   L( A)       0.0000000            4.800000
                                   Q( B)        20.00000           0.0000000
                                   S( B)        20.00000           0.0000000
                                   L( B)       0.0000000            4.800000
 
                                     Row           Value          Dual Price
                                     OBJ       0.0000000            1.000000
                                SELL( A)       0.0000000            3.200000
                                 BAL( A)       0.0000000            5.800000
                                SELL( B)       0.0000000            3.200000
                                 BAL( B)       0.0000000            5.800000
 
 Scenario: 3   Probability: 0.2000000   Objective: 480.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                   D( A)        140.0000
                                   D( B)        30.00000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        480.0000           0.0000000
                                   Q( A)        100.0000           0.0000000
                                   S( A)        100.0000           0.0000000
                                   L( A)       0.0000000            8.000000
                                   Q( B)        20.00000           0.0000000
                                   S( B)        20.00000           0.0000000
                                   L( B)       0.0000000            8.000000
 
                                     Row           Value          Dual Price
                                     OBJ       0.0000000            1.000000
                                SELL( A)        40.00000           0.0000000
                                 BAL( A)       0.0000000            9.000000
                                SELL( B)        10.00000           0.0000000
                                 BAL( B)       0.0000000            9.000000
 
: 
