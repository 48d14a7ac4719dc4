# Convex quadratic models along flat rays, with verdicts from outside zolma. Each is a sum
# of squares of linear forms plus a linear part g.y; C d = 0 for the forms' coefficients C
# and a whole-numbered direction d, and g.d < 0. The recession LP of each model as written
# (min g.d subject to C d = 0 and -1 <= d <= 1), solved by glpsol --exact: a continuous one
# with columns of sizes 1e-2 to 8e5 falls by -2.715343305e-05 (a slope of 9.4e-9 of its
# largest linear coefficient), two integer ones along whole-numbered d (2, 2, -2, -2) and
# (1, -2, 2, -2, -1) by -9.936845657e-08 and -3.304683252e-05: all three are unbounded.
# A look-alike held by a quadratic row (2911.88 Y0 + 4.6956 Y1)^2 <= 1e4, which is
# (2 x0 + x1)^2 <= 1e4 in the columns x = s y that make the forms whole, has the optimum
# -u.b - |u|^2 / 4 - 100 t = -10.37093113 (g = C'u - t d: the square's form and d.x move
# apart, and d.x stops at 100); glpsol --exact on its recession LP with d.x = 0 gives 0.
=== a flat ray of slope 9.4e-9 through columns of sizes 1e-2 to 8e5 (GLOBAL 1)
--- input
SET GLOBAL 1
MODEL:
MIN = ( -0.12440984243919853 * Y2 + -8.03) ^ 2 + ( -525.5240130500098 * Y0 + -846089.4452394701 * Y1 + 0.024881968487839707 * Y2 + -10.828) ^ 2 + -438.2261468571485 * Y0 + -705540.6247671725 * Y1 + 0.04857236367985389 * Y2;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== an integer flat ray of slope 1.4e-9 (GLOBAL 0)
--- input
SET GLOBAL 0
MODEL:
MIN = ( -24.0 * Y0 + -40.0 * Y1 + -8.0 * Y2 + -56.0 * Y3 + -12.056) ^ 2 + 15.046931280990846 * Y0 + 25.078218818212818 * Y1 + 5.0156437934531 * Y2 + 35.10950640511902 * Y3;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
@GIN( Y0);
@GIN( Y1);
@GIN( Y2);
@GIN( Y3);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       3       1    UNKNOWN     1.000e+30    -1.000e+30
         28       6       4  UNBOUNDED        -0.004   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== an integer flat ray through five columns and two squares (GLOBAL 0)
--- input
SET GLOBAL 0
MODEL:
MIN = ( 13.0 * Y0 + -40.0 * Y1 + -30.0 * Y2 + -26.0 * Y3 + 85.0 * Y4 + -7.009) ^ 2 + ( -11.0 * Y0 + 22.0 * Y1 + 6.0 * Y2 + 22.0 * Y3 + -87.0 * Y4 + 4.721) ^ 2 + -7.921598864857297 * Y0 + -1.1606095831471304 * Y1 + -23.503551185925307 * Y2 + 15.843197729714595 * Y3 + -84.29381522843728 * Y4;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
@FREE( Y4);
@GIN( Y0);
@GIN( Y1);
@GIN( Y2);
@GIN( Y3);
@GIN( Y4);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       3       1    UNKNOWN     1.000e+30    -1.000e+30
         35       7       5  UNBOUNDED        -0.001   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a look-alike whose ray a quadratic row holds (GLOBAL 1)
--- input
SET GLOBAL 1
MODEL:
MIN = ( 11647.529347713924 * Y0 + -75.12898504261693 * Y1 + -29.25) ^ 2 + -4114.50612247471 * Y0 + 26.5376125121552 * Y1;
[QBLOCK] ( 2911.882336928481 * Y0 + 4.695561565163558 * Y1) ^ 2 <= 1E4;
@FREE( Y0);
@FREE( Y1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         26       1       0    OPTIMAL       -10.371       -10.371
 
  Global optimal solution found.
  Objective value:                             -10.37093
  Objective bound:                             -10.37093
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
