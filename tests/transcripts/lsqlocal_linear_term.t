# Least squares written directly with a linear term beside the squares, and a weighted
# Huber fit whose residual is written out in place. The first, with the third regressor
# 3 times the second rounded to ten digits and 0.001 B( 1) added, ended "Local optimal"
# 0.0487 at the optimum with the third regressor dropped; its least value lies at
# coefficients near 2.5e9 (exact optimum of the numbers as read into doubles, by
# rational arithmetic on the normal equations less half the linear term:
# 0.014331495975017209). The second ended "Feasible" at 1.07e10; cvxopt's smooth form
# (min sum w (u^2 + 2 c v), -u - v <= r <= u + v, 0 <= u <= c, v >= 0 at tolerances
# of 1e-13) gives 7.019340299775856.
=== eight weighted observations, the third regressor 3 times the second to ten digits, and 0.001 B( 1) beside the squares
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
MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2) + 0.001 * B( 1);
@FOR( REG( J): @FREE( B( J)));

END
SET TERSEO 1
SET CUTOFF 0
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
    CUTOFF         0.100000E-08   0.00000
 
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
  Objective value:                    0.1433149597502814E-01
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
: 
=== a weighted Huber fit of data 1e-1 with the residual written in place, its residual rows read nowhere else
--- input
MODEL:
SETS:
 OBS /1..10/: Y, R, W, U;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 C = 0.20000000000000001;
 Y = 0.071484626974874718 -0.36118531858604225 -0.15895284450107994 0.56753537386291797 -0.2020518681077712 0.14182534148195375 -0.13185204171320453 -0.30165285130855013 -0.39168015325017985 -0.12497903538458668;
 W = 1.1623403297716577 32.974729849790315 0.0077184876697283054 82.748535200821522 12.581181742105926 52.793645189513434 0.01411554185511252 65.190598288381338 0.014058647971780401 0.0030854300445975757;
 A = 0.34558419206478602 0.82161814350115836 0.33043707618338714 -1.3031572316043609 0.90535586667311774 0.44637457236401129 -0.53695323536028516 0.58111810419635312 0.36457239618607573 0.29413249665552599 0.028422241315796789 0.54671298661244694 -0.73645408700166692 -0.16290994799305278 -0.48211931267997826 0.59884621263462756 0.03972210748165899 -0.29245675096508861 -0.78190846235684208 -0.25719224061887069 0.0081421805183435076 -0.27560290529937043 1.2940638143982073 1.0067243153057943 -2.7111624789659685 -1.8890132459676727 -0.17477209205516195 -0.42219041157635356 0.2136429974986111 0.21732193102256359;
ENDDATA
@FOR( OBS( I): R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)); @FREE( U( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): W( I) * @IF( @ABS( ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))) #LE# C, ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2, 2 * C * @ABS( ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))) - C^2));
END
SET TERSEO 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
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
          1    UNKNOWN       115.600         0.002
          9    OPTIMAL         7.019         0.000
 
  Global optimal solution found.
  Objective value:                     7.019340299775857
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.08
 
: 
