# Linear and integer models with costs of 1e-11 to 1 over columns capped at 1e5 to 5e9 and rows
# whose right-hand sides are 1e-12 to 3e-7, with answers from outside zolma: glpsol --exact on the
# same LP file for the linear ones (optimum 3.351565019e-12; -3.371885714e-06; no feasible point),
# glpsol and the cbc program for the integer ones on the same model with every row times 1000, so
# that coefficients are whole and each tiny right-hand side becomes the whole number it means over
# whole columns (a.x >= -3.87e-8 is 1000 a.x >= 0): -316.5028193 and -579803.44156722.
# Each case writes its objective to 8 digits from a CALC section, since the report prints
# values below 1e-9 as 0.
=== a linear model with costs of 1e-11 to 2e-4 and right-hand sides of 6e-12 to 6e-9
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = -2.04e-05 * X0 + 0.000234 * X1 + -3.35e-11 * X2 + -3.69e-08 * X3 + 3.17e-11 * X4;
[R0] -0.975 * X0 + -0.07 * X1 + -0.722 * X2 + 0.626 * X3 + -1.142 * X4 <= -9.84e-11;
[R1] 2.216 * X0 + 0.106 * X1 + -0.248 * X2 + -0.499 * X3 + -0.14 * X4 <= -6.44e-12;
[R2] 0.748 * X0 + -0.663 * X1 + 0.73 * X2 + 0.449 * X3 + 1.383 * X4 <= -5.68e-09;
[R3] 0.633 * X0 + -0.085 * X1 + 1.023 * X2 + 0.158 * X3 + 1.367 * X4 >= 3.82e-09;
@BND( 0, X0, 32000000.0);
@BND( 0, X1, 2800000.0);
@BND( 0, X2, 1700000000.0);
@BND( 0, X3, 660000.0);
@BND( 0, X4, 990000.0);
CALC:
@SOLVE();
@WRITE( 'objective ', @FORMAT( OBJ, '16.7e'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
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
          1    UNKNOWN      -652.824  49372957.150
          8    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.01
 
objective    3.3515650e-12 status 0
: 
=== a linear model with right-hand sides of 1.6e-10 to 2.6e-7
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = 0.494 * X0 + -0.922 * X1 + -8.36e-06 * X2;
[R0] -0.217 * X0 + 1.731 * X1 + 0.977 * X2 >= 1.36e-08;
[R1] -3.488 * X0 + 0.899 * X1 + 0.186 * X2 >= 1.55e-10;
[R2] -1.675 * X0 + -0.07 * X1 + -1.458 * X2 >= -2.56e-07;
[R3] -0.559 * X0 + -1.135 * X1 + 0.54 * X2 <= -2.64e-07;
@BND( 0, X0, 160000.0);
@BND( 0, X1, 490000000.0);
@BND( 0, X2, 44000000.0);
CALC:
@SOLVE();
@WRITE( 'objective ', @FORMAT( OBJ, '16.7e'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.351
          1    OPTIMAL        -0.000         0.000
 
  Global optimal solution found.
  Objective value:                            -0.3371886E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
objective   -3.3718857e-06 status 0
: 
=== a linear model that rows of 1e-11 to 3e-7 make infeasible
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = 3.56e-08 * X0 + 5.93e-06 * X1;
[R0] 0.536 * X0 + 0.798 * X1 <= -1.39e-09;
[R1] -2.284 * X0 + -0.125 * X1 <= 1.39e-07;
[R2] 1.868 * X0 + -0.721 * X1 <= -1.46e-11;
[R3] -0.534 * X0 + 0.558 * X1 >= 2.89e-07;
@BND( 0, X0, 1100000.0);
@BND( 0, X1, 190000000.0);
CALC:
@SOLVE();
@WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          2 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.4146911E-06
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
status 1
: 
=== an integer model with costs of 3e-7 to 0.2 over columns to 5.4e9
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = -0.000528 * X0 + 2.78e-07 * X1 + 5.87e-05 * X2 + -0.207 * X3;
[R0] -1.584 * X0 + 1.617 * X1 + -1.698 * X2 + -0.687 * X3 >= -3.87e-08;
@BND( 0, X0, 5400000000.0);
@BND( 0, X1, 650.0);
@BND( 0, X2, 930000.0);
@BND( 0, X3, 19000000.0);
@GIN( X0);
@GIN( X1);
@GIN( X2);
@GIN( X3);
CALC:
@SOLVE();
@WRITE( 'objective ', @FORMAT( OBJ, '16.7e'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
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
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL      -316.503      -316.503
          2       1       0    OPTIMAL      -316.503      -316.503
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -316.5028
  Objective bound:                             -316.5028
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.05
 
objective   -3.1650282e+02 status 0
: 
=== an integer model with costs of 2e-11 to 0.04 and right-hand sides of 2e-11 to 6e-8
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = 1.22e-08 * X0 + -0.000885 * X1 + -1.67e-11 * X2 + -0.0408 * X3;
[R0] 0.495 * X0 + -0.402 * X1 + -1.463 * X2 + 0.125 * X3 >= 5.73e-11;
[R1] 0.92 * X0 + -0.888 * X1 + 0.795 * X2 + 1.312 * X3 >= -5.36e-11;
[R2] -0.767 * X0 + 0.414 * X1 + 0.814 * X2 + -0.364 * X3 <= -2.11e-11;
[R3] 0.397 * X0 + 1.324 * X1 + 0.754 * X2 + -1.043 * X3 <= -6.42e-08;
@BND( 0, X0, 230000000.0);
@BND( 0, X1, 1300000000.0);
@BND( 0, X2, 23000000.0);
@BND( 0, X3, 14000000.0);
@GIN( X0);
@GIN( X1);
@GIN( X2);
@GIN( X3);
CALC:
@SOLVE();
@WRITE( 'objective ', @FORMAT( OBJ, '16.7e'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL   -579803.442   -579803.442
          3       1       0    OPTIMAL   -579803.442   -579803.442
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -579803.4
  Objective bound:                             -579803.4
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.04
 
objective   -5.7980344e+05 status 0
: 
