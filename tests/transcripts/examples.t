# The example models as they are shipped, each run as a whole session. Their
# optimal objectives were checked without zolma (examples/NAME.md): transport
# 161, productmix 2390, projects 167, portfolio 5.44625, hours_study 1975 to
# 2400 in five solves, diet 4.078313253, charts 3150, staffing 5750.
=== transport: a transportation LP
--- input from examples/transport.zm
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        22.000        66.000
          7    OPTIMAL       161.000         0.000
 
  Global optimal solution found.
  Objective value:                              161.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                     12
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    8
  Nonlinear constraints:                0
 
  Total nonzeros:                      36
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                           CAPACITY( P1)        30.00000           0.0000000
                           CAPACITY( P2)        25.00000           0.0000000
                           CAPACITY( P3)        21.00000           0.0000000
                             DEMAND( C1)        15.00000           0.0000000
                             DEMAND( C2)        17.00000           0.0000000
                             DEMAND( C3)        22.00000           0.0000000
                             DEMAND( C4)        12.00000           0.0000000
                           COST( P1, C1)        6.000000           0.0000000
                           COST( P1, C2)        2.000000           0.0000000
                           COST( P1, C3)        6.000000           0.0000000
                           COST( P1, C4)        7.000000           0.0000000
                           COST( P2, C1)        4.000000           0.0000000
                           COST( P2, C2)        9.000000           0.0000000
                           COST( P2, C3)        5.000000           0.0000000
                           COST( P2, C4)        3.000000           0.0000000
                           COST( P3, C1)        8.000000           0.0000000
                           COST( P3, C2)        8.000000           0.0000000
                           COST( P3, C3)        1.000000           0.0000000
                           COST( P3, C4)        5.000000           0.0000000
                           FLOW( P1, C1)        2.000000           0.0000000
                           FLOW( P1, C2)        17.00000           0.0000000
                           FLOW( P1, C3)        1.000000           0.0000000
                           FLOW( P1, C4)       0.0000000            2.000000
                           FLOW( P2, C1)        13.00000           0.0000000
                           FLOW( P2, C2)       0.0000000            9.000000
                           FLOW( P2, C3)       0.0000000            1.000000
                           FLOW( P2, C4)        12.00000           0.0000000
                           FLOW( P3, C1)       0.0000000            7.000000
                           FLOW( P3, C2)       0.0000000            11.00000
                           FLOW( P3, C3)        21.00000           0.0000000
                           FLOW( P3, C4)       0.0000000            5.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        161.0000           -1.000000
                                       2       0.0000000           -6.000000
                                       3       0.0000000           -2.000000
                                       4       0.0000000           -6.000000
                                       5       0.0000000           -5.000000
                                       6        10.00000           0.0000000
                                       7       0.0000000            2.000000
                                       8       0.0000000            5.000000
 
: 
=== productmix: a product-mix LP with named rows and dual prices
--- input from examples/productmix.zm
--- output
@banner
: : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      2515.000       173.333
          2    OPTIMAL      2390.000         0.000
 
  Global optimal solution found.
  Objective value:                              2390.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      4
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    8
  Nonlinear constraints:                0
 
  Total nonzeros:                      20
  Nonlinear nonzeros:                   0
 
 
 
 Model Title: Furniture product mix
                                Variable           Value        Reduced Cost
                          PROFIT( TABLE)        36.00000           0.0000000
                          PROFIT( CHAIR)        11.00000           0.0000000
                           PROFIT( DESK)        52.00000           0.0000000
                          PROFIT( SHELF)        17.00000           0.0000000
                         MAXSELL( TABLE)        40.00000           0.0000000
                         MAXSELL( CHAIR)        120.0000           0.0000000
                          MAXSELL( DESK)        25.00000           0.0000000
                         MAXSELL( SHELF)        60.00000           0.0000000
                            MAKE( TABLE)        15.00000           0.0000000
                            MAKE( CHAIR)        50.00000           0.0000000
                             MAKE( DESK)        25.00000           0.0000000
                            MAKE( SHELF)       0.0000000            1.000000
                        AVAILABLE( WOOD)        1200.000           0.0000000
                       AVAILABLE( LABOR)        520.0000           0.0000000
                      AVAILABLE( FINISH)        280.0000           0.0000000
                      NEED( WOOD, TABLE)        20.00000           0.0000000
                      NEED( WOOD, CHAIR)        6.000000           0.0000000
                       NEED( WOOD, DESK)        24.00000           0.0000000
                      NEED( WOOD, SHELF)        10.00000           0.0000000
                     NEED( LABOR, TABLE)        8.000000           0.0000000
                     NEED( LABOR, CHAIR)        3.000000           0.0000000
                      NEED( LABOR, DESK)        10.00000           0.0000000
                     NEED( LABOR, SHELF)        4.000000           0.0000000
                    NEED( FINISH, TABLE)        4.000000           0.0000000
                    NEED( FINISH, CHAIR)        1.000000           0.0000000
                     NEED( FINISH, DESK)        6.000000           0.0000000
                    NEED( FINISH, SHELF)        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2390.000            1.000000
                              CAP( WOOD)       0.0000000            1.666667
                             CAP( LABOR)       0.0000000           0.3333333
                            CAP( FINISH)        20.00000           0.0000000
                            SELL( TABLE)        25.00000           0.0000000
                            SELL( CHAIR)        70.00000           0.0000000
                             SELL( DESK)       0.0000000            8.666667
                            SELL( SHELF)        60.00000           0.0000000
 
: 
=== projects: a knapsack MIP with @BIN, @GIN and @BND
--- input from examples/projects.zm
--- output
@banner
: : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       167.000       167.000
          2       1       0    OPTIMAL       167.000       167.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              167.0000
  Objective bound:                              167.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                      PILP
 
  Total variables:                      9
  Nonlinear variables:                  0
  Integer variables:                    9
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                      26
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                  BUDGET        110.0000           0.0000000
                                CREWCOST        7.000000           0.0000000
                               CREWHOURS        250.0000           0.0000000
                                MAXCREWS        4.000000           0.0000000
                                   CREWS        3.000000           0.0000000
                            VALUE( ROOF)        42.00000           0.0000000
                          VALUE( PAVING)        18.00000           0.0000000
                           VALUE( SOLAR)        55.00000           0.0000000
                         VALUE( WINDOWS)        30.00000           0.0000000
                          VALUE( BOILER)        37.00000           0.0000000
                          VALUE( GARDEN)        12.00000           0.0000000
                            VALUE( LIFT)        48.00000           0.0000000
                           VALUE( ALARM)        15.00000           0.0000000
                             COST( ROOF)        22.00000           0.0000000
                           COST( PAVING)        9.000000           0.0000000
                            COST( SOLAR)        31.00000           0.0000000
                          COST( WINDOWS)        14.00000           0.0000000
                           COST( BOILER)        19.00000           0.0000000
                           COST( GARDEN)        5.000000           0.0000000
                             COST( LIFT)        28.00000           0.0000000
                            COST( ALARM)        6.000000           0.0000000
                            HOURS( ROOF)        260.0000           0.0000000
                          HOURS( PAVING)        140.0000           0.0000000
                           HOURS( SOLAR)        180.0000           0.0000000
                         HOURS( WINDOWS)        220.0000           0.0000000
                          HOURS( BOILER)        120.0000           0.0000000
                          HOURS( GARDEN)        90.00000           0.0000000
                            HOURS( LIFT)        300.0000           0.0000000
                           HOURS( ALARM)        60.00000           0.0000000
                               DO( ROOF)       0.0000000           -42.00000
                             DO( PAVING)       0.0000000           -18.00000
                              DO( SOLAR)        1.000000           -55.00000
                            DO( WINDOWS)       0.0000000           -30.00000
                             DO( BOILER)        1.000000           -37.00000
                             DO( GARDEN)        1.000000           -12.00000
                               DO( LIFT)        1.000000           -48.00000
                              DO( ALARM)        1.000000           -15.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        167.0000            1.000000
                                   MONEY       0.0000000           0.0000000
                                    WORK       0.0000000           0.0000000
 
: 
=== portfolio: a convex quadratic portfolio model
--- input from examples/portfolio.zm
--- output
@banner
: : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.605         1.547
          7    OPTIMAL         5.446         0.000
 
  Global optimal solution found.
  Objective value:                              5.446250
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.39
  Model is convex quadratic
 
  Model Class:                                        QP
 
  Total variables:                      4
  Nonlinear variables:                  4
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                      18
  Nonlinear nonzeros:                  10
 
 
                                Variable           Value        Reduced Cost
                                  TARGET        6.000000           0.0000000
                             RET( BONDS)        4.000000           0.0000000
                            RET( STOCKS)        9.000000           0.0000000
                            RET( REALTY)        7.000000           0.0000000
                              RET( GOLD)        5.000000           0.0000000
                            MAXW( BONDS)       0.3000000           0.0000000
                           MAXW( STOCKS)       0.5000000           0.0000000
                           MAXW( REALTY)       0.5000000           0.0000000
                             MAXW( GOLD)       0.5000000           0.0000000
                               W( BONDS)       0.3000000           -1.941667
                              W( STOCKS)       0.2583333           0.0000000
                              W( REALTY)       0.1333333           0.0000000
                                W( GOLD)       0.3083333           0.0000000
                      COV( BONDS, BONDS)        4.000000           0.0000000
                     COV( BONDS, STOCKS)        2.000000           0.0000000
                     COV( BONDS, REALTY)        1.000000           0.0000000
                       COV( BONDS, GOLD)       -1.000000           0.0000000
                     COV( STOCKS, BONDS)        2.000000           0.0000000
                    COV( STOCKS, STOCKS)        36.00000           0.0000000
                    COV( STOCKS, REALTY)        12.00000           0.0000000
                      COV( STOCKS, GOLD)       -3.000000           0.0000000
                     COV( REALTY, BONDS)        1.000000           0.0000000
                    COV( REALTY, STOCKS)        12.00000           0.0000000
                    COV( REALTY, REALTY)        25.00000           0.0000000
                      COV( REALTY, GOLD)        2.000000           0.0000000
                       COV( GOLD, BONDS)       -1.000000           0.0000000
                      COV( GOLD, STOCKS)       -3.000000           0.0000000
                      COV( GOLD, REALTY)        2.000000           0.0000000
                        COV( GOLD, GOLD)        16.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                VARIANCE        5.446250           -1.000000
                                  BUDGET       0.0000000            7.875000
                                   YIELD       0.0000000           -3.225000
 
: 
=== hours_study: a CALC script that solves in a loop and writes a table
--- input from examples/hours_study.zm
--- output
@banner
: : : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
   Hours    Profit  Hour value   TABLE   CHAIR    DESK   SHELF
     400   1975.00      4.5000   18.75    0.00   25.00    0.00
     450   2200.00      4.5000   25.00    0.00   25.00    0.00
     500   2383.33      0.3333   25.00   16.67   25.00    0.00
     530   2393.33      0.3333   10.00   66.67   25.00    0.00
     600   2400.00      0.0000    0.00  100.00   25.00    0.00
: 
=== diet: a diet LP whose data come from @TEXT files
--- file examples/diet_foods.dat from examples/diet_foods.dat
--- file examples/diet_needs.dat from examples/diet_needs.dat
--- file examples/diet_amounts.dat from examples/diet_amounts.dat
--- input from examples/diet.zm
--- output
@banner
: : : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.487        21.378
          3    OPTIMAL         4.078         0.000
 
  Global optimal solution found.
  Objective value:                              4.078313
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      7
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                      35
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                            COST( BREAD)       0.3000000           0.0000000
                             COST( MILK)       0.4500000           0.0000000
                           COST( CHEESE)       0.9000000           0.0000000
                           COST( POTATO)       0.2000000           0.0000000
                             COST( FISH)        1.600000           0.0000000
                           COST( YOGURT)       0.5500000           0.0000000
                            COST( BEANS)       0.3500000           0.0000000
                           LIMIT( BREAD)        8.000000           0.0000000
                            LIMIT( MILK)        4.000000           0.0000000
                          LIMIT( CHEESE)        3.000000           0.0000000
                          LIMIT( POTATO)        6.000000           0.0000000
                            LIMIT( FISH)        2.000000           0.0000000
                          LIMIT( YOGURT)        3.000000           0.0000000
                           LIMIT( BEANS)        5.000000           0.0000000
                           SERVE( BREAD)        5.349398           0.0000000
                            SERVE( MILK)        1.686747           0.0000000
                          SERVE( CHEESE)       0.0000000           0.5245345
                          SERVE( POTATO)        6.000000          -0.7530120E-02
                            SERVE( FISH)       0.0000000           0.6952081
                          SERVE( YOGURT)       0.0000000           0.2580504
                           SERVE( BEANS)        1.469880           0.0000000
                         NEED( CALORIES)        2000.000           0.0000000
                          NEED( PROTEIN)        70.00000           0.0000000
                          NEED( CALCIUM)        800.0000           0.0000000
                             NEED( IRON)        12.00000           0.0000000
                AMOUNT( CALORIES, BREAD)        160.0000           0.0000000
                 AMOUNT( CALORIES, MILK)        120.0000           0.0000000
               AMOUNT( CALORIES, CHEESE)        110.0000           0.0000000
               AMOUNT( CALORIES, POTATO)        130.0000           0.0000000
                 AMOUNT( CALORIES, FISH)        180.0000           0.0000000
               AMOUNT( CALORIES, YOGURT)        90.00000           0.0000000
                AMOUNT( CALORIES, BEANS)        110.0000           0.0000000
                 AMOUNT( PROTEIN, BREAD)        5.000000           0.0000000
                  AMOUNT( PROTEIN, MILK)        8.000000           0.0000000
                AMOUNT( PROTEIN, CHEESE)        7.000000           0.0000000
                AMOUNT( PROTEIN, POTATO)        3.000000           0.0000000
                  AMOUNT( PROTEIN, FISH)        25.00000           0.0000000
                AMOUNT( PROTEIN, YOGURT)        5.000000           0.0000000
                 AMOUNT( PROTEIN, BEANS)        8.000000           0.0000000
                 AMOUNT( CALCIUM, BREAD)        30.00000           0.0000000
                  AMOUNT( CALCIUM, MILK)        300.0000           0.0000000
                AMOUNT( CALCIUM, CHEESE)        200.0000           0.0000000
                AMOUNT( CALCIUM, POTATO)        10.00000           0.0000000
                  AMOUNT( CALCIUM, FISH)        40.00000           0.0000000
                AMOUNT( CALCIUM, YOGURT)        180.0000           0.0000000
                 AMOUNT( CALCIUM, BEANS)        50.00000           0.0000000
                    AMOUNT( IRON, BREAD)        1.200000           0.0000000
                     AMOUNT( IRON, MILK)       0.1000000           0.0000000
                   AMOUNT( IRON, CHEESE)       0.2000000           0.0000000
                   AMOUNT( IRON, POTATO)       0.8000000           0.0000000
                     AMOUNT( IRON, FISH)        1.000000           0.0000000
                   AMOUNT( IRON, YOGURT)       0.1000000           0.0000000
                    AMOUNT( IRON, BEANS)        2.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                   SPEND        4.078313           -1.000000
                       INTAKE( CALORIES)       0.0000000          -0.8953998E-03
                        INTAKE( PROTEIN)       0.0000000          -0.2916210E-01
                        INTAKE( CALCIUM)       0.0000000          -0.3641840E-03
                           INTAKE( IRON)        3.062651           0.0000000
 
: 
=== charts: a plan solved in CALC, drawn as a bar chart, and an integral
--- input from examples/charts.zm
--- output
@banner
: : : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
CHAIRS 40.0
TABLES 15.0
DESKS 0.0
SHELVES 60.0
Profit 3150
 Chart written to file: Production.svg
Orders a week 92.2817
: 
=== staffing: a cyclic staffing MIP whose report is a DATA write list
--- input from examples/staffing.zm
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: People hired: 23, wage bill 5750
  MON  starts 7  on duty 18 of 17
  TUE  starts 5  on duty 16 of 13
  WED  starts 0  on duty 16 of 15
  THU  starts 7  on duty 19 of 19
  FRI  starts 0  on duty 19 of 14
  SAT  starts 4  on duty 16 of 16
  SUN  starts 0  on duty 11 of 11
: 
