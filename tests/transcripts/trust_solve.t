# Models that once ended the process inside Cbc, or got a wrong answer from the solvers.
# Answers by hand:
# - MIN X, X >= 5, 4Q + 2X = 18, Q binary, X integer: Q = 0 gives X = 9, Q = 1 gives X = 7,
#   so 7 (glpsol and Cbc's program agree).
# - MIN X, X + Y <= 2, X integer in (-inf, 12], Y integer in [0, 20]: X runs to -inf with
#   Y = 0, so unbounded (glpsol: "LP HAS UNBOUNDED PRIMAL SOLUTION"; X = Y = 0 is feasible).
# - The model of free integer columns: X1 = 3, X2 = -1, X3 = -3, X4 = 0, X5 = 4 satisfies
#   R1 (-2 + 9 - 12 = -5), R2 (12 - 5 - 12 + 8 = 3) and R4 (6 <= 13) at objective 9; glpsol
#   proves 9 optimal (a search with two-step MIR cuts once proved 127).
# - MIN -X1 - X2 + 3X4 - X5 with X2 unbounded above: X1 = -3, X2 = t, X3 = 1, X4 = 6,
#   X5 = 0 is feasible for all t >= 0, so unbounded (Clp's dual simplex called it infeasible).
# - The LP MIN 2X1 + 2X2 + X3 - X4: X1 = X2 = 0, X3 = -9, X4 = 15 satisfies both rows
#   (-33 <= 13, 12 >= 11); along X1 = 5t, X2 = t, t -> -inf, R1 stays at -18 - 15 and R2
#   grows by -16t while the objective falls by 12t: unbounded (glpsol agrees).
# - Binomial(6, 0.4): F(4) = 0.95904 < 0.96 <= F(5) = 0.995904, so @PBINOINV is 5;
#   Binomial(6, 0.9): F(5) = 1 - 0.9^6 = 0.468559 < 0.5, so 6; Binomial(3, 0.9) at 1 is 3.
# - Newsvendor MAX 9S - 3Q, S <= D, S <= Q on D ~ Binomial(6, 0.4) by its 7 outcomes:
#   the critical ratio 2/3 lies between F(2) = 0.54432 and F(3) = 0.8208, so Q = 3 and
#   EV = 9 E[min(D, 3)] - 9 = 9 * 2.175744 - 9 = 10.581696 (glpsol on the 7-outcome
#   equivalent: 10.581696); WS = 6 E[D] = 14.4.
# - The outcome table before the stage declarations: Q = 100 gives 9 (50 + 30) - 300 = 420,
#   Q = 60 gives 360; WS = 0.5 * 600 + 0.5 * 360 = 480.
=== two integer columns, an equality row and a singleton row
--- input
SET TERSEO 1
MODEL:
MIN = X;
X >= 5;
4 * Q + 2 * X = 18;
@BIN( Q);
@GIN( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.12
 
:   Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       X        7.000000            1.000000
 
: 
=== an unbounded integer model is unbounded
--- input
SET TERSEO 1
MODEL:
MIN = X;
[R] X + Y <= 2;
@BND( -1E30, X, 12); @GIN( X);
@BND( 0, Y, 20); @GIN( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== free integer columns and equality rows: the optimum is not cut off
--- input
SET TERSEO 1
MODEL:
MIN = -2 * X1 + 5 * X2 + 0 * X3 + 3 * X4 + 5 * X5;
[R1] 2 * X2 + -3 * X3 + -1 * X4 + -3 * X5 = -5;
[R2] 4 * X1 + 5 * X2 + 4 * X3 + -1 * X4 + 2 * X5 = 3;
[R4] 4 * X1 + -3 * X2 + -1 * X3 + -3 * X4 + -3 * X5 <= 13;
@BND( 3, X1, 1E30); @GIN( X1);
@FREE( X2); @GIN( X2);
@FREE( X3); @GIN( X3);
@BIN( X4);
@FREE( X5); @GIN( X5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         9.000         9.000
          2       1       0    OPTIMAL         9.000         9.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              9.000000
  Objective bound:                              9.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.10
 
: 
=== an unbounded relaxation the dual simplex calls infeasible
--- input
SET TERSEO 1
MODEL:
MIN = -1 * X1 + -1 * X2 + 3 * X4 + -1 * X5;
[R1] -1 * X1 + 2 * X2 + 2 * X3 + 2 * X4 + 2 * X5 >= 17;
@BND( -5, X1, -3); @GIN( X1);
@BND( -5, X2, 1E30); @GIN( X2);
@GIN( X3);
@BND( 6, X4, 11); @GIN( X4);
@FREE( X5); @GIN( X5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== an unbounded LP the dual simplex calls infeasible
--- input
SET TERSEO 1
MODEL:
MIN = 2 * X1 + 2 * X2 + 1 * X3 + -1 * X4;
[R1] -1 * X1 + 5 * X2 + 2 * X3 + -1 * X4 <= 13;
[R2] -3 * X1 + -1 * X2 + 2 * X3 + 2 * X4 >= 11;
@BND( -1E30, X1, 3);
@FREE( X2);
@BND( -15, X3, -9);
@BND( -5, X4, 1E30);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -3.667e+10         0.000
          2  UNBOUNDED      -124.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== binomial inverse up to the top of its support
--- input
MODEL:
CALC:
 @WRITE( @PBINOINV( 6, 0.4, 0.96), ' ', @PBINOINV( 6, 0.9, 0.5), ' ',
         @PBINOINV( 3, 0.9, 1), ' ', @PBINOINV( 6, 0.4, 0), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
5 6 3 0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
 
: 
=== a binomial demand taken by its 7 outcomes
--- input
SET TERSEO 1
SET SPSCON 1
MODEL:
MAX = 9 * S - 3 * Q;
S <= D;
S <= Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPDISTBINO( 6, 0.4, D);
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
    SPSCON             1             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        21.379        21.000
          4    OPTIMAL        10.582         0.000
 
  Global optimal solution found.
  Objective value:                              10.58170
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         10.58170
     Wait-and-see model's objective (WS):                    14.40000
     Perfect information (EVPI = |EV - WS|):                 3.818304
     Policy based on mean outcome (EM):                      9.921024
     Modeling uncertainty (EVMU = |EM - EV|):               0.6606720
 
: 
=== binomial samples that reach the top of the support
--- input
SET TERSEO 1
MODEL:
MAX = 9 * S - 3 * Q;
S <= D;
S <= Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPDISTBINO( 3, 0.9, D);
@SPSAMPSIZE( 1, 50);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        23.760       135.000
         17    OPTIMAL        15.300         0.000
 
  Global optimal solution found.
  Objective value:                              15.30000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.16
 
  Expected value of:
     Objective (EV):                                         15.30000
     Wait-and-see model's objective (WS):                    16.20000
     Perfect information (EVPI = |EV - WS|):                0.9000000
     Policy based on mean outcome (EM):                      14.20200
     Modeling uncertainty (EVMU = |EM - EV|):                1.098000
 
: 
=== an outcome table before the stage declarations
--- input
SET TERSEO 1
MODEL:
SETS:
 O /1..2/: V, P;
ENDSETS
DATA:
 V = 100 60;
 P = 0.5 0.5;
ENDDATA
@SPDISTTABLE( V, D, P);
MAX = 9 * S - 3 * Q;
S <= D;
S <= Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       420.000       160.000
          1    OPTIMAL       420.000         0.000
 
  Global optimal solution found.
  Objective value:                              420.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
  Expected value of:
     Objective (EV):                                         420.0000
     Wait-and-see model's objective (WS):                    480.0000
     Perfect information (EVPI = |EV - WS|):                 60.00000
     Policy based on mean outcome (EM):                      390.0000
     Modeling uncertainty (EVMU = |EM - EV|):                30.00000
 
: 
=== a stage beyond any model is refused at once
--- input
MODEL:
MAX = X;
X <= 3;
@SPSTGVAR( 1E9, X);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  288]
 
  Invalid stage value. Stages must be non-negative integers.
  In addition, random variables are not allowed in stage 0.
 
  The error occurred on or near the following line:
     3]@SPSTGVAR( 1E9, X);
 
 
: 
=== a chart that cannot be written is an error and the session goes on
--- env TMPDIR={dir}/no-such-folder
--- input
MODEL:
SETS:
 S /1..3/: V;
ENDSETS
DATA:
 V = 1 2 3;
ENDDATA
CALC:
 @CHARTBAR( 'Bars', 'x', 'y', 'V', V);
ENDCALC
END
GO
MODEL:
MAX = X;
X <= 2;
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     Bars.svg
 
 
 [Error Code:  329]
 
  Error executing an @CHART function.
 
  The error occurred on or near the following line:
     8] @CHARTBAR( 'Bars', 'x', 'y', 'V', V);
 
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
