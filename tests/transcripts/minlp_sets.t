# Integer nonlinear search with special ordered, cardinality and semicontinuous sets;
# each optimum worked out by hand in the case's comment lines.
=== a quadratic model with an SOS1 set
# min 2 X1^2 + 3 X2^2 + 1.5 X3^2 with X1 + X2 + X3 >= 6 and at most one X nonzero:
# X = 6 alone costs 36 C, least for C = 1.5: 54 at X3 = 6 (without the set the
# optimum is 24 at X = 2, 4/3, 8/3). Convex: proven.
--- input
TERSE
MODEL:
SETS: W /1..3/: C, X; ENDSETS
DATA: C = 2 3 1.5; ENDDATA
MIN = @SUM( W( I): C( I) * X( I)^2);
@SUM( W( I): X( I)) >= 6;
@FOR( W( I): @SOS1( 'ONE', X( I)); @BND( 0, X( I), 10));
END
GO
NONZ X
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         40       6       0    OPTIMAL        54.000        54.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              54.00000
  Objective bound:                              54.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              54.00000
  Objective bound:                              54.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   X( 3)        6.000000           0.0000000
 
: 
=== a nonlinear model with a cardinality set
# min X1^4 + 8 X2^4 + 27 X3^4 with X1 + X2 + X3 >= 6, at most two X nonzero. For a
# pair a, b the optimum has Ca x^3 = Cb y^3: (1, 8) x = 2y, x = 4, y = 2: 256 + 128 =
# 384; (1, 27) x = 3y: 410.06 + 136.69 = 546.75; (8, 27) 2239.5; one alone 1296.
--- input
TERSE
MODEL:
SETS: W /1..3/: C, X; ENDSETS
DATA: C = 1 8 27; ENDDATA
MIN = @SUM( W( I): C( I) * X( I)^4);
@SUM( W( I): X( I)) >= 6;
@FOR( W( I): @CARD( 'TWO', X( I)));
@CARD( 'TWO', 2);
END
GO
NONZ X
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         41       6       0    OPTIMAL       384.000       384.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              384.0000
  Objective bound:                              384.0000
  Infeasibilities:                             0.9999646E-08
  Extended solver steps:                               5
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.16
 
:   Global optimal solution found.
  Objective value:                              384.0000
  Objective bound:                              384.0000
  Infeasibilities:                             0.9999646E-08
  Extended solver steps:                               5
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.16
 
                                Variable           Value        Reduced Cost
                                   X( 1)        4.000000           0.0000000
                                   X( 2)        2.000000           0.0000000
 
: 
=== a nonlinear model with a semicontinuous variable
# X is 0 or within [2, 5]: X = 0 needs Y = 3 (1 + 9 = 10); on [2, 3] with Y = 3 - X
# the derivative 4 (X - 1)^3 - 2 (3 - X) is 2 at X = 2 and grows: X = 2, Y = 1, 2 (the
# continuous optimum, X near 1.835, is 1.83 and is cut off).
--- input
TERSE
MODEL:
MIN = ( X - 1)^4 + Y^2;
X + Y >= 3;
@SEMIC( 2, X, 5);
END
GO
NONZ
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         22       4       0    OPTIMAL         2.000         2.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y        1.000000           0.0000000
 
: 
=== a quadratic stochastic model with a semicontinuous order
# Q is 0 or within [110, 200]; per demand D (60, 100, 140 with 0.3, 0.5, 0.2) the
# profit is 9 min(D, Q) + (Q - min(D, Q)) - 5 Q - 0.01 Q^2. On [100, 140] the expected
# profit is 544 - 2.4 Q - 0.01 Q^2, falling: Q = 110 gives 544 - 264 - 121 = 159
# (Q = 0 gives 0; without the restriction Q = 100 gives 204).
--- input
MODEL:
MAX = 9 * S + L - 5 * Q - 0.01 * Q^2;
S <= D;
S + L = Q;
@SEMIC( 110, Q, 200);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         28       4       0    OPTIMAL   -1.000e+307   -1.000e+307
         38       4       0    OPTIMAL       159.000       159.000
 
  Global optimal solution found.
  Objective value:                              159.0000
  Objective bound:                              159.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.10
 
  Expected value of:
     Objective (EV):                                         159.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
