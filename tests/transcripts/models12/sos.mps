* At most one of the three columns may be nonzero
NAME          SOS
ROWS
 N  COST
 L  LIM
COLUMNS
    X1        COST              -1.0   LIM                1.0
    X2        COST              -2.0   LIM                1.0
    X3        COST              -3.0   LIM                1.0
RHS
    RHS       LIM               10.0
BOUNDS
 UP BND       X1                 4.0
 UP BND       X2                 4.0
 UP BND       X3                 4.0
SOS
 S1 SOS       s1        1
    X1        s1                 1
    X2        s1                 2
    X3        s1                 3
ENDATA
