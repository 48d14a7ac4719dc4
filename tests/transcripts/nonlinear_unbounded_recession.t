# Convex compositions of affine forms (log-sum-exp, softplus, exponentials, 2-norms)
# with and without a direction of recession along which the objective falls without
# end. Each answer is worked by hand in its model; the eight-form log-sum-exp's
# direction is glpsol's (--exact) on its recession LP. Every case runs under GLOBAL 0
# and GLOBAL 1.
=== an unbounded log-sum-exp of eight forms in two free columns
--- input
MODEL:
! Along d = (-1, 1047/51406) every exponent falls by at least 0.4832 per unit step
  (glpsol --exact on the recession LP: min t st each form's rate <= t, |d| <= 1,
  gives -0.4832397955 there), so the objective falls without end;
MIN = @LOG( @EXP( 1.4171 * X + -227.3055 * Y + -0.4685) +
@EXP( -0.9779 * X + -115.7972 * Y + -0.3543) +
@EXP( -0.6932 * X + -168.6572 * Y + -0.5819) +
@EXP( 2.8461 * X + 116.0126 * Y + 0.9328) +
@EXP( -0.7345 * X + -227.0095 * Y + 0.654) +
@EXP( -1.8752 * X + -133.79 * Y + -1.1243) +
@EXP( -1.1823 * X + -81.7753 * Y + -0.6301) +
@EXP( 0.8079 * X + -29.3612 * Y + 0.3868));
@FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a log-sum-exp whose forms hold 0 in their hull: an optimum
--- input
MODEL:
! LOG( EXP( X) + EXP( -X)) is least at X = 0: LOG( 2) = 0.6931472;
MIN = @LOG( @EXP( X) + @EXP( 0 - X));
@FREE( X);
END
SET TERSEO 1
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.693         0.693
 
  Global optimal solution found.
  Objective value:                             0.6931472
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.21
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.693         0.693
 
  Global optimal solution found.
  Objective value:                             0.6931472
  Objective bound:                             0.6931472
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
: 
=== log-sum-exp over a row that stops every falling direction
--- input
MODEL:
! LSE >= MAX( X, Y) >= ( X + Y) / 2 >= -1, and X = Y = -1 gives LOG( 2) - 1
  = -0.3068528: the optimum;
MIN = @LOG( @EXP( X) + @EXP( Y));
[FLOOR] X + Y >= -2;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL        -0.307        -0.307
 
  Global optimal solution found.
  Objective value:                            -0.3068528
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.39
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL        -0.307        -0.307
 
  Global optimal solution found.
  Objective value:                            -0.3068528
  Objective bound:                            -0.3068528
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
 
: 
=== log-sum-exp under a linear row and an exponential row: unbounded
--- input
MODEL:
! Along (0, 1): X + Y rises by 1 (the row keeps), X - 2 Y falls by 2 (the
  exponential row keeps), the exponents fall by 1 and 3;
MIN = @LOG( @EXP( X - Y) + @EXP( 2 * X - 3 * Y));
[R] X + Y >= 1;
[Q] @EXP( X - 2 * Y) <= 5;
@FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a softplus with a pull just past its slope: unbounded
--- input
MODEL:
! LOG( 1 + EXP( X)) - X falls to 0 as X grows, and 1E-6 X more falls without end;
MIN = @LOG( 1 + @EXP( X)) - 1.000001 * X;
@FREE( X);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a softplus with half its slope as the pull: an optimum
--- input
MODEL:
! The slope EXP( X) / (1 + EXP( X)) = 0.5 at X = 0: LOG( 2) = 0.6931472;
MIN = @LOG( 1 + @EXP( X)) - 0.5 * X;
@FREE( X);
END
SET TERSEO 1
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.693         0.693
 
  Global optimal solution found.
  Objective value:                             0.6931472
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.21
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.693         0.693
 
  Global optimal solution found.
  Objective value:                             0.6931472
  Objective bound:                             0.6931472
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
: 
=== an exponential with a small pull along its falling side: unbounded
--- input
MODEL:
! EXP( -X) stays in (0, 1] for X >= 0 while -1E-6 X falls without end;
MIN = @EXP( 0 - X) - 1E-6 * X;
@FREE( X);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a 2-norm beside a pull of 1.001 times it: unbounded
--- input
MODEL:
! Along (1, 0): SQRT( X^2 + Y^2) - 1.001 X = -0.001 X;
MIN = @SQRT( X ^ 2 + Y ^ 2) - 1.001 * X;
@FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a maximised negative log-sum-exp: unbounded
--- input
MODEL:
! Along (-1, 0) the exponents fall by 0.5 and 1;
MAX = 0 - @LOG( @EXP( 0.5 * X + Y) + @EXP( X - 4));
@FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== integer columns along whole steps of a falling log-sum-exp: unbounded
--- input
MODEL:
! Along the whole step (5, 2) from (0, 0) the exponents fall by 1 and 1;
MIN = @LOG( @EXP( X - 3 * Y) + @EXP( 2 * Y - X));
@GIN( X); @GIN( Y); @FREE( X); @FREE( Y);
END
SET TERSEO 2
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
