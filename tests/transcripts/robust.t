# Bad input that once ended the process or changed the model: numbers too large for
# the linear solvers, a model line longer than the reader takes, an options file of
# the nonlinear solver in the working folder; and a Workspace too small for the model.
=== A coefficient of 1e26 in an integer and in an unbounded model: -1E27 at X = 10 (by hand), then unbounded; the session goes on
--- input
SET TERSEO 1
MODEL:
MIN = -1E26*X; @GIN( X); X <= 10;
END
GO
MODEL:
MIN = -1E26*X;
END
GO
MODEL:
MAX = X + Y; X + Y <= 9E14;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+26
    On variable: X
         In row: 1
  Smallest coef: 1
    On variable: X
         In row: 2
 
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.1000000E+28
  Objective bound:                            -0.1000000E+28
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+26
    On variable: X
         In row: 1
  Smallest coef: 1
    On variable: _C1
         In row:
 
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 900000000000000
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
  Global optimal solution found.
  Objective value:                             0.9000000E+15
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== A bound of 1e15 that cannot bind is solved without it (X = 4, Y = 0: 4), a right-hand side of 1e15 the answer needs is refused, 1e30 is no bound
--- input
SET TERSEO 1
MODEL:
MAX = X + Y; @BND( 0, X, 1E15); X + 2*Y <= 4;
END
GO
MODEL:
MAX = X + Y; X + Y <= 1E15;
END
GO
MODEL:
MIN = X; @BND( -1E30, X, 1E30); X >= -5;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000000
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
 [Error Code:  173]
 
  A numeric error occurred in the solver. Check for potentially
  undefined arithmetic operations in the model's constraints.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== A model line longer than 800 characters is read in pieces cut at blanks: "W = 3 5 ... 7;" loses nothing (3 + 5 + 7 = 15)
--- input
SET TERSEO 1
MODEL:
SETS: S /1..3/: W, X; ENDSETS
DATA:
W = 3 5                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                7;
ENDDATA
MIN = @SUM( S: W * X);
@FOR( S: X >= 1);
END
GO
LOOK ALL
MODEL:
SETS: S /1..3/: W, X; ENDSETS
DATA:
W = 3 5 7;
ENDDATA
MIN = @SUM( S: W * X);
@FOR( S: X >= 1);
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
  Global optimal solution found.
  Objective value:                              15.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:  
1]SETS: S /1..3/: W, X; ENDSETS
2]DATA:
3]W = 3 5
4]      7;
5]ENDDATA
6]MIN = @SUM( S: W * X);
7]@FOR( S: X >= 1);
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              15.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== An ipopt.opt file in the working folder changes nothing: the limit of one iteration and the output file it names are not used
--- file ipopt.opt
max_iter 1
output_file ipopt_trace.txt
print_level 5
--- input
SET TERSEO 1
MODEL:
MIN = (X - 3)^2 + (Y - 4)^2 + @SIN( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.787         0.000
         39  LOCAL_OPT        -0.102         0.000
 
  Local optimal solution found.
  Objective value:                            -0.1016452
  Infeasibilities:                             0.0000000
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.10
 
: 
=== A Workspace too small for a set that DATA fills: messages 0 and 177, each once
--- file ZOLMA.CNF
! ZOLMA Custom Configuration Data:
MXMEMB=  1
--- input
SET TERSEO 1
MODEL:
SETS:
P /1..300/;
M /1..300/;
R( P, M): COST, FLOW;
ENDSETS
DATA:
COST = 1;
ENDDATA
MIN = @SUM( R: COST * FLOW);
@FOR( P(I): @SUM( M(J): FLOW(I, J)) <= 1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:    0]
 
  The model generator ran out of memory.
  Raise the Workspace limit MXMEMB (SET MXMEMB, FREEZE) for the next session.
 
 
 [Error Code:  177]
 
  Out of memory allocating set:
    R
 
: 
=== An @FILE line longer than the reader's 800 characters is read whole: 1234567 across the cut stays one number
--- file w.dat
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                              1234567 5 7
--- input
SET TERSEO 1
MODEL:
SETS: S /1..3/: W, X; ENDSETS
DATA:
W = @FILE( 'w.dat');
ENDDATA
MIN = @SUM( S: W * X);
@FOR( S: X >= 1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              1234579.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
