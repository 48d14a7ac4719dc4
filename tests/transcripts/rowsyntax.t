# Models in the older row syntax: entered with MAX or MIN and INT, GIN, SUB, SLB
# lines, or with MODEL and the question; labelled rows in the solution report;
# names that begin with keywords; comments; and the compile errors.
=== a product-mix LP with labelled rows and the names STEEL and ENDX
--- input
MAX STEEL + 4ALLOY + 3ENDX  ! profit per ton
ST
ORE) 2STEEL + 3ALLOY + ENDX <= 40
HEAT) STEEL + 2ALLOY + 2ENDX <= 30
3) STEEL - ALLOY >= -5
ENDX <= -ALLOY + 12       ! mill capacity; in tons
LABOR) 0.5STEEL + ALLOY + 0.25ENDX <= 12
END
SUB ENDX 8
SLB STEEL 2
LOOK ALL
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : : :  
MAX STEEL + 4ALLOY + 3ENDX  ! profit per ton
ST
ORE) 2STEEL + 3ALLOY + ENDX <= 40
HEAT) STEEL + 2ALLOY + 2ENDX <= 30
3) STEEL - ALLOY >= -5
ENDX <= -ALLOY + 12       ! mill capacity; in tons
LABOR) 0.5STEEL + ALLOY + 0.25ENDX <= 12
END
SUB ENDX 8
SLB STEEL 2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        30.000         0.000
          4    OPTIMAL        50.000         0.000
 
  Global optimal solution found.
  Objective value:                              50.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    6
  Nonlinear constraints:                0
 
  Total nonzeros:                      16
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                   STEEL        6.000000           0.0000000
                                   ALLOY        8.000000           0.0000000
                                    ENDX        4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        50.00000            1.000000
                                     ORE       0.0000000           0.0000000
                                    HEAT       0.0000000           0.3333333
                                       4        3.000000           0.0000000
                                       5       0.0000000            2.000000
                                   LABOR       0.0000000            1.333333
 
: 
=== a MIP with INT and GIN declarations
--- input
max 5x + 4y + 3z + 2w + 6v
subject to
cap) 2x + 3y + z + w + 4v <= 9.5
4x + y + 2z + 3w + v <= 11
3x + 4y + 2z + w + 2v <= 10.5
y + w - v >= 1
end
GIN 5
INTEGER X
INT V
SUB W 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : : : : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL        16.000        16.000
          4       1       0    OPTIMAL        16.000        16.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              16.00000
  Objective bound:                              16.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                      PILP
 
  Total variables:                      5
  Nonlinear variables:                  0
  Integer variables:                    5
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                      23
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           -5.000000
                                       Y       0.0000000           -4.000000
                                       Z        2.000000           -3.000000
                                       W        2.000000           -2.000000
                                       V        1.000000           -6.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        16.00000            1.000000
                                     CAP        1.500000           0.0000000
                                       3       0.0000000           0.0000000
                                       4        2.500000           0.0000000
                                       5       0.0000000           0.0000000
 
: 
=== a model typed after MODEL asks which compiler to use
--- input
MODEL:
MIN 3X + 2Y
S.T.
DEMAND) X + Y >= 4
X - Y <= 1
END
GO
Y
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 
 The model appears to be using QORDA syntax.
 Do you wish to process it using the QORDA compiler?
   
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.000         4.000
          1    OPTIMAL         8.000         0.000
 
  Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        8.000000           -1.000000
                                  DEMAND       0.0000000           -2.000000
                                       3        5.000000           0.0000000
 
: 
=== answering no compiles the text in the model syntax
--- input
MODEL:
MAX 3X + 2Y
ST
X + Y <= 4
END
GO
N
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 The model appears to be using QORDA syntax.
 Do you wish to process it using the QORDA compiler?
   
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      1]  MAX 3X + 2Y
              ^
 
: 
=== a text that reads as one comment in the model syntax asks too
--- input
MODEL:
! a small model: in the row syntax a comment ends at its line end
MAX 2X + Y  ! profit
ST
X + Y <= 3
END
GO Y
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 
 The model appears to be using QORDA syntax.
 Do you wish to process it using the QORDA compiler?
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.000000            1.000000
                                       2       0.0000000            2.000000
 
: 
=== compile errors show the line and the caret
--- input
MAX 2X + 3Y <= 4
END
GO
MAX 2X + 3Y
ST
X) X + Y <= 4
END
GO
MAX 2X + 3Y
ST
X + Y <= 4
END
INT 2.5
GO
MAX 2X + 3Y
ST
X + Y <= 4 = 3
END
GO
QUIT
--- output
@banner
: ? :   Compiling model ...
 
 [Error Code:   22]
 
  Too many inequality or equality relations.
 
      1]  MAX 2X + 3Y <= 4
                      ^
 
: ? ? ? :   Compiling model ...
 
 [Error Code:   37]
 
  Name already in use: X
   Choose a different name.
 
      3]  X) X + Y <= 4
          ^
 
: ? ? ? : :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      5]  INT 2.5
              ^
 
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      3]  X + Y <= 4 = 3
                     ^
 
: 
=== keywords are whole words, and INTEGER reads as INT
--- input
MAX 3STEEL + 2ENDX
ST
STEEL + ENDX <= 4
ENDX + 3STEEL <= 6
END
INTEGER STEEL
GIN ENDX
GO
QUIT
--- output
@banner
: ? ? ? ? : : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         9.000         9.000
          1       1       0    OPTIMAL         9.000         9.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              9.000000
  Objective bound:                              9.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                      PILP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    2
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                   STEEL        1.000000           -3.000000
                                    ENDX        3.000000           -2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                       2       0.0000000           0.0000000
                                       3       0.0000000           0.0000000
 
: 
