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
