# A Huber fit whose second regressor is the first times 1e-6: the copy adds nothing, so
# the optimum is the one-column fit's, cvxopt's qp on the form sum 0.5 u^2 + M (s + t)
# over A B + u + s - t = Y: 48504798.904574 at B = -18136.2189479. The copy is held at 0;
# left free, the fit drifted along it to B = (-4e20, 4e26), its residual rows off by 1e5,
# and 155791963.77 was claimed global. The same fit in its smooth form, written out by
# hand (a convex QP of linear rows), is held the same way.
=== residual columns, copied regressor
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 OBS /1..4/: Y, R;
 REG /1..2/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -29731.8597672 5249.83315347 18886.2484684 12448.3172581;
 A = 1.6472 1.6472e-06 0.5823 5.823e-07 -1.0158 -1.0158e-06 -0.5034 -5.034e-07;
 M = 3000.0;
ENDDATA
MIN = @SUM( OBS( I): @IF( @ABS( R( I)) #LE# M, 0.5 * R( I) ^ 2, M * @ABS( R( I)) - 0.5 * M ^ 2));
@FOR( OBS( I): [RES] R( I) = ( Y( I) - @SUM( REG( J): A( I, J) * B( J))); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
END
GO
SOLU B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     2.804e+08       201.888
         25    OPTIMAL  48504798.905         0.000
 
  Global optimal solution found.
  Objective value:                      48504798.9045740
  Infeasibilities:                     0.241584530158434E-11
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.16
 
:   Global optimal solution found.
  Objective value:                      48504798.9045740
  Infeasibilities:                     0.241584530158434E-11
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.16
 
                Variable                   Value                Reduced Cost
                   B( 1)       -18136.2189478586          -0.207643604622234E-13
                   B( 2)       0.000000000000000           0.236608762015904E-18
 
: 
=== smooth form by hand, copied regressor
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 OBS /1..4/: Y, R, U, V;
 REG /1..2/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -29731.8597672 5249.83315347 18886.2484684 12448.3172581;
 A = 1.6472 1.6472e-06 0.5823 5.823e-07 -1.0158 -1.0158e-06 -0.5034 -5.034e-07;
 M = 3000.0;
ENDDATA
MIN = @SUM( OBS( I): 0.5 * U( I) ^ 2 + M * V( I));
@FOR( OBS( I): [RES] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)); @FREE( U( I));
  V( I) >= R( I) - U( I); V( I) >= U( I) - R( I));
@FOR( REG( J): @FREE( B( J)));
END
GO
SOLU B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     2.804e+08       201.888
         25    OPTIMAL  48504798.905         0.000
 
  Global optimal solution found.
  Objective value:                      48504798.9045740
  Infeasibilities:                     0.241584530158434E-11
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                      48504798.9045740
  Infeasibilities:                     0.241584530158434E-11
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                   B( 1)       -18136.2189478586          -0.207643604622234E-13
                   B( 2)       0.000000000000000           0.236608762015904E-18
 
: 
