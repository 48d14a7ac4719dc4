# CALC scripts that do analysis work the way practitioners write them: loops over
# a right-hand side with @SOLVE and tables written by @WRITE, @WRITEFOR and
# @TEXT write lists, @FORMAT of awkward numbers, @IFC/@ELSE chains, @WHILE with
# @BREAK, procedures, submodels solved in turn (lexicographic goals, two
# phases), @SET inside CALC, solution queries after a solve, infeasible and
# unbounded cases inside loops, diversions, and the command-level flow of TAKE,
# GO, SOLUTION, RANGE, DIVERT and RVRT. Each case's title or "!" lines give the
# answer found without zolma (glpsol on the same model, or hand arithmetic).
=== a run log written by @TEXT write lists inside loops, branches and a procedure (by hand: 268, 345, the third run needs 117 of 110)
--- input
MODEL:
! Demand scaled per run, each run logged to a file by a procedure;
SETS:
 PLANT /NORTH SOUTH/: CAP;
 MKT /EAST WEST CENTRE/: DEM;
 LANE(PLANT, MKT): UC, SHIP;
 RUNS /R1..R3/: SCALE, RUNCOST;
ENDSETS
DATA:
 CAP = 60 50;
 DEM = 30 25 35;
 UC = 4 6 5
      7 3 4;
 SCALE = 0.8 1 1.3;
ENDDATA
[COST] MIN = @SUM(LANE: UC * SHIP);
@FOR(PLANT(P): [SUP] @SUM(MKT(M): SHIP(P,M)) <= CAP(P));
@FOR(MKT(M): [DMD] @SUM(PLANT(P): SHIP(P,M)) >= DEM(M) * FACTOR);
PROCEDURE LOGRUN:
 @IFC(@STATUS() #EQ# 0:
   @TEXT('runs.txt', 'a') = @WRITE(RUNS(CUR), ' cost ', @FORMAT(COST, '.1f'), @NEWLINE(1));
   @TEXT('runs.txt', 'a') = @WRITEFOR(LANE(P,M) | SHIP(P,M) #GT# 0:
     '  ', @FORMAT(PLANT(P), '-6s'), @FORMAT('%-7s', MKT(M)), @FORMAT(SHIP(P,M), '5.1f'), @NEWLINE(1))
 @ELSE
   @TEXT('runs.txt', 'a') = @WRITE(RUNS(CUR), ' has no plan', @NEWLINE(1))
 );
 RUNCOST(CUR) = @IF(@STATUS() #EQ# 0, COST, -1);
ENDPROCEDURE
CALC:
 @SET('TERSEO', 3);
 @TEXT('runs.txt') = @WRITE('Run log', @NEWLINE(1));
 @FOR(RUNS(R):
   CUR = R;
   FACTOR = SCALE(R);
   @SOLVE();
   LOGRUN;
 );
 @TEXT() = @WRITE('costs:');
 @FOR(RUNS(R): @WRITE(' ', RUNCOST(R)));
 @WRITE(@NEWLINE(1));
 @TEXT() = @WRITEFOR(RUNS(R): RUNS(R), ' ', SCALE(R), @NEWLINE(1));
 @SOLVE();
 @WRITE('status after the last run ', @STATUS(), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- result runs.txt
Run log
R1 cost 268.0
  NORTH EAST    24.0
  SOUTH WEST    20.0
  SOUTH CENTRE  28.0
R2 cost 345.0
  NORTH EAST    30.0
  NORTH CENTRE  10.0
  SOUTH WEST    25.0
  SOUTH CENTRE  25.0
R3 has no plan
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
costs: 268 345 -1
R1 0.8000000
R2 1.000000
R3 1.300000
status after the last run 1
: 
=== a sensitivity sweep over a capacity with @DUAL, @RANGEU and @RANGED, ending on an infeasible capacity: RANGE then has no ranges to show (by hand: 36, 38, 42, 25 with dual prices 1, 1, 0, 2.5 and ranges 6/6, 4/8, infinite/6, 2/10)
--- input
MODEL:
! Two products over three plants, the third plant's hours swept;
[PROFIT] MAX = 3 * X + 5 * Y;
[PLANT1] X <= 4;
[PLANT2] 2 * Y <= 12;
[PLANT3] 3 * X + 2 * Y <= HOURS3;
SETS:
 SWEEP /1..5/: H, Z, D, UP, DN, ST;
ENDSETS
DATA:
 H = 18 20 30 10 -5;
ENDDATA
CALC:
 @SET('TERSEO', 2);
 @FOR(SWEEP(K):
   HOURS3 = H(K);
   @SOLVE();
   ST(K) = @STATUS();
   Z(K) = PROFIT;
   D(K) = @DUAL(PLANT3);
   UP(K) = @RANGEU(PLANT3);
   DN(K) = @RANGED(PLANT3);
 );
 @WRITE(' hours  profit   dual       up     down  status', @NEWLINE(1));
 @WRITEFOR(SWEEP(K): @FORMAT(H(K), '6.0f'), @FORMAT(Z(K), '8.2f'), @FORMAT(D(K), '7.2f'),
   @FORMAT(UP(K), '9.3g'), @FORMAT(DN(K), '9.3g'), '  ', ST(K), @NEWLINE(1));
ENDCALC
END
SET DUALCO 2
GO
RANGE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
 hours  profit   dual       up     down  status
    18   36.00   1.00        6        6  0
    20   38.00   1.00        4        8  0
    30   42.00   0.00    1e+30        6  0
    10   25.00   2.50        2       10  0
    -5    0.00   0.00        0        0  1
:  
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
 
 [Error Code:  237]
 
  Range analysis not currently available on this model.
 
: 
=== a hurdle set in CALC cuts off project plans no better than it, in a loop over budgets (enumeration: best value 48 within 20, 70 within 30)
--- input
MODEL:
! Project selection: a plan must beat the hurdle to be of any use;
SETS:
 PRJ /A B C D E/: NPV, COSTP, PICK;
 BUDGETS /1..3/: BUDV, HURV, BEST, ST;
ENDSETS
DATA:
 NPV = 20 18 17 15 15;
 COSTP = 9 8 7 6 6;
 BUDV = 20 20 30;
 HURV = 60 40 60;
ENDDATA
[VALUE] MAX = @SUM(PRJ: NPV * PICK);
[BUDGET] @SUM(PRJ: COSTP * PICK) <= BUDG;
@FOR(PRJ: @BIN(PICK));
CALC:
 @SET('TERSEO', 2);
 @FOR(BUDGETS(K):
   BUDG = BUDV(K);
   @SET('HURDLE', HURV(K));
   @SOLVE();
   ST(K) = @STATUS();
   BEST(K) = @IF(ST(K) #EQ# 0, VALUE, 0);
   @WRITE('budget ', BUDG, ', hurdle ', HURV(K), ': status ', ST(K), ', value ', BEST(K),
     ', bound ', @OBJBND(), @NEWLINE(1));
 );
 @SET('HURDLE');
 BUDG = 20;
 @SOLVE();
 @WRITE('no hurdle: status ', @STATUS(), ', value ', VALUE, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
budget 20, hurdle 60: status 8, value 0, bound -1e+307
budget 20, hurdle 40: status 0, value 48, bound 48
budget 30, hurdle 60: status 0, value 70, bound 70
no hurdle: status 0, value 48
: 
=== a hurdle below the least cost of a covering model: the search keeps no solution and shows no value or bound (enumeration: least cost 17 at X 0, Y 3)
--- input
MODEL:
[COSTR] MIN = 3 * X + 5 * Y + 2;
[NEED] 2 * X + 4 * Y >= 11;
@GIN(X); @GIN(Y);
END
SET HURDLE 10
GO
SET HURDLE 17.5
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    HURDLE              NONE       10.0000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                      PILP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    2
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
   Parameter        Old Value     New Value
    HURDLE           10.0000       17.5000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              17.00000
  Objective bound:                              17.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
