# Semidefinite models written in mixed units (matrix diagonals 1e-3..1e3, rows scaled
# 1e-6..1e6, the objective weighted), each claimed at the answer found outside zolma.
=== Lyapunov rows S = -(A'P + PA) - I, P and S semidefinite, MIN weighted trace of P
# numpy's Kronecker solve of A'P + PA = -I: 49.8616814803 (cvxopt's cone solver agrees,
# gap 1.9e-11); S is 0 there, the apex of its cone (was "Feasible" 67.78491, 36% high).
--- file s.zm from tests/qorda/sdpunits_models/lyap_mixed_13527.zm
--- input
TERSE
SET PRECIS 12
TAKE s.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 139236001338.1231
    On variable: P( 4, 4)
         In row: R10
  Smallest coef: 3.377882883869174e-06
    On variable: P( 3, 2)
         In row: R4
 
 Solving...
 
      Iters     Status     Objective        Suminf
         22    UNKNOWN         0.000         0.000
         58    OPTIMAL        49.862         0.000
 
  Global optimal solution found.
  Objective value:                         49.8616814794
  Infeasibilities:                        0.623776577413E-05
  Total solver iterations:                            58
  Elapsed runtime seconds:                          0.58
  Model is convex SDP.
 
STATUS 0 OBJBND   4.9861681480246340e+01
: 
=== the largest eigenvalue of a 6 x 6 matrix: MIN T with T I - C semidefinite
# numpy's eigvalsh: 9745544.768957146 (was message 191 with 2019 and no answer).
--- file s.zm from tests/qorda/sdpunits_models/maxeig_mixed_13536.zm
--- input
TERSE
SET PRECIS 12
TAKE s.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 118182440.440374
    On variable: X( 6, 3)
         In row: R18
  Smallest coef: 2.526176575138877e-07
    On variable: X( 5, 4)
         In row: R14
 
 Solving...
 
      Iters     Status     Objective        Suminf
          6    UNKNOWN         0.000         0.000
         47    OPTIMAL   9745544.769         0.000
 
  Global optimal solution found.
  Objective value:                         9745544.76896
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.79
  Model is convex SDP.
 
STATUS 0 OBJBND   9.7455447602243964e+06
: 
=== two matrices and a convex quadratic row in units of 1e3 beside them
# cvxopt's cone solver at 1e-11: -2.89457195563 (gap 3.9e-12) (was "Feasible" -2.894572).
--- file s.zm from tests/qorda/sdpunits_models/twomat_qrow_13753.zm
--- input
TERSE
SET PRECIS 12
TAKE s.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         87    OPTIMAL        -2.895         0.000
 
  Global optimal solution found.
  Objective value:                        -2.89457195093
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            87
  Elapsed runtime seconds:                          0.70
  Model is convex SDP.
 
STATUS 0 OBJBND  -2.8945719945486252e+00
: 
=== Lyapunov rows whose tight run reaches the solver's own cap with its optimum proven
# numpy's Kronecker solve, times the objective's weight: 741.3679192938831. The run
# stops at 200 iterations with its point holding every row and matrix and its
# multipliers proving a bound within 1e-7: claimed (was message 191 with 2019).
--- file s.zm from tests/qorda/sdpunits_models/lyap_cap_13586.zm
--- input
TERSE
SET PRECIS 12
TAKE s.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 74191595602.57016
    On variable: S( 4, 2)
         In row: R8
  Smallest coef: 4.388580930056575e-06
    On variable: P( 4, 3)
         In row: R4
 
 Solving...
 
      Iters     Status     Objective        Suminf
         26    UNKNOWN         0.000         0.000
        241    OPTIMAL       741.368         0.000
 
  Global optimal solution found.
  Objective value:                         741.367919291
  Infeasibilities:                        0.437896233052E-06
  Total solver iterations:                           241
  Elapsed runtime seconds:                          1.27
  Model is convex SDP.
 
STATUS 0 OBJBND   7.4136791929136245e+02
: 
