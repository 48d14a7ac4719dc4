# @MULTINV, @RIM and @SYSTEM, and the class of a stochastic model's deterministic
# equivalent.
# @MULTINV( P, Q1..QK, Y1..YK) walks the running sum of the probabilities: with
# 0.2, 0.3, 0.5 it is 0.2, 0.5, 1.0, so P = 0.5 stops at the second value (20),
# P = 0.6 at the third (30), P = 0 gives the first (10) and P = 0.99 the last (30).
# In a row, X <= @MULTINV( 0.6, ...) = 30 makes the maximum of X 30.
=== @MULTINV in CALC and in a row
--- input
MODEL:
MAX = X;
X <= @MULTINV( 0.6, 0.2, 0.3, 0.5, 10, 20, 30);
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( @MULTINV( 0.5, 0.2, 0.3, 0.5, 10, 20, 30), ' ', @MULTINV( 0, 0.2, 0.3, 0.5, 10, 20, 30),
  ' ', @MULTINV( 0.99, 0.2, 0.3, 0.5, 10, 20, 30), ' ', X, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
20 10 30 30
: 
=== @MULTINV without arguments is refused when it is compiled
--- input
MODEL:
CALC:
X = @MULTINV();
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  X = @MULTINV();
                       ^
 
: 
=== @RIM and @SYSTEM are refused when they are compiled, never run as other instructions
--- input
MODEL:
CALC:
X = @RIM( 1);
ENDCALC
END
GO
MODEL:
CALC:
X = @SYSTEM( 1);
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  X = @RIM( 1);
                     ^
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  X = @SYSTEM( 1);
                        ^
 
: 
=== the deterministic equivalent of a random coefficient is linear
--- input
MODEL:
MAX = PROFIT;
PROFIT = R * X - 2 * X;
X <= 10;
@FREE( PROFIT);
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, R);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'PRICE', 2, 1);
@SPTABLEOUTC( 'PRICE', 0.5, 1, 0.5, 4);
@SPTABLEINST( 'PRICE', 'PRICE_1');
@SPTABLERNDV( 'PRICE_1', R);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         5.000000
     Wait-and-see model's objective (WS):                    10.00000
     Perfect information (EVPI = |EV - WS|):                 5.000000
     Policy based on mean outcome (EM):                      5.000000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          2
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      2              3
  Nonlinear variables:                  1              0
  Integer variables:                    0              0
 
  Total constraints:                    3              4
  Nonlinear constraints:                1              0
 
  Total nonzeros:                       4              7
  Nonlinear nonzeros:                   1              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       X        10.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       3       0.0000000           0.5000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       R               1
 
                                Variable           Stage
                                  PROFIT               1
                                       X               0
 
                                     Row           Stage
                                       1               1*
                                       2               1*
                                       3               0*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                              Sample        Sample
                       Random Variable          Mean        StdDev      Distribution
                                     R      2.500000      1.500000      PRICE,PRICE_1
 
 Scenario: 1   Probability: 0.5000000   Objective: -10.00000
 -----------------------------------------------------------
 
                         Random Variable           Value
                                       R        1.000000
 
                                Variable           Value        Reduced Cost
                                  PROFIT       -10.00000           0.0000000
                                       X        10.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000           0.5000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 20.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       R        4.000000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        20.00000           0.0000000
                                       X        10.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000           0.5000000
 
: 
=== degrees of freedom below 1: a value with constants, a domain error in a row
# In CALC the t distribution with 0.5 degrees of freedom is computed: at t = 1 its
# cumulative probability is 1 - I_x(nu/2, 1/2) / 2 with x = nu / (nu + t^2) = 1/3,
# 0.698878389158678 by mpmath's betainc; a DF of 0 is message 293. In a
# row whose DF or X is a variable a DF below 1 is undefined, as a logarithm of a
# negative number: the solve ends with message 69 naming the row.
--- input
MODEL:
CALC:
@WRITE( @FORMAT( @PTD( 0.5, 1), '.10f'), @NEWLINE( 1));
ENDCALC
END
TERSE
GO
MODEL:
MAX = X;
[TAIL] Y = @PTD( 0.5, X);
@BND( 0, X, 1);
@FREE( Y);
END
GO
MODEL:
CALC:
@WRITE( @PTD( 0, 1), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
0.6988783892
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   69]
 
  Undefined arithmetic operation.
  The error occurred in row: TAIL
 
 
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:  293]
 
  Invalid distribution parameter:  0.000000000000000E+000
 
  The error occurred on or near the following line:
     2]@WRITE( @PTD( 0, 1), @NEWLINE( 1));
 
 
: 
