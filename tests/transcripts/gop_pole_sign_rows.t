# The global solver beside the pole of 1 / X + 4 / Y at 0, where the rows X >= 0 and
# Y >= 0 (of free columns) hold it off. On X + Y <= c the objective is convex over the
# open box, and by hand (Lagrange: 1 / X^2 = 4 / Y^2, so Y = 2 X, and X + Y = c) the
# optimum is X = c / 3, Y = 2 c / 3, of value 9 / c. Points that break a row by its
# rounding (X = -1E-13 makes 1 / X = -1E13) are no points of the model: the optimum is
# proven all the same.
=== X + Y <= 3 with the sign rows written as rows: X = 1, Y = 2: 1 + 2 = 3
--- input
MODEL:
MIN = 1 / X + 4 / Y;
X + Y <= 3;
X >= 0;
Y >= 0;
@FREE( X);
@FREE( Y);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.25
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000           -1.000000
                                       2       0.0000000            1.000000
                                       3        1.000000           0.0000000
                                       4        2.000000           0.0000000
 
: 
=== X + Y <= 0.01 with the sign rows written as rows: X = 1/300, Y = 2/300: 300 + 600 = 900
--- input
MODEL:
MIN = 1 / X + 4 / Y;
X + Y <= 0.01;
X >= 0;
Y >= 0;
@FREE( X);
@FREE( Y);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              900.0000
  Objective bound:                              900.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            79
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X       0.3333333E-02       0.0000000
                                       Y       0.6666667E-02       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        900.0000           -1.000000
                                       2       0.0000000            89999.82
                                       3       0.3333333E-02      -0.3386863E-07
                                       4       0.6666667E-02      -0.1693370E-07
 
: 
=== X + Y <= 1E9: X = 1E9/3, Y = 2E9/3, value 9E-9 (an absolute gap of 1E-7 took 9.37E-9 for it)
--- input
MODEL:
MIN = 1 / X + 4 / Y;
X + Y <= 1E9;
X >= 0;
Y >= 0;
@FREE( X);
@FREE( Y);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.9000000E-08
  Objective bound:                             0.9000000E-08
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            89
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                       X       0.3333333E+09       0.0000000
                                       Y       0.6666667E+09       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.9000000E-08       -1.000000
                                       2       0.0000000           0.0000000
                                       3       0.3333333E+09       0.0000000
                                       4       0.6666667E+09       0.0000000
 
: 
