# Least squares written directly as a weighted sum of squares of affine expressions,
# MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2), the third
# regressor 3 times the second rounded to ten digits: the optimum lies at coefficients
# near 2.5e9, 3.5 times below the one with the third regressor dropped, which the local
# solver's stop had reported as a local optimum. Solved with a column per residual and
# claimed. References: the exact optimum (rational arithmetic, the normal equations
# eliminated exactly) of the numbers as read into doubles, 0.013996888755204157, and of
# those as written, 0.013996878205342969; with the row, 0.04867871784472278 and
# 0.04867871784472283.
=== eight weighted observations, the third regressor 3 times the second to ten digits
--- input
MODEL:
SETS:
 OBS /1..8/: Y, W;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 5.791326458 2.70986299 2.359637065 -0.02795352829 -1.37495832 -0.2674132388 -3.090917856 7.197456196;
 A = 0.8204092057 1.819541476 5.458624428 -0.01792588514 0.8802255131 2.640676539 1.524586547 0.6939629201
 2.08188876 -0.5691057272 -0.2900156125 -0.8700468376 -0.1540102982 -0.3669402866 -1.10082086 -2.013499562
 0.1886920809 0.5660762428 0.9971343335 -0.9812640835 -2.943792251 -0.4698596064 2.171202426 6.513607279;
 W = 0.287277 0.00130902 1.48983 0.0088365 0.826102 0.00157313 0.0835412 0.382073;
ENDDATA
MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2);
@FOR( REG( J): @FREE( B( J)));

END
SET TERSEO 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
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
          1    UNKNOWN         0.014         0.000
          1    OPTIMAL         0.014         0.000
 
  Global optimal solution found.
  Objective value:                    0.1399688875521421E-01
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
=== the same fit with the coefficients' sum held at 1.5 by a row
--- input
MODEL:
SETS:
 OBS /1..8/: Y, W;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = 5.791326458 2.70986299 2.359637065 -0.02795352829 -1.37495832 -0.2674132388 -3.090917856 7.197456196;
 A = 0.8204092057 1.819541476 5.458624428 -0.01792588514 0.8802255131 2.640676539 1.524586547 0.6939629201
 2.08188876 -0.5691057272 -0.2900156125 -0.8700468376 -0.1540102982 -0.3669402866 -1.10082086 -2.013499562
 0.1886920809 0.5660762428 0.9971343335 -0.9812640835 -2.943792251 -0.4698596064 2.171202426 6.513607279;
 W = 0.287277 0.00130902 1.48983 0.0088365 0.826102 0.00157313 0.0835412 0.382073;
ENDDATA
MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2);
@FOR( REG( J): @FREE( B( J)));
[TOT] @SUM( REG( J): B( J)) = 1.5;

END
SET TERSEO 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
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
          1    UNKNOWN         0.049         0.000
          1    OPTIMAL         0.049         0.000
 
  Global optimal solution found.
  Objective value:                    0.4867871784472278E-01
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
