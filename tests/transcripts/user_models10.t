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
  No solution better than the hurdle found.
  Extended solver steps:                               0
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
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== a parametric study of labour hours: an infeasible start, dual prices that fall as hours grow (glpsol: 140, 242.5, 307.5, 540 with labour duals 7, 3.25, 3.25, 0)
--- input
MODEL:
! Parametric labour study: profit, labour dual and status as labour hours vary;
SETS:
 PROD /A B C/: PROFIT, LAB, MAT, X;
 STEP /1..6/: HRS, OBJV, DUALV, STAT;
ENDSETS
DATA:
 PROFIT = 12 9 7;
 LAB = 3 2 1;
 MAT = 2 2 3;
 HRS = -5 0 20 40 60 200;
 MATCAP = 90;
 MINOUT = 4;
ENDDATA
SUBMODEL MIX:
 [PROFITROW] MAX = @SUM(PROD: PROFIT * X);
 [LABOUR] @SUM(PROD: LAB * X) <= LABCAP;
 [MATERIAL] @SUM(PROD: MAT * X) <= MATCAP;
 [OUTPUT] @SUM(PROD: X) >= MINOUT;
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 @FOR(STEP(K):
   LABCAP = HRS(K);
   @SOLVE(MIX);
   STAT(K) = @STATUS();
   @IFC(STAT(K) #EQ# 0:
     OBJV(K) = PROFITROW;
     DUALV(K) = @DUAL(LABOUR);
   @ELSE
     OBJV(K) = -1;
     DUALV(K) = 0;
   );
 );
 @WRITE('  Hours      Profit   Labour dual  Status', @NEWLINE(1));
 @WRITEFOR(STEP(K): @FORMAT(HRS(K), '7.1f'), @FORMAT(OBJV(K), '12.3f'),
   @FORMAT(DUALV(K), '14.4f'), '  ', STAT(K), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  Hours      Profit   Labour dual  Status
   -5.0      -1.000        0.0000  1
    0.0      -1.000        0.0000  1
   20.0     140.000        7.0000  0
   40.0     242.500        3.2500  0
   60.0     307.500        3.2500  0
  200.0     540.000        0.0000  0
: 
=== @FORMAT of awkward numbers: negative, tiny, huge, minus zero, flags, texts either way round (printf in Python gives the same fields)
--- input
MODEL:
SETS:
 V /1..8/: VAL;
ENDSETS
DATA:
 VAL = -1234.5678 0.000012345 1e20 -0 123456789012 -0.5 1e-300 2.5;
ENDDATA
CALC:
 @WRITEFOR(V(I): '[', @FORMAT(VAL(I), '10.2f'), '] [', @FORMAT(VAL(I), '%-12.3e'), '] [',
   @FORMAT(VAL(I), '+8.0f'), '] [', @FORMAT(VAL(I), ' 9.4g'), '] [', @FORMAT('%6.1F', VAL(I)), ']', @NEWLINE(1));
 @WRITE('[', @FORMAT('abc', '%-6s'), '][', @FORMAT('%8S', 'xyz'), '][', @FORMAT(VAL(1), '#12.0f'), ']', @NEWLINE(1));
 @WRITE('len ', @STRLEN(@FORMAT(VAL(3), '5.1f')), ' ', @STRLEN(VAL(1)), ' ', @STRLEN(@NEWLINE(3)), @NEWLINE(1));
 @WRITE('raw ', VAL(2), ' ', VAL(4), ' ', VAL(5), ' ', -VAL(3), ' ', 1/3, @NEWLINE(2));
 @WRITE('wide [', @FORMAT(VAL(8), '99.2f'), ']', @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
[  -1234.57] [-1.235e+03  ] [   -1235] [    -1235] [-1234.6]
[      0.00] [1.234e-05   ] [      +0] [ 1.234e-05] [   0.0]
[100000000000000000000.00] [1.000e+20   ] [+100000000000000000000] [    1e+20] [100000000000000000000.0]
[     -0.00] [-0.000e+00  ] [      -0] [       -0] [  -0.0]
[123456789012.00] [1.235e+11   ] [+123456789012] [ 1.235e+11] [123456789012.0]
[     -0.50] [-5.000e-01  ] [      -0] [     -0.5] [  -0.5]
[      0.00] [1.000e-300  ] [      +0] [   1e-300] [   0.0]
[      2.50] [2.500e+00   ] [      +2] [      2.5] [   2.5]
[abc   ][     xyz][      -1235.]
len 23 10 3
raw 1.2345e-05 0 123456789012 -1e+20 0.3333333333333333

wide [                                                                                               2.50]
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                                     VAL( 1)       -1234.568
                                                     VAL( 2)       0.1234500E-04
                                                     VAL( 3)       0.1000000E+21
                                                     VAL( 4)       0.0000000
                                                     VAL( 5)       0.1234568E+12
                                                     VAL( 6)      -0.5000000
                                                     VAL( 7)       0.0000000
                                                     VAL( 8)        2.500000
 
: 
=== lexicographic goals solved in turn as submodels: least overtime, then most profit, then least scrap (by hand: the 30 units need 114 hours at least, 12 I4, 12 I1, 6 I3: overtime 14, profit 606, scrap 30)
--- input
MODEL:
! Lexicographic goals: first least overtime, then most profit, then least waste;
SETS:
 ITEM /I1..I4/: PROF, HRS, SCRAP, Q;
ENDSETS
DATA:
 PROF = 20 30 25 18;
 HRS = 4 6 5 3;
 SCRAP = 1 3 2 0.5;
 REG = 100;
 DEMAND = 30;
ENDDATA
SUBMODEL BASEROWS:
 [HOURS] @SUM(ITEM: HRS * Q) - OVER <= REG;
 [DEM] @SUM(ITEM: Q) >= DEMAND;
 @FOR(ITEM: @BND(0, Q, 12));
ENDSUBMODEL
SUBMODEL G1:
 [OT] MIN = OVER;
ENDSUBMODEL
SUBMODEL G2:
 [PR] MAX = @SUM(ITEM: PROF * Q);
ENDSUBMODEL
SUBMODEL KEEP1:
 [KEEPOT] OVER <= OTBEST;
ENDSUBMODEL
SUBMODEL G3:
 [WS] MIN = @SUM(ITEM: SCRAP * Q);
 [KEEPPR] @SUM(ITEM: PROF * Q) >= PRBEST;
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 OTBEST = 1e10; PRBEST = -1e10;
 @SOLVE(BASEROWS, G1);
 OTBEST = OT;
 @WRITE('goal 1 overtime ', @FORMAT(OTBEST, '.4f'), ' status ', @STATUS(), @NEWLINE(1));
 @SOLVE(BASEROWS, KEEP1, G2);
 PRBEST = PR;
 @WRITE('goal 2 profit ', PRBEST, @NEWLINE(1));
 @SOLVE(BASEROWS, KEEP1, G3);
 @WRITE('goal 3 scrap ', WS, ' profit ', @SUM(ITEM: PROF * Q), ' overtime ', @FORMAT(OVER, '.4f'), @NEWLINE(1));
 @WRITEFOR(ITEM(I): ITEM(I), ' ', @FORMAT(Q(I), '6.2f'), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
goal 1 overtime 14.0000 status 0
goal 2 profit 606
goal 3 scrap 30 profit 606 overtime 14.0000
I1  12.00
I2   0.00
I3   6.00
I4  12.00
: 
=== two phases: least shortfall, then least cost holding it, logged to a file with append, and @SOLU of one attribute under a header (glpsol: shortfall 12.5, cost 395, the holding row's dual price 4)
--- input
MODEL:
! Two-phase plan: phase 1 finds the least shortfall, phase 2 the least cost at it;
SETS:
 MACH /M1 M2/: HCAP;
 JOB /J1 J2 J3/: NEEDQ, SHORT;
 ASG(MACH, JOB): RATE, CST, X;
ENDSETS
DATA:
 HCAP = 40 30;
 NEEDQ = 50 40 45;
 RATE = 2 1 1.5
        1 2 1;
 CST = 5 4 6
       3 7 4;
ENDDATA
SUBMODEL ROWS:
 @FOR(MACH(M): [HRS] @SUM(JOB(J): X(M,J)) <= HCAP(M));
 @FOR(JOB(J): [MEET] @SUM(MACH(M): RATE(M,J) * X(M,J)) + SHORT(J) >= NEEDQ(J));
ENDSUBMODEL
SUBMODEL PHASE1:
 [SHORTALL] MIN = @SUM(JOB: SHORT);
ENDSUBMODEL
SUBMODEL HOLD:
 [KEEP] @SUM(JOB: SHORT) <= BESTSHORT;
ENDSUBMODEL
SUBMODEL PHASE2:
 [COSTALL] MIN = @SUM(ASG(M,J): CST(M,J) * X(M,J));
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 @DIVERT('phases.txt');
 @SOLVE(ROWS, PHASE1);
 BESTSHORT = SHORTALL + 1e-7;
 @WRITE('Phase 1: least shortfall ', @FORMAT(SHORTALL, '.4f'), @NEWLINE(1));
 @DIVERT();
 @SOLVE(ROWS, HOLD, PHASE2);
 @DIVERT('phases.txt', 'a');
 @WRITE('Phase 2: cost ', @FORMAT(COSTALL, '.4f'), ' keep dual ', @FORMAT(@DUAL(KEEP), '.4f'), @NEWLINE(1));
 @DIVERT();
 @SOLU(0, X, 'Assignments in phase 2');
ENDCALC
END
GO
QUIT
--- result phases.txt
Phase 1: least shortfall 12.5000
Phase 2: cost 395.0000 keep dual 4.0000
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
  Global optimal solution found.
  Objective value:                              395.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
 Assignments in phase 2
         25.00000
         15.00000
         20.00000
         10.00000
 
: 
=== bisection on a budget with @WHILE, @IFC and @BREAK, its steps diverted to a file (by hand: S1 ships 25 to D1 at 3 and 5 to D2 at 4, S2 30 to D2 at 4: 215; S3 to D1 costs 1.5 more)
--- input
MODEL:
! Bisection on a budget: the least budget at which every demand can be met;
SETS:
 SRC /S1 S2 S3/: UNITC, CAP;
 DST /D1 D2/: REQ;
 LINK(SRC, DST): SHIPC, FLOW;
ENDSETS
DATA:
 UNITC = 2 3 1.5;
 CAP = 30 40 10;
 REQ = 25 35;
 SHIPC = 1 2
         2 1
         3 3;
ENDDATA
[TOTAL] MIN = @SUM(LINK(I,J): (UNITC(I) + SHIPC(I,J)) * FLOW(I,J));
@FOR(SRC(I): [SUPPLY] @SUM(DST(J): FLOW(I,J)) <= CAP(I));
@FOR(DST(J): [DEMAND] @SUM(SRC(I): FLOW(I,J)) >= REQ(J));
[BUDGET] @SUM(LINK(I,J): (UNITC(I) + SHIPC(I,J)) * FLOW(I,J)) <= BUD;
CALC:
 @SET('TERSEO', 3);
 LO = 0; HI = 1000; N = 0;
 @DIVERT('bisect.txt');
 @WRITE('  step      budget  status', @NEWLINE(1));
 @WHILE(HI - LO #GT# 0.01:
   N = N + 1;
   BUD = (LO + HI) / 2;
   @SOLVE();
   @WRITE(@FORMAT(N, '6.0f'), @FORMAT(BUD, '12.4f'), '  ', @STATUS(), @NEWLINE(1));
   @IFC(@STATUS() #EQ# 0:
     HI = BUD;
   @ELSE
     LO = BUD;
   );
   @IFC(N #GE# 40: @BREAK;);
 );
 @DIVERT();
 @WRITE('least budget ', @FORMAT(HI, '.2f'), ' after ', N, ' solves', @NEWLINE(1));
 BUD = HI;
 @SOLVE();
 @WRITEFOR(LINK(I,J) | FLOW(I,J) #GT# 0: SRC(I), '->', DST(J), ' ', FLOW(I,J), @NEWLINE(1));
 @WRITE('dual of S1 supply ', @DUAL(SUPPLY(1)), ' of D2 demand ', @DUAL(DEMAND(2)), @NEWLINE(1));
 @WRITE('slack of S2 ', SUPPLY(2), ' reduced cost of S3->D1 ', @DUAL(FLOW(3,1)), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- result bisect.txt
  step      budget  status
     1    500.0000  0
     2    250.0000  0
     3    125.0000  1
     4    187.5000  1
     5    218.7500  0
     6    203.1250  1
     7    210.9375  1
     8    214.8438  1
     9    216.7969  0
    10    215.8203  0
    11    215.3320  0
    12    215.0879  0
    13    214.9658  1
    14    215.0269  0
    15    214.9963  1
    16    215.0116  0
    17    215.0040  0
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
least budget 215.00 after 17 solves
S1->D1 25
S1->D2 5
S2->D2 30
dual of S1 supply 0 of D2 demand -4
slack of S2 10 reduced cost of S3->D1 1.5
: 
=== a resale price loop that meets an unbounded case and goes on (by hand: 21 at A 3, B 1.5 with wood dual 0.75; at 4.5 buying 12 wood for A 6 gives 24; at 6 wood bought pays more than it costs)
--- input
MODEL:
! Resale price study: a resale price above the buying cost makes trading unbounded;
SETS:
 PRICES /1..5/: RESALE, PROFITV, STATV;
ENDSETS
DATA:
 RESALE = 2 4 4.5 6 3;
ENDDATA
[PROFIT] MAX = 5 * A + 4 * B + (RESALE_NOW - 5) * T;
[WOOD] 6 * A + 4 * B <= 24 + T;
[LABOR] A + 2 * B <= 6;
CALC:
 @SET('TERSEO', 2);
 @FOR(PRICES(K):
   RESALE_NOW = RESALE(K);
   @SOLVE();
   STATV(K) = @STATUS();
   @IFC(STATV(K) #EQ# 0:
     PROFITV(K) = PROFIT;
     @WRITE('price ', RESALE(K), ': profit ', @FORMAT(PROFIT, '8.3f'), ', wood dual ', @FORMAT(@DUAL(WOOD), '6.3f'), @NEWLINE(1));
   @ELSE
     @IFC(STATV(K) #EQ# 2:
       @WRITE('price ', RESALE(K), ': unbounded', @NEWLINE(1));
     @ELSE
       @WRITE('price ', RESALE(K), ': status ', STATV(K), @NEWLINE(1));
     );
   );
 );
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
price 2: profit   21.000, wood dual  0.750
price 4: profit   21.000, wood dual  0.750
price 4.5: profit   24.000, wood dual  0.500
 
 [Error Code:   82]
 
  Unbounded solution.
 
price 6: unbounded
price 3: profit   21.000, wood dual  0.750
: 
=== Dinkelbach iterations for the best return per unit of capital, stopped by @BREAK (by hand: 30.5/18.5, then 24/13 = 1.846154 with P1, P2 and half of P4)
--- input
MODEL:
! Dinkelbach iterations for the best return per unit of capital;
SETS:
 PROJ /P1..P4/: RET, CAPL, X;
ENDSETS
DATA:
 RET = 12 9 14 6;
 CAPL = 5 3 8 2;
 FIXC = 4;
ENDDATA
SUBMODEL PARAM:
 [GAP] MAX = @SUM(PROJ: RET * X) - LAMBDA * (FIXC + @SUM(PROJ: CAPL * X));
 [ONE] @SUM(PROJ: X) <= 2.5;
 @FOR(PROJ: @BND(0, X, 1));
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 LAMBDA = 0; IT = 0;
 @WHILE(IT #LT# 20:
   IT = IT + 1;
   @SOLVE(PARAM);
   NUM = @SUM(PROJ: RET * X);
   DEN = FIXC + @SUM(PROJ: CAPL * X);
   @WRITE(@FORMAT(IT, '3.0f'), '  lambda ', @FORMAT(LAMBDA, '10.6f'), '  gap ', @FORMAT(@FLOOR(GAP * 1e6 + 0.5) / 1e6, '10.6f'), @NEWLINE(1));
   @IFC(GAP #LE# 1e-9: @BREAK;);
   LAMBDA = NUM / DEN;
 );
 @WRITE('best ratio ', @FORMAT(LAMBDA, '.6f'), ' with');
 @FOR(PROJ(J) | X(J) #GT# 1e-6: @WRITE(' ', PROJ(J), '=', X(J)));
 @WRITE(@NEWLINE(1));
 FIRSTFULL = 0;
 @FOR(PROJ(J):
   @IFC(X(J) #GE# 1 - 1e-9: FIRSTFULL = J; @BREAK;);
 );
 @WRITE('first full project ', FIRSTFULL, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
  1  lambda   0.000000  gap  30.500000
  2  lambda   1.648649  gap   2.567568
  3  lambda   1.846154  gap   0.000000
best ratio 1.846154 with P1=1 P2=1 P4=0.5
first full project 1
: 
=== grades by an else-if chain written in lower case, @WHILE with a compound condition and @BREAK in a @FOR (by hand: 4 3 2 -1 4; 91 + 78.5 + 64 = 233.5 after three)
--- input
model:
! grading a set of scores with an else-if chain, written in lower case;
sets:
 student /ann bob cy dee eve/: score, grade;
endsets
data:
 score = 91 78.5 64 -3 100;
enddata
calc:
 @for(student(s):
   @ifc(score(s) #lt# 0 #or# score(s) #gt# 100:
     grade(s) = -1;
   @else
     @ifc(score(s) #ge# 90: grade(s) = 4;
     @else @ifc(score(s) #ge# 75: grade(s) = 3;
       @else @ifc(#not# (score(s) #lt# 60): grade(s) = 2; @else grade(s) = 0;);
       );
     );
   );
 );
 @writefor(student(s): student(s), ' ', @format(score(s), '%6.1f'), ' -> ', grade(s), @newline(1));
 n = 0; total = 0;
 @while(n #lt# @size(student) #and# total #lt# 200:
   n = n + 1;
   @ifc(grade(n) #lt# 0: @break;);
   total = total + score(n);
 );
 @write('summed ', n, ' scores: ', total, @newline(1));
 k = 0;
 @for(student(s) | grade(s) #ge# 3:
   k = k + 1;
   @ifc(k #eq# 2: @break);
 );
 @write('second good student found after ', k, @newline(1));
endcalc
end
go
quit
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
ANN   91.0 -> 4
BOB   78.5 -> 3
CY   64.0 -> 2
DEE   -3.0 -> -1
EVE  100.0 -> 4
summed 3 scores: 233.5
second good student found after 2
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                                           N        3.000000
                                                       TOTAL        233.5000
                                                           K        2.000000
                                                 SCORE( ANN)        91.00000
                                                 SCORE( BOB)        78.50000
                                                  SCORE( CY)        64.00000
                                                 SCORE( DEE)       -3.000000
                                                 SCORE( EVE)        100.0000
                                                 GRADE( ANN)        4.000000
                                                 GRADE( BOB)        3.000000
                                                  GRADE( CY)        2.000000
                                                 GRADE( DEE)       -1.000000
                                                 GRADE( EVE)        4.000000
 
: 
=== a command file sets the parameters, GO is diverted, and a CALC that asks for a dual price with dual computations off stops there (by hand: 36 at X 2, Y 6; dual prices 1.5 and 1)
--- file params.ltf
SET DUALCO 0
SET TERSEO 2
SET PRECIS 4
--- input
MODEL:
[PROFIT] MAX = 3 * X + 5 * Y;
[PLANT1] X <= 4;
[PLANT2] 2 * Y <= 12;
[PLANT3] 3 * X + 2 * Y <= 18;
CALC:
 @SOLVE();
 @WRITE('profit ', PROFIT, ' X ', X, ' Y ', Y, @NEWLINE(1));
 @WRITE('dual of plant 3 ', @DUAL(PLANT3), @NEWLINE(1));
 @WRITE('after the dual price', @NEWLINE(1));
ENDCALC
END
TAKE params.ltf
DIVERT wyndor.log
GO
RVRT
SOLUTION
SET DUALCO 1
SET TERSEO 0
GO
QUIT
--- result wyndor.log
profit 36 X 2 Y 6
 
 [Error Code:  140]
 
  A dual value was requested but dual computations
  are disabled.
 
  The error occurred on or near the following line:
     8] @WRITE('dual of plant 3 ', @DUAL(PLANT3), @NEWLINE(1));
 
 
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    DUALCO             1             0
 
 
   Parameter        Old Value     New Value
    TERSEO             0             2
 
 
   Parameter        Old Value     New Value
    PRECIS             7             4
 
: :  
 [Error Code:  140]
 
  A dual value was requested but dual computations
  are disabled.
 
  The error occurred on or near the following line:
     8] @WRITE('dual of plant 3 ', @DUAL(PLANT3), @NEWLINE(1));
 
 
: :  
 [Error Code:  104]
 
  Model not solved yet, or the model has been solved
  and doesn't contain any variables and constraints.
 
:  
   Parameter        Old Value     New Value
    DUALCO             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        36.000         2.000
          1    OPTIMAL        36.000         0.000
 
  Global optimal solution found.
  Objective value:                                 36.00
  Infeasibilities:                                0.0000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                      Variable        Value     Reduced Cost
                                             X        2.000           0.0000
                                             Y        6.000           0.0000
 
                                           Row Slack or Surplus   Dual Price
                                        PROFIT        36.00            1.000
                                        PLANT1        2.000           0.0000
                                        PLANT2       0.0000            1.500
                                        PLANT3       0.0000            1.000
 
profit 36 X 2 Y 6
dual of plant 3 1
after the dual price
: 
=== a report laid out before the solve: the widest of 150 part names by @STRLEN, and @NAME of variables the generator has not laid out yet (by hand: COVER( P1) costs 1 a unit; P100 .. P150 are the widest at 4 characters; 7i mod 10 runs 7 4 1 8 5 2 9 6 3 0, 45 in every ten parts: 675)
--- input
MODEL:
! Stock to hold per part, with the report's column widths worked out first;
SETS:
 PART /P1..P150/: NEED, STOCK;
ENDSETS
[HELD] MIN = @SUM(PART: STOCK);
@FOR(PART(I): [COVER] STOCK(I) >= NEED(I));
CALC:
 @FOR(PART(I): NEED(I) = @MOD(7 * I, 10));
 WIDEST = 0;
 @FOR(PART(I): WIDEST = @SMAX(WIDEST, @STRLEN(PART(I))));
 NAMEW = 0;
 @FOR(PART(I): NAMEW = @SMAX(NAMEW, @STRLEN(@NAME(STOCK(I)))));
 @WRITE('widest part name ', WIDEST, ', widest variable name ', NAMEW, @NEWLINE(1));
 @WRITEFOR(PART(I) | I #LE# 3 #OR# I #EQ# 150: @FORMAT(@NAME(STOCK(I)), '-12s'), '| need ', NEED(I), @NEWLINE(1));
 @SET('TERSEO', 2);
 @SOLVE();
 @WRITE('stock held ', HELD, '; ', @NAME(COVER(1)), ' binds with dual price ', @DUAL(COVER(1)), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
widest part name 4, widest variable name 12
STOCK( P1)  | need 7
STOCK( P2)  | need 4
STOCK( P3)  | need 1
STOCK( P150)| need 0
stock held 675; COVER( P1) binds with dual price -1
: 
