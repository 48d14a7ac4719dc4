* X is 0 or within 5..8; W is 0 or a whole number within 3..6
NAME          SEMI
ROWS
 N  COST
 G  DEM
 G  DEM2
COLUMNS
    X         COST               1.0   DEM                1.0
    Y         COST               3.0   DEM                1.0
    MARKER    'MARKER'                 'INTORG'
    W         COST               2.0   DEM2               1.0
    MARKER    'MARKER'                 'INTEND'
    V         COST               5.0   DEM2               1.0
RHS
    RHS       DEM                5.5   DEM2               3.5
BOUNDS
 UP BND       Y                 10.0
 SC BND       X                  8.0
 LO BND       X                  5.0
 SC BND       W                  6.0
 LO BND       W                  3.0
ENDATA
