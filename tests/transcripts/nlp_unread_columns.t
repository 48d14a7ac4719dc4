# Columns that no row, the objective or a set reads, in models solved by the local
# solver: any value is optimal, and they report the point of their bounds nearest 0, as
# in a linear model, not where the solver's barrier pushed them (W once showed 3771.346,
# and a convex QP's unread columns 100000).
=== Unread columns of a nonconvex and of a convex quadratic model
# By hand: MIN X + Y with X Y >= 2 is least at X = Y = sqrt 2 (2.828427), claimed as
# ln X + ln Y >= ln 2 is convex. MIN (X - 1)^2
# + (Y - 2)^2 + X Y over X, Y >= 0 is convex (Hessian [[2, 1], [1, 2]]); its gradient
# at X = 0, Y = 2 is (0, 0) in Y and 0 in X, so the optimum 1 is there. W(1) keeps to
# its box [-5, -2], whose point nearest 0 is -2; W(2) and V are 0.
--- input
TERSE
MODEL:
SETS: S /1..2/: W; ENDSETS
MIN = X + Y;
X * Y >= 2;
END
GO
SOLU W
MODEL:
SETS: S /1..2/: W; ENDSETS
MIN = (X - 1)^2 + (Y - 2)^2 + X * Y;
@BND( -5, W( 1), -2);
@FREE( V);
END
GO
SOLU W
SOLU V
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.973         0.000
          6    OPTIMAL         2.828         0.000
 
  Global optimal solution found.
  Objective value:                              2.828427
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              2.828427
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                   W( 1)       0.0000000           0.0000000
                                   W( 2)       0.0000000           0.0000000
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        10.943         0.100
         14    OPTIMAL         1.000         0.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   W( 1)       -2.000000           0.0000000
                                   W( 2)       0.0000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       V       0.0000000           0.0000000
 
: 
