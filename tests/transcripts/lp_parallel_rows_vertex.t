# A linear model whose two rows are parallel to within 1.4e-17 of their terms (a row and
# ten times it, each rounded once): Clp's factors lose every digit, and the vertex the
# rows meet at is found in fractions of the doubles as written. Reference: the vertex
# by Cramer's rule in exact fractions (Python's fractions): X1 = 199.89234685773468,
# X2 = 0.056240086729057975, objective 2.606798175444349; the objective rises only along
# X3's side, where its cost is negative. glpsol --exact calls it optimal too (its value,
# 1.122459279, is that of its own reading of the numbers, which it rounds).
=== two rows parallel to within rounding meet at one vertex in fractions: proven there
--- input
MODEL:
MAX = -0.019686271963125373 * X1 + 116.32153610554508 * X2 - 0.013925891449935024 * X3;
[R1] 0.1558377780689322 * X1 - 628.7931984109042 * X2 = -4.212604825977337;
[R2] 1.6569646503957045 * X1 - 6685.722262513646 * X2 = -44.791047262257884;
@FREE( X1);
@FREE( X2);
END
SET TERSEO 1
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.779         0.013
          3    OPTIMAL         2.607         0.000
 
  Global optimal solution found.
  Objective value:                     2.606798175444349
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                     2.606798175444349
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.05
 
              Variable                    Value                 Reduced Cost
                    X1        199.8923468577347           0.0000000000000000
                    X2       0.5624008672905798E-01       0.0000000000000000
                    X3       0.0000000000000000           0.1392589144993502E-01
 
                   Row             Slack or Surplus               Dual Price
                     1        2.606798175444349            1.000000000000000
                    R1       0.0000000000000000            2109082726279735.
                    R2       0.0000000000000000           -198359552057135.3
 
: 
