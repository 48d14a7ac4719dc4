# Objectives far from size 1 where the columns are whole or lie far out: each answer is
# worked by hand in its case's title.
=== a whole column under an objective of 1e-12: proven at X = 1, Y = 3 (hand: X - LOG( X) is least, 1, at X = 1; the whole Y nearest 2.6 is 3; 1e-12 * (1 + 0.16) = 1.16e-12)
--- input
SET TERSEO 1
SET PRECIS 12
SET CUTOFF 0
MODEL:
MIN = 1E-12 * ( X - @LOG( X)) + 1E-12 * ( Y - 2.6)^2;
@GIN( Y);
END
GO
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         18       4       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                        0.116000000000E-11
  Objective bound:                        0.116000000000E-11
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               3
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.08
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         18       4       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                        0.116000000000E-11
  Objective bound:                        0.116000000000E-11
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               3
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                        0.116000000000E-11
  Objective bound:                        0.116000000000E-11
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               3
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.04
 
                      Variable                Value             Reduced Cost
                             X        1.00000000033           0.165362636392E-21
                             Y        3.00000000000           0.800000000000E-12
 
                           Row         Slack or Surplus           Dual Price
                             1       0.116000000000E-11       -1.00000000000
 
: 
=== ten reciprocals under a budget of 1E7: proven at (sum SQRT( A C))^2 / 1E7 = 3.560990754917E-05 (Cauchy-Schwarz)
--- input
SET TERSEO 1
MODEL:
SETS:
 S /1..10/: X, C, A;
ENDSETS
DATA:
 C = 5.521769 2.844695 0.028695 21.037638 1.274513 68.282569 4.527654 0.101753 0.013691 1.710204;
 A = 0.541285 44.358859 0.013346 0.030693 0.420194 0.027589 0.016105 0.185185 1.691125 3.428648;
ENDDATA
MIN = @SUM( S( I): C( I) / X( I));
@SUM( S( I): A( I) * X( I)) <= 1E7;
END
SET PRECIS 12
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        57.609         0.000
         51    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                        0.356099075492E-04
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.12
 
: 
