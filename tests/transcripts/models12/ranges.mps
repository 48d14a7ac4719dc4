* Hand-written fixed MPS: maximise with a constant, ranges on E, L and G rows
NAME          H1
OBJSENSE
    MAX
ROWS
 N  PROFIT
 L  CAP
 G  DEM
 E  BAL
 E  BAL2
 L  EMPTY
COLUMNS
    X1        PROFIT             4.0   CAP                1.0
    X1        DEM                1.0   BAL                1.0
    X2        PROFIT             3.0   CAP                2.0
    X2        BAL               -1.0   BAL2               1.0
    X3        PROFIT            -1.0   DEM                1.0
    X3        BAL2               1.0
    X4        PROFIT             0.5
RHS
    RHS       PROFIT           -10.0
    RHS       CAP               14.0   DEM                3.0
    RHS       BAL                2.0   BAL2               6.0
    RHS       EMPTY              1.0
RANGES
    RNG       CAP                4.0   DEM                5.0
    RNG       BAL               -3.0   BAL2               2.0
BOUNDS
 UP BND       X1                 8.0
 MI BND       X3
 UP BND       X3                 2.0
 UP BND       X4                 3.0
ENDATA
