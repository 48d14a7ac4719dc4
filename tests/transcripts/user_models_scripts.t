# Models and command scripts written the way users write them after reading the
# manual: CALC scripts with @WHILE, @IFC, @BREAK, @STOP, procedures and several
# @SOLVE of submodels; parametric loops printing with @WRITE and @FORMAT; derived
# sets of derived sets with conditions; domain declarations; DATA layouts with
# omitted values; the interactive commands. Answers not from zolma:
# - glpsol on the MathProg translations in models4 (models4/run_all.sh): the
#   transport 205, the diet 5.626194, the blend 1062.5, the stock plan 828.5,
#   the staffing 29 and the two submodels 1155.556 and 5257.143;
# - by hand: capacity loop 4K hours filled cheapest hour first (ratios 3, 2.5,
#   1.33 per hour for P3, P1, P2: 12, 22, 32, 37.33, 42.67, 48, 48); facility
#   S1 + S2 open (180) + 2 x 75 + LARGE 45 = 375; assignment 3 + 4 + 2 + 1 = 10;
#   piecewise cost at 15 on the segment 10..20: (30 + 80) / 2 = 55; knapsacks by
#   enumeration 18, 25, 30, 36; the parts file 10 x 30 + 20 x 40 = 1100;
#   semicontinuous 5 x 4 + 3 x 3 = 29; cheapest link out of each city
#   5 + 10 + 5 = 20; submodel A alone 4, with B (X, Y >= 3) infeasible at 4 and
#   10 at 10.
=== A parametric capacity loop with @WHILE, @IFC and @BREAK
--- input
MODEL:
! Parametric production plan: raise capacity until profit stops improving;
SETS:
 PROD /P1 P2 P3/: PROFIT, HOURS, MAKE;
ENDSETS
DATA:
 PROFIT = 5 4 3;
 HOURS = 2 3 1;
 CAP = 10;
ENDDATA
SUBMODEL PLAN:
 [OBJ] MAX = @SUM(PROD: PROFIT * MAKE);
 [CAPROW] @SUM(PROD: HOURS * MAKE) <= CAP;
 @FOR(PROD: @BND(0, MAKE, 4));
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 LAST = -1;
 K = 0;
 @WHILE( K #LT# 8:
   K = K + 1;
   CAP = 4 * K;
   @SOLVE(PLAN);
   @WRITE('cap ', @FORMAT(CAP, '4.0f'), '  profit ', @FORMAT(OBJ, '8.2f'), @NEWLINE(1));
   @IFC( OBJ #LE# LAST + 1e-6:
     @WRITE('no gain, stopping at ', K, @NEWLINE(1));
     @BREAK;
   @ELSE
     LAST = OBJ;
   );
 );
 @WRITE('final ', LAST, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
cap    4  profit    12.00
cap    8  profit    22.00
cap   12  profit    32.00
cap   16  profit    37.33
cap   20  profit    42.67
cap   24  profit    48.00
cap   28  profit    48.00
no gain, stopping at 7
final 48
: 
=== Derived sets of derived sets, @IN, @INDEX, @SIZE, @PROD and @TABLE
--- input
MODEL:
SETS:
 PLANT /NORTH SOUTH WEST/: CAPY;
 CUST /C1..C4/: DEM;
 ROUTE(PLANT, CUST): COST, SHIP;
 CHEAP(ROUTE) | COST(&1, &2) #LE# 6: ;
 NEAR(CHEAP) | &1 #NE# @INDEX(PLANT, WEST): ;
ENDSETS
DATA:
 CAPY = 30 25 20;
 DEM = 15 10 20 15;
 COST = 4 6 9 5
        7 3 6 8
        5 8 2 9;
ENDDATA
MIN = @SUM(ROUTE(I,J): COST(I,J) * SHIP(I,J));
@FOR(PLANT(I): @SUM(CUST(J): SHIP(I,J)) <= CAPY(I));
@FOR(CUST(J): @SUM(PLANT(I): SHIP(I,J)) >= DEM(J));
@FOR(ROUTE(I,J) | #NOT# @IN(CHEAP, I, J): SHIP(I,J) = 0);
CALC:
 @WRITE('routes ', @SIZE(ROUTE), ' cheap ', @SIZE(CHEAP), ' near ', @SIZE(NEAR), @NEWLINE(1));
 @WRITE('max cost ', @MAX(ROUTE: COST), ' min ', @MIN(ROUTE: COST),
   ' prod dem ', @PROD(CUST: DEM), @NEWLINE(1));
 @WRITEFOR(NEAR(I,J): PLANT(I), '-', CUST(J), ' ');
 @WRITE(@NEWLINE(1));
ENDCALC
DATA:
 @TEXT() = @TABLE(SHIP);
 @TEXT() = @TABLE(CHEAP);
 @TEXT() = @WRITE('cost ', @SUM(ROUTE: COST * SHIP), @NEWLINE(1));
ENDDATA
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: routes 12 cheap 7 near 5
max cost 9 min 2 prod dem 45000
NORTH-C1 NORTH-C2 NORTH-C4 SOUTH-C2 SOUTH-C3 
                 C1         C2         C3         C4
   NORTH   15.00000  0.0000000  0.0000000   15.00000
   SOUTH  0.0000000   10.00000  0.0000000  0.0000000
   WEST   0.0000000  0.0000000   20.00000  0.0000000
          C1  C2  C3  C4
   NORTH   X   X       X
   SOUTH       X   X
   WEST    X       X
cost 205
: 
=== Binary, semicontinuous, SOS1, free and integer declarations
--- input
MODEL:
! Facility location with setup costs, semicontinuous production and SOS1 size choice;
SETS:
 SITE /S1 S2 S3/: FIX, OPEN, CAPY, PROD;
 SIZE /SMALL MED LARGE/: SCOST, SCAP, PICK;
ENDSETS
DATA:
 FIX = 100 80 120;
 CAPY = 50 40 60;
 SCOST = 10 25 45;
 SCAP = 20 50 90;
 DEMAND = 75;
ENDDATA
MIN = @SUM(SITE: FIX * OPEN + 2 * PROD) + @SUM(SIZE: SCOST * PICK) + SLACKCOST;
@FOR(SITE: PROD <= CAPY * OPEN; @BIN(OPEN));
@FOR(SITE: @SEMIC(10, PROD, CAPY));
@SUM(SITE: PROD) >= DEMAND;
@SUM(SITE: PROD) <= @SUM(SIZE: SCAP * PICK);
@FOR(SIZE: @BIN(PICK); @SOS1('ONESIZE', PICK));
SLACKCOST = 3 * SHORT;
@FREE(SLACKCOST);
@GIN(SHORT);
SHORT >= 0;
END
SET TERSEO 1
GO
SOLUTION PICK
SOLUTION OPEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         22       1       0    OPTIMAL       375.000       375.000
         22       1       0    OPTIMAL       375.000       375.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              375.0000
  Objective bound:                              375.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            22
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                              375.0000
  Objective bound:                              375.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            22
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                            PICK( SMALL)       0.0000000            10.00000
                              PICK( MED)       0.0000000            25.00000
                            PICK( LARGE)        1.000000            45.00000
 
:   Global optimal solution found.
  Objective value:                              375.0000
  Objective bound:                              375.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            22
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                               OPEN( S1)        1.000000            100.0000
                               OPEN( S2)        1.000000            80.00000
                               OPEN( S3)       0.0000000            120.0000
 
: 
=== A diet model through the interactive commands
--- input
MODEL:
! Diet: minimize cost of foods meeting nutrient minimums;
SETS:
 FOOD /BREAD MILK CHEESE POTATO FISH YOGURT/: COST, BUY;
 NUTR /PROTEIN FAT CARBS/: NEED;
 CONTENT(FOOD, NUTR): AMT;
ENDSETS
DATA:
 COST = 2 3.5 8 1.5 11 1;
 NEED = 10 8 20;
 AMT = 4 1 15
       8 5 11.7
       7 9 0.4
       1.3 0.1 22.6
       8 7 0
       9.2 1 17;
ENDDATA
[COSTROW] MIN = @SUM(FOOD: COST * BUY);
@FOR(NUTR(J): [MEET] @SUM(FOOD(I): AMT(I,J) * BUY(I)) >= NEED(J));
@FOR(FOOD: BUY <= 5);
END
LOOK 1 3
SET TERSEO 1
GO
SOLUTION BUY
SOLUTION MEET*
NONZEROES BUY
SET DUALCO 2
GO
RANGE
DIVERT sol.txt
SOLUTION 'Cost data' COST*
RVRT
ALTER 1 'MIN'MAX'
LOOK 1
ALTER ALL 'MAX'MIN'
GEN
QUIT
--- result sol.txt
 Cost data
         2.000000
         3.500000
         8.000000
         1.500000
         11.00000
         1.000000
         5.626194
 
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
1]! Diet: minimize cost of foods meeting nutrient minimums;
2]SETS:
3] FOOD /BREAD MILK CHEESE POTATO FISH YOGURT/: COST, BUY;
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.087         2.861
          3    OPTIMAL         5.626         0.000
 
  Global optimal solution found.
  Objective value:                              5.626194
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              5.626194
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                             BUY( BREAD)       0.0000000            1.040928
                              BUY( MILK)        1.582538           0.0000000
                            BUY( CHEESE)       0.0000000            2.122783
                            BUY( POTATO)       0.0000000           0.9723056
                              BUY( FISH)       0.0000000            6.435198
                            BUY( YOGURT)       0.8731241E-01       0.0000000
 
:   Global optimal solution found.
  Objective value:                              5.626194
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
 
                                     Row    Slack or Surplus      Dual Price
                          MEET( PROTEIN)        3.463574           0.0000000
                              MEET( FAT)       0.0000000          -0.6521146
                            MEET( CARBS)       0.0000000          -0.2046385E-01
 
:   Global optimal solution found.
  Objective value:                              5.626194
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                              BUY( MILK)        1.582538           0.0000000
                            BUY( YOGURT)       0.8731241E-01       0.0000000
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.087         2.861
          3    OPTIMAL         5.626         0.000
 
  Global optimal solution found.
  Objective value:                              5.626194
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                   BUY( BREAD)         2.000000         INFINITY         1.040928
                    BUY( MILK)         3.500000         1.019659         2.811765
                  BUY( CHEESE)         8.000000         INFINITY         2.122783
                  BUY( POTATO)         1.500000         INFINITY        0.9723056
                    BUY( FISH)         11.00000         INFINITY         6.435198
                  BUY( YOGURT)         1.000000        0.6373066        0.3000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                MEET( PROTEIN)         10.00000         3.463574         INFINITY
                    MEET( FAT)         8.000000        0.5470085         6.823529
                  MEET( CARBS)         20.00000         72.02000         1.280000
                             5         5.000000         INFINITY         5.000000
                             6         5.000000         INFINITY         3.417462
                             7         5.000000         INFINITY         5.000000
                             8         5.000000         INFINITY         5.000000
                             9         5.000000         INFINITY         5.000000
                            10         5.000000         INFINITY         4.912688
 
: : : :  
1]! Diet: MAXimize cost of foods meeting nutrient MAXimums;
 
:  
1]! Diet: MAXimize cost of foods meeting nutrient MAXimums;
 
:  
1]! Diet: MINimize cost of foods meeting nutrient MINimums;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [COSTROW] MIN= 2 * BUY_BREAD + 3.5 * BUY_MILK + 8 * BUY_CHEESE + 1.5 * BUY_POTATO +
  11 * BUY_FISH + BUY_YOGURT;
 [MEET_PROTEIN] 4 * BUY_BREAD + 8 * BUY_MILK + 7 * BUY_CHEESE + 1.3 * BUY_POTATO + 8
  * BUY_FISH + 9.2 * BUY_YOGURT >= 10;
 [MEET_FAT] BUY_BREAD + 5 * BUY_MILK + 9 * BUY_CHEESE + 0.1 * BUY_POTATO + 7 *
  BUY_FISH + BUY_YOGURT >= 8;
 [MEET_CARBS] 15 * BUY_BREAD + 11.7 * BUY_MILK + 0.4 * BUY_CHEESE + 22.6 *
  BUY_POTATO + 17 * BUY_YOGURT >= 20;
 [_5] BUY_BREAD <= 5;
 [_6] BUY_MILK <= 5;
 [_7] BUY_CHEESE <= 5;
 [_8] BUY_POTATO <= 5;
 [_9] BUY_FISH <= 5;
 [_10] BUY_YOGURT <= 5;
 END
 
: 
=== An assignment over an explicit list of pairs
--- input
MODEL:
! Assignment with an explicit list of allowed pairs (a set of lists);
SETS:
 WORKER /ANN BOB CAL DEE/;
 JOB /J1 J2 J3 J4/;
 ALLOWED(WORKER, JOB) /
   ANN J1, ANN J2,
   BOB J1  BOB J3
   CAL J2, CAL J3, CAL J4
   DEE J4 DEE J1 /: TIME, X;
ENDSETS
DATA:
 TIME = 7 3
        5 4
        6 9 2
        8 1;
ENDDATA
MIN = @SUM(ALLOWED: TIME * X);
@FOR(WORKER(W): @SUM(ALLOWED(W, J): X(W, J)) = 1);
@FOR(JOB(J): @SUM(ALLOWED(W, J): X(W, J)) = 1);
@FOR(ALLOWED: @BIN(X));
END
SET TERSEO 1
GO
NONZEROES X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              10.00000
  Objective bound:                              10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              10.00000
  Objective bound:                              10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                             X( ANN, J2)        1.000000            3.000000
                             X( BOB, J3)        1.000000            4.000000
                             X( CAL, J4)        1.000000            2.000000
                             X( DEE, J1)        1.000000            1.000000
 
: 
=== Omitted values in a multi-column DATA layout
--- input
MODEL:
! Blending with some prices left open (blanks) and multi-column data;
SETS:
 ORE /O1 O2 O3 O4/: PRICE, GRADE, AVAIL, USE;
ENDSETS
DATA:
 PRICE, GRADE, AVAIL =
   10  ,  0.30 , 40,
   ,        0.55 , 30,
   14  ,  0.60 , ,
   8     0.20    100 ;
 TARGET = 0.40;
 NEED = 100;
ENDDATA
MIN = @SUM(ORE: PRICE * USE);
@SUM(ORE: USE) = NEED;
@SUM(ORE: GRADE * USE) >= TARGET * NEED;
@FOR(ORE(I) | I #NE# 3: USE(I) <= AVAIL(I));
PRICE(2) = 12;
AVAIL(3) = 25;
USE(3) <= AVAIL(3);
END
SET TERSEO 1
GO
SOLUTION USE
SOLUTION PRICE AVAIL
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       800.000       160.133
          2    OPTIMAL      1062.500         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              1062.500
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              1062.500
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                USE( O1)       0.0000000           0.5000000
                                USE( O2)        30.00000           0.0000000
                                USE( O3)        23.75000           0.0000000
                                USE( O4)        46.25000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              1062.500
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                              PRICE( O1)        10.00000           0.0000000
                              PRICE( O2)        12.00000           0.0000000
                              PRICE( O3)        14.00000           0.0000000
                              PRICE( O4)        8.000000           0.0000000
                              AVAIL( O1)        40.00000           0.0000000
                              AVAIL( O2)        30.00000           0.0000000
                              AVAIL( O3)        25.00000           0.0000000
                              AVAIL( O4)        100.0000           0.0000000
 
: 
=== @IF on data in the objective, @SMAX and @SMIN, @FORMAT in a write list
--- input
MODEL:
! Piecewise handling with @IF on data in the objective, @SMAX/@SMIN on data;
SETS:
 MONTH /JAN..JUN/: DEM, PRICE, BUY, STOCK;
ENDSETS
DATA:
 DEM = 20 30 25 40 35 10;
 PRICE = 5 6 4 7 5 6;
 HOLD = 1;
ENDDATA
MIN = @SUM(MONTH(T): @IF(PRICE(T) #GT# 5, 1.1 * PRICE(T), PRICE(T)) * BUY(T)
        + HOLD * STOCK(T));
@FOR(MONTH(T) | T #GT# 1: STOCK(T) = STOCK(T-1) + BUY(T) - DEM(T));
STOCK(1) = BUY(1) - DEM(1);
@FOR(MONTH: BUY <= 60);
CALC:
 @WRITE('peak ', @SMAX(DEM(1), DEM(2), DEM(3), DEM(4)), ' low ', @SMIN(PRICE(1), PRICE(2), 3.5),
  @NEWLINE(1));
ENDCALC
DATA:
 @TEXT() = @WRITEFOR(MONTH(T): MONTH(T), ' buy ', @FORMAT(BUY(T), '6.1f'), ' stock ', @FORMAT(STOCK(T), '6.1f'), @NEWLINE(1));
ENDDATA
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
peak 40 low 3.5
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       140.000       140.000
          6    OPTIMAL       828.500         0.000
 
  Global optimal solution found.
  Objective value:                              828.5000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
JAN buy   50.0 stock   30.0
FEB buy    0.0 stock    0.0
MAR buy   60.0 stock   35.0
APR buy    5.0 stock    0.0
MAY buy   45.0 stock   10.0
JUN buy    0.0 stock    0.0
: 
=== Nested TAKE files and nested diversions
--- file model8.txt
MODEL:
SETS: I /1..3/: C, X; ENDSETS
DATA: C = 3 1 2; ENDDATA
MAX = @SUM(I: C * X);
@SUM(I: X) <= 4;
@FOR(I: X <= 2);
CALC:
 @IFC(@SIZE(I) #LT# 2: @STOP('too small ', @SIZE(I)));
ENDCALC
END
--- file run8.take
TAKE model8.txt
SET TERSEO 2
DIVERT out8a.txt
GO
DIVERT out8b.txt
SOLUTION X
RVRT
SOLUTION C
RVRT
SOLUTION X(2)
--- input
TAKE run8.take
QUIT
--- result out8a.txt
                                Variable           Value        Reduced Cost
                                   C( 1)        3.000000           0.0000000
                                   C( 2)        1.000000           0.0000000
                                   C( 3)        2.000000           0.0000000
 
--- result out8b.txt
                                Variable           Value        Reduced Cost
                                   X( 1)        2.000000           0.0000000
                                   X( 2)       0.0000000           0.0000000
                                   X( 3)        2.000000           0.0000000
 
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
                                Variable           Value        Reduced Cost
                                   X( 2)       0.0000000           0.0000000
 
: 
=== @STOP inside a @WHILE loop
--- input
MODEL:
SETS: I /1..3/: X; ENDSETS
MAX = @SUM(I: X);
@FOR(I: X <= I);
CALC:
 N = 0;
 @WHILE(N #LT# 10:
   N = N + 1;
   @IFC(N #EQ# 3: @STOP('reached ', N, ' of ', 10));
 );
 @WRITE('never', @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  258]
 
  Model execution halted.  STOP statement encountered
  at line:            8
 
 reached 3 of 10
 
: 
=== Two submodels solved one after the other
--- input
MODEL:
! Two submodels: first maximize output, then minimize cost keeping 90% of it;
SETS:
 MACH /M1 M2 M3/: RATE, COSTH, HRS;
ENDSETS
DATA:
 RATE = 10 14 8;
 COSTH = 50 90 30;
 HMAX = 40;
ENDDATA
SUBMODEL MAXOUT:
 [OUTP] MAX = @SUM(MACH: RATE * HRS);
 @FOR(MACH: HRS <= HMAX);
 [BUDGET] @SUM(MACH: COSTH * HRS) <= 6000;
ENDSUBMODEL
SUBMODEL MINCOST:
 [CST] MIN = @SUM(MACH: COSTH * HRS);
 @FOR(MACH: HRS <= HMAX);
 [KEEP] @SUM(MACH: RATE * HRS) >= 0.9 * BEST;
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 @SOLVE(MAXOUT);
 BEST = OUTP;
 @WRITE('best output ', BEST, @NEWLINE(1));
 @SOLVE(MINCOST);
 @WRITE('cost ', CST, ' output ', @SUM(MACH: RATE * HRS), @NEWLINE(1));
 @WRITEFOR(MACH(M): '  ', MACH(M), ' ', @FORMAT(HRS(M), '8.3f'), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
best output 1155.555555555556
cost 5257.142857142859 output 1040
  M1   40.000
  M2   22.857
  M3   40.000
: 
=== Cyclic staffing with @WRAP and @GIN
--- input
MODEL:
TITLE Staffing;
SETS:
 DAY /MON TUE WED THU FRI SAT SUN/: NEED, START;
ENDSETS
DATA:
 NEED = 20 16 13 16 19 14 12;
ENDDATA
[STAFF] MIN = @SUM(DAY: START);
@FOR(DAY(D): [COVER]
  @SUM(DAY(D2) | @WRAP(D - D2, 7) #LT# 5: START(D2)) >= NEED(D));
@FOR(DAY: @GIN(START));
END
SET TERSEO 1
GO
NONZEROES
LOOK ALL
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          6       1       0    OPTIMAL        29.000        29.000
          6       1       0    OPTIMAL        29.000        29.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              29.00000
  Objective bound:                              29.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              29.00000
  Objective bound:                              29.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: Staffing
                                Variable           Value        Reduced Cost
                              NEED( MON)        20.00000           0.0000000
                              NEED( TUE)        16.00000           0.0000000
                              NEED( WED)        13.00000           0.0000000
                              NEED( THU)        16.00000           0.0000000
                              NEED( FRI)        19.00000           0.0000000
                              NEED( SAT)        14.00000           0.0000000
                              NEED( SUN)        12.00000           0.0000000
                             START( MON)        8.000000            1.000000
                             START( TUE)        1.000000            1.000000
                             START( THU)        10.00000            1.000000
                             START( FRI)        3.000000            1.000000
                             START( SUN)        7.000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                             COVER( MON)       0.0000000           0.0000000
                             COVER( THU)       0.0000000           0.0000000
                             COVER( FRI)       0.0000000           0.0000000
                             COVER( SAT)       0.0000000           0.0000000
 
:  
 1]TITLE Staffing;
 2]SETS:
 3] DAY /MON TUE WED THU FRI SAT SUN/: NEED, START;
 4]ENDSETS
 5]DATA:
 6] NEED = 20 16 13 16 19 14 12;
 7]ENDDATA
 8][STAFF] MIN = @SUM(DAY: START);
 9]@FOR(DAY(D): [COVER]
10]  @SUM(DAY(D2) | @WRAP(D - D2, 7) #LT# 5: START(D2)) >= NEED(D));
11]@FOR(DAY: @GIN(START));
 
: 
=== A piecewise cost through SOS2 weights
# The reduced costs are those of the LP with the set's zero members held at zero:
# L(2) and L(3) basic give 10a + 30 = c and 20a + 80 = c for the duals a (X row) and
# c (weights row), so a = -5, c = -20; then L(1): 0*a + 0 - c = 20 and
# L(4): 30a + 100 - c = -30.
--- input
MODEL:
! Piecewise linear cost with SOS2 weights: cost(x) through breakpoints;
SETS:
 BP /1..4/: XB, CB, L;
ENDSETS
DATA:
 XB = 0 10 20 30;
 CB = 0 30 80 100;
ENDDATA
MIN = COST; X = 15;
X = @SUM(BP: XB * L);
COST = @SUM(BP: CB * L);
@SUM(BP: L) = 1;
@FOR(BP: @SOS2('PW', L));
END
SET TERSEO 1
GO
SOLUTION X COST L
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       1    UNKNOWN     1.000e+30        47.500
          4       3       0    OPTIMAL        55.000        55.000
 
 Running dual solver...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              55.00000
  Objective bound:                              55.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                              55.00000
  Objective bound:                              55.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                    COST        55.00000           0.0000000
                                       X        15.00000           0.0000000
                                   L( 1)       0.0000000            20.00000
                                   L( 2)       0.5000000           0.0000000
                                   L( 3)       0.5000000           0.0000000
                                   L( 4)       0.0000000           -30.00000
 
: 
=== A procedure called from a @FOR loop of solves, with @DIVERT
--- input
MODEL:
SETS:
 ITEM /I1..I5/: VAL, WGT, TAKE;
ENDSETS
DATA:
 VAL = 10 13 7 8 11;
 WGT = 5 7 3 4 6;
 LIMIT = 12;
ENDDATA
SUBMODEL KNAP:
 [TOTAL] MAX = @SUM(ITEM: VAL * TAKE);
 [ROOM] @SUM(ITEM: WGT * TAKE) <= LIMIT;
 @FOR(ITEM: @BIN(TAKE));
ENDSUBMODEL
PROCEDURE REPORT:
 @WRITE('limit ', @FORMAT(LIMIT, '3.0f'), ' value ', @FORMAT(TOTAL, '5.0f'), ' items');
 @WRITEFOR(ITEM(I) | TAKE(I) #GT# 0.5: ' ', ITEM(I));
 @WRITE(@NEWLINE(1));
ENDPROCEDURE
CALC:
 @SET('TERSEO', 2);
 @DIVERT('knap.txt');
 @FOR(ITEM(K) | K #LE# 4:
   LIMIT = 6 + 3 * K;
   @SOLVE(KNAP);
   REPORT;
 );
 @DIVERT();
 @WRITE('done, ', @NAME(TAKE(2)), ' ', @STRLEN('abc'), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- result knap.txt
limit   9 value    18 items I3 I5
limit  12 value    25 items I1 I3 I4
limit  15 value    30 items I1 I2 I3
limit  18 value    36 items I1 I3 I4 I5
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
done, TAKE( I2) 3
: 
=== Sets and data from one file in parts, comment lines in DATA
--- file parts.dat
! plants;
P1 P2 P3 ~
! capacities;
30 40
50 ~
10 20 30
--- input
MODEL:
SETS:
 PLANT / @FILE('parts.dat') /: CAP, COST, Q;
ENDSETS
DATA:
 CAP = @FILE('parts.dat');
 COST = @FILE('parts.dat');
 ! a comment line inside DATA;
 ! another one;
ENDDATA
! a comment between sections;
MIN = @SUM(PLANT: COST * Q);  ! objective;
@SUM(PLANT: Q) >= 70;
@FOR(PLANT: Q <= CAP);
END
SET TERSEO 1
GO
SOLUTION Q
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1100.000        70.000
          1    OPTIMAL      1100.000         0.000
 
  Global optimal solution found.
  Objective value:                              1100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              1100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                  Q( P1)        30.00000           0.0000000
                                  Q( P2)        40.00000           0.0000000
                                  Q( P3)       0.0000000            10.00000
 
: 
=== Semicontinuous and integer variables
--- input
MODEL:
MIN = 5 * X + 3 * Y + 20 * Z;
X + Y + Z >= 7;
@SEMIC(4, X, 10);
@SEMIC(2, Y, 3);
@GIN(Z);
Z <= 5;
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        29.000        29.000
          1       1       0    OPTIMAL        29.000        29.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              29.00000
  Objective bound:                              29.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              29.00000
  Objective bound:                              29.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        4.000000            2.000000
                                       Y        3.000000           0.0000000
                                       Z       0.0000000            17.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        29.00000           -1.000000
                                       2       0.0000000           -3.000000
                                       3        5.000000           0.0000000
 
: 
=== Sets defined in DATA, with attribute values beside them
--- input
MODEL:
SETS:
 CITY: POP;
 DAYS;
 LINK(CITY, CITY): DIST, USE;
ENDSETS
DATA:
 CITY, POP = AMS 8 BER 36 PAR 21;
 DAYS = D1..D4;
 LINK, DIST = AMS BER 6, BER PAR 10, AMS PAR 5, PAR AMS 5;
ENDDATA
MIN = @SUM(LINK: DIST * USE);
@FOR(CITY(C): @SUM(LINK(C, D): USE(C, D)) >= 1);
@FOR(LINK: USE <= 1);
CALC:
 @WRITE(@SIZE(CITY), ' ', @SIZE(DAYS), ' ', @SIZE(LINK), ' pop ', @SUM(CITY: POP), @NEWLINE(1));
ENDCALC
END
SET TERSEO 1
GO
NONZ USE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
3 4 4 pop 65
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        20.000         1.000
          1    OPTIMAL        20.000         0.000
 
  Global optimal solution found.
  Objective value:                              20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                          USE( BER, PAR)        1.000000           0.0000000
                          USE( AMS, PAR)        1.000000           0.0000000
                          USE( PAR, AMS)        1.000000           0.0000000
 
: 
=== The status of submodel solves, one of them infeasible
--- input
MODEL:
SUBMODEL A:
 [OA] MAX = X + Y;
 X + Y <= LIM;
ENDSUBMODEL
SUBMODEL B:
 X >= 3; Y >= 3;
ENDSUBMODEL
CALC:
 @SET('TERSEO', 3);
 LIM = 4;
 @SOLVE(A);
 @WRITE('A: ', OA, ' status ', @STATUS(), @NEWLINE(1));
 @SOLVE(A, B);
 @WRITE('A+B: status ', @STATUS(), @NEWLINE(1));
 LIM = 10;
 @SOLVE(A, B);
 @WRITE('A+B: ', OA, ' status ', @STATUS(), ' X ', X, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
A: 4 status 0
A+B: status 1
A+B: 10 status 0 X 3
: 
=== Conditions, set functions and numeric functions in rows
--- input
SET TERSEO 3
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S(I) | @IN(S, I): X(I)); @FOR(S: X <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 1;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S(I) | @INDEX(S, B) #EQ# I: X(I)); @FOR(S: X <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(T(I,J) | I #EQ# J: Y(I,J)); @FOR(T: Y <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 15;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(T(I,J): Y(I,J)); @FOR(T(I,J) | I #GT# J: Y(I,J) <= 1); @FOR(T(I,J) | I #LE# J: Y(I,J) <= 2);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 8;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @PROD(S(I): 2) * Z; Z <= 1;
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): X(I) <= @SIZE(S) - I);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 7;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MIN = @SUM(S: X); @FOR(S(I): X(I) >= @SMAX(I, 2));
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 5;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): @BND(-1, X(I), @SMIN(I, 2)));
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 6;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(T(I,J) | @IN(S, J) #AND# J #NE# 2: Y(I,J)); @FOR(T: Y <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S(I): @SUM(S(J) | J #GT# I: Y(I,J))); @FOR(T: Y <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 12;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): X(I) <= @IF(I #EQ# 2, 10, 1));
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 1;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MIN = @MAX(S: X); @FOR(S: X >= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 5;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = X(@INDEX(S, C)); @FOR(S: X <= 5);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 5;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = X(@INDEX(C)); @FOR(S: X <= 5);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X) ; @FOR(S(I) | I #LT# 3 #OR# I #EQ# 3: X <= 1);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 3;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S: X <= 1;  X >= 0.5);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 4;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @SUM(S(I) | #NOT# (I #EQ# 1): X(I)) <= 1; @FOR(S: X<=3);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 6;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): @FREE(X(I)); X(I) <= I; X(I) >= -I);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 14;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): X(I) <= 2 ^ I);
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 4;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): X(I) <= @FLOOR(I / 2) + @MOD(I, 2));
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
MODEL:
! By hand: 11;
SETS: S /A B C/: X; T( S, S): Y; ENDSETS
[OBJ] MAX = @SUM(S: X); @FOR(S(I): X(I) <= @ABS(I - 2) + @SQRT(4) + @LOG(@EXP(1)));
DATA: @TEXT() = @WRITE( 'objective ', OBJ, @NEWLINE( 1)); ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 1
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 15
: ? ? ? ? ? : objective 8
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 7
: ? ? ? ? ? : objective 5
: ? ? ? ? ? : objective 6
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 12
: ? ? ? ? ? : objective 1
: ? ? ? ? ? : objective 5
: ? ? ? ? ? : objective 5
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 3
: ? ? ? ? ? : objective 4
: ? ? ? ? ? : objective 6
: ? ? ? ? ? : objective 14
: ? ? ? ? ? : objective 4
: ? ? ? ? ? : objective 11
: 
=== CALC statements users write
--- input
SET TERSEO 3
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@FOR(S(I): V(I) = I * 2); @WRITE(@SUM(S: V), @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@IFC(1 #GT# 2: @WRITE('a') @ELSE @WRITE('b')); @WRITE(@NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@IFC(1 #GT# 2: @WRITE('a'); @ELSE @WRITE('b');); @WRITE(@NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@WRITEFOR(S(I) | I #NE# 2: S(I), '=', I, ' '); @WRITE(@NEWLINE(2), 'x', @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@WRITE(@FORMAT('abc', '-6s'), '|', @FORMAT(3.14159, '%8.3f'), '|', @FORMAT(12345678, '10.3e'), @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@FOR(S(I): @WRITE(S(I), ' ', @IF(I #EQ# 1, 'one', 'other'), @NEWLINE(1)));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@WHILE(1: @BREAK); @WRITE('out', @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@FOR(S(I): @FOR(S(J) | J #GT# I: @WRITE(I, J, ' '))); @WRITE(@NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@WRITE(@SIZE(S), ' ', @SIZE(T), @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@WRITE(@SMAX(1,5,3), @SMIN(4,2,8), @NEWLINE(1));
ENDCALC
END
GO
MODEL:
SETS: S /A B C/: V; T( S, S); ENDSETS
CALC:
@SET('TERSEO', 1); @SET('TERSEO'); @WRITE('reset', @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? : 12
: ? ? ? ? ? : b
: ? ? ? ? ? : b
: ? ? ? ? ? : A=1 C=3 

x
: ? ? ? ? ? : abc   |   3.142| 1.235e+07
: ? ? ? ? ? : A one
B other
C other
: ? ? ? ? ? : out
: ? ? ? ? ? : 12 13 23 
: ? ? ? ? ? : 3 9
: ? ? ? ? ? : 52
: ? ? ? ? ? : reset
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Feasible solution found.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                                       V( A)       0.0000000
                                                       V( B)       0.0000000
                                                       V( C)       0.0000000
 
: 
=== A set with a condition is built when first used, after the CALC that set its data
--- input
SET TERSEO 2
MODEL:
! W becomes 10 1 3 4 before BIG is first needed: members 1, 3, 4, objective 3;
SETS:
 I /1..4/: W, X;
 BIG( I) | W( &1) #GT# 2: ;
ENDSETS
DATA: W = 1 2 3 4; ENDDATA
CALC: W( 1) = 10; W( 2) = 1; ENDCALC
MAX = @SUM( BIG( J): X( J));
@FOR( I: X <= 1);
CALC: @WRITEFOR( BIG( J): J, ' '); @WRITE( 'size ', @SIZE( BIG), @NEWLINE( 1)); ENDCALC
DATA: @TEXT() = @WRITE( 'objective ', @SUM( BIG( J): X( J)), @NEWLINE( 1)); ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? : 1 3 4 size 3
objective 3
: 
