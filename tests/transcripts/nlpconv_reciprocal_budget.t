# Sums C/X over columns X >= 0 under a budget: convex where they have values (X = 0 is a
# pole, no point of the model), so their optimum is claimed. Answers by hand: the
# minimum of sum C_i / X_i subject to sum A_i X_i <= B is (sum sqrt(A_i C_i))^2 / B,
# 0.9 for 1/X + 4/Y under X + Y <= 10 and 124192801.06357703 for the ten columns
# under a budget of 1E-5 (a local stop left that one 1e-3 of itself below, its budget
# broken by 1e-3 of the row's size).
=== two reciprocals under a budget of 10
--- input
MODEL:
MIN = 1/X + 4/Y; X + Y <= 10;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         10       1       0    OPTIMAL         0.900         0.900
 
  Global optimal solution found.
  Objective value:                             0.9000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.08
 
: 
=== ten reciprocals under a budget of 1E-5
--- input
MODEL:
SETS:
 S /1..10/: X, C, A;
ENDSETS
DATA:
 C = 8.018619 1.435423 0.236231 0.189298 0.01914 38.888091 0.539526 1.145836
 16.304249 0.069403;
 A = 0.75824 0.316649 10.654879 0.103286 0.066523 0.019219 6.271811 1.940384
 40.095355 4.778061;
ENDDATA
MIN = @SUM( S( I): C( I) / X( I));
@SUM( S( I): A( I) * X( I)) <= 1e-05;
END
SET TERSEO 1
SET PRECIS 13
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            13
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       180.919   1196387.698
         30    OPTIMAL     1.242e+08         0.000
 
  Global optimal solution found.
  Objective value:                        124192801.0636
  Infeasibilities:                       0.0000000000000
  Total solver iterations:                            30
  Elapsed runtime seconds:                          0.07
 
: 
