# Claims of nonlinear models checked row by row in each row's own units (its terms and
# side): a point that misses a small row, or a cone row at its apex, by the local solver's
# absolute tolerance is moved onto its rows before it is claimed. Answers from cvxopt and
# by hand, each named in its case.
=== a box design written MAX = H * W * D in lengths of 1E-3 under GLOBAL 1: claimed at its maximum 1.03553352022E-07 with its bound beside it, not 70% from it (cvxopt's gp in the logarithms: H, W, D = 0.00220796, 0.00669079, 0.00700964)
--- input
SET GLOBAL 1
MODEL:
MAX = H * W * D;
[WALL] 2 * H * W + 2 * H * D <= 6.05e-05;
[FLOOR] W * D <= 4.69e-05;
[HW1] 0.33 * W <= H;
[HW2] H <= 2.06 * W;
[DW1] 0.7 * W <= D;
[DW2] D <= 2.1 * W;
@BND( 1e-06, H, 1.0);
@BND( 1e-06, W, 1.0);
@BND( 1e-06, D, 1.0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
       1084      79       1    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.1035534E-06
  Objective bound:                             0.1035540E-06
  Infeasibilities:                             0.0000000
  Extended solver steps:                              78
  Total solver iterations:                          1084
  Elapsed runtime seconds:                          1.16
 
  Model Class:                                       NLP
 
  Total variables:                      3
  Nonlinear variables:                  3
  Integer variables:                    0
 
  Total constraints:                    7
  Nonlinear constraints:                3
 
  Total nonzeros:                      14
  Nonlinear nonzeros:                   6
 
 
                                Variable           Value        Reduced Cost
                                       H       0.2207961E-02       0.0000000
                                       W       0.6690789E-02       0.0000000
                                       D       0.7009637E-02       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1035534E-06        1.000000
                                    WALL       0.0000000           0.0000000
                                   FLOOR       0.0000000           0.0000000
                                     HW1       0.0000000           0.0000000
                                     HW2       0.1157506E-01       0.0000000
                                     DW1       0.2326084E-02       0.0000000
                                     DW2       0.7041020E-02       0.0000000
 
: 
=== Weber location with distance columns in cone rows, its optimum on point 1 (weight 3 against a pull of 1.414): no claim below the minimum 2 (by hand) bought by the apex row DIST(1) broken by the whole of its 1E-8 of squares; the minimum 2 at point 1, proven by the distances' duals (D(1) = 0 at its apex carries its cost 3 as its reduced cost; DIST(2), DIST(3) carry 1 / (2 * 1) = 0.5), every row held
--- input
MODEL:
SETS:
 PT /1..3/: PX, PY, W, D;
ENDSETS
DATA:
 PX = 0 1 0;
 PY = 0 0 1;
 W = 3 1 1;
ENDDATA
MIN = @SUM( PT( I): W( I) * D( I));
@FOR( PT( I): [DIST] ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2 <= D( I) ^ 2);
@FREE( X); @FREE( Y);
END
GO
SOLU
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.847         0.576
        252    OPTIMAL         2.000         0.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           252
  Elapsed runtime seconds:                          0.26
 
  Model Class:                                        QP
 
  Total variables:                      5
  Nonlinear variables:                  5
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                3
 
  Total nonzeros:                      14
  Nonlinear nonzeros:                   9
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y       0.0000000           0.0000000
                                  PX( 1)       0.0000000           0.0000000
                                  PX( 2)        1.000000           0.0000000
                                  PX( 3)       0.0000000           0.0000000
                                  PY( 1)       0.0000000           0.0000000
                                  PY( 2)       0.0000000           0.0000000
                                  PY( 3)        1.000000           0.0000000
                                   W( 1)        3.000000           0.0000000
                                   W( 2)        1.000000           0.0000000
                                   W( 3)        1.000000           0.0000000
                                   D( 1)       0.0000000            3.000000
                                   D( 2)        1.000000           0.0000000
                                   D( 3)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000           -1.000000
                                DIST( 1)       0.0000000           0.0000000
                                DIST( 2)       0.0000000           0.5000000
                                DIST( 3)       0.0000000           0.5000000
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           252
  Elapsed runtime seconds:                          0.26
 
  Model Class:                                        QP
 
  Total variables:                      5
  Nonlinear variables:                  5
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                3
 
  Total nonzeros:                      14
  Nonlinear nonzeros:                   9
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y       0.0000000           0.0000000
                                  PX( 1)       0.0000000           0.0000000
                                  PX( 2)        1.000000           0.0000000
                                  PX( 3)       0.0000000           0.0000000
                                  PY( 1)       0.0000000           0.0000000
                                  PY( 2)       0.0000000           0.0000000
                                  PY( 3)        1.000000           0.0000000
                                   W( 1)        3.000000           0.0000000
                                   W( 2)        1.000000           0.0000000
                                   W( 3)        1.000000           0.0000000
                                   D( 1)       0.0000000            3.000000
                                   D( 2)        1.000000           0.0000000
                                   D( 3)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000           -1.000000
                                DIST( 1)       0.0000000           0.0000000
                                DIST( 2)       0.0000000           0.5000000
                                DIST( 3)       0.0000000           0.5000000
 
: 
=== a Markowitz portfolio with its budget written twice: claimed at its minimum 0.0027747902673077 (cvxopt's qp at 1E-13), not 4.8E-7 below it with RET short by 1.07E-7 of its side; RET holds at the point
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 A /1..8/: X, R;
 C( A, A): V;
ENDSETS
DATA:
 R = 0.1209906988 0.0728496401 0.1018120394 0.0965425184 0.1397246772 0.0855679272 0.0258620862 0.0434499914;
 V = 0.0402525688 0.0179884175 0.0266654591 0.0154560139 -0.0034132485 -0.0273881574 -0.0282033243 -0.0155400578 0.0179884175 0.0347757503 0.0191303082 0.0122558363 -0.0011981419 -0.0285079045 -0.0342524963 -0.0221986487 0.0266654591 0.0191303082 0.0315329444 0.0180872497 0.0075735766 -0.0310090792 -0.0221206055 -0.0092257783 0.0154560139 0.0122558363 0.0180872497 0.0273146785 0.0372562682 0.0073431014 -0.0128691103 0.0007926325 -0.0034132485 -0.0011981419 0.0075735766 0.0372562682 0.0804680362 0.0512878171 0.0015578664 0.0100590117 -0.0273881574 -0.0285079045 -0.0310090792 0.0073431014 0.0512878171 0.085410112 0.0271578058 0.0176085997 -0.0282033243 -0.0342524963 -0.0221206055 -0.0128691103 0.0015578664 0.0271578058 0.0443667405 0.0357810228 -0.0155400578 -0.0221986487 -0.0092257783 0.0007926325 0.0100590117 0.0176085997 0.0357810228 0.0413983331;
ENDDATA
[VAR] MIN = @SUM( C( I, J): V( I, J) * X( I) * X( J));
[BUD] @SUM( A( I): X( I)) = 1.0;
[BUD2] @SUM( A( I): 2 * X( I)) = 2.0;
[RET] @SUM( A( I): R( I) * X( I)) >= 0.0808359101;
@FOR( A( I): @BND( 0, X( I), 1.0));
END
GO
SOLU X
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
          1    UNKNOWN         0.009         0.092
          7    OPTIMAL         0.003         0.000
 
  Global optimal solution found.
  Objective value:                     0.277479026730768E-02
  Infeasibilities:                     0.222044604925031E-15
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.23
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     0.277479026730768E-02
  Infeasibilities:                     0.222044604925031E-15
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.23
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                   X( 1)       0.267662403584764           0.157010378106311E-17
                   X( 2)       0.210602589975327           0.750110059899811E-18
                   X( 3)       0.124713905330132           0.119520045732546E-17
                   X( 4)       0.000000000000000           0.588806813760901E-02
                   X( 5)       0.250350863293404E-02       0.239396221264708E-18
                   X( 6)       0.165121181378307          -0.536786955788263E-18
                   X( 7)       0.229396411098536          -0.449187162385508E-18
                   X( 8)       0.000000000000000           0.441970370359352E-02
 
: 
