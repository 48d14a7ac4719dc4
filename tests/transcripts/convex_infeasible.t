# Convex models without a point, proven so by the linear rows and tangent cuts of the
# nonlinear ones; each answer worked by hand in the case's comment lines.
=== a disk and a half-plane that miss each other, free columns
# On X^2 + Y^2 <= 1, X + Y is at most sqrt(2) = 1.414 < 2: no point. DEBUG keeps both
# rows (either alone has points).
--- input
TERSE
MODEL:
MIN = X + Y;
[A] X^2 + Y^2 <= 1;
[B] X + Y >= 2;
[C] X - Y <= 5;
@FREE( X); @FREE( Y);
END
GO
DEBUG
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              2.531250
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  A
  B
 
: 
=== two disks apart
# The disks about (0, 0) of radius 2 and about (3, 3) of radius 1: their centres lie
# 3 sqrt(2) = 4.24 apart, more than 2 + 1, so no point is in both.
--- input
TERSE
MODEL:
MIN = X;
[NEAR] X^2 + Y^2 <= 4;
[FAR] (X - 3)^2 + (Y - 3)^2 <= 1;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              2.198214
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: 
=== the disk and a half-plane that meet: the optimum, not a proof
# X + Y >= 1 on the disk: the least X + Y is 1, on the chord from (1, 0) to (0, 1).
--- input
TERSE
MODEL:
MIN = X + Y;
[A] X^2 + Y^2 <= 1;
[B] X + Y >= 1;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.595         0.382
          9    OPTIMAL         1.000         0.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.87
  Model is convex quadratic
 
: 
