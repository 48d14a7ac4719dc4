NAME          FORTY
ROWS
 N  OBJ
 E  LF
 E  LO
 E  LR
 E  LT
 E  LY
 E  LE
 E  LN
 E  LS
 E  LI
 E  LX
 E  D0
 E  D1
 E  D2
 E  D3
 E  D4
 E  D5
 E  D6
 E  D7
 E  D8
 E  D9
 E  SUM
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    XF0       OBJ       1
    XF0       LF        1
    XF0       D0        1
    XF1       LF        1
    XF1       D1        1
    XF1       SUM       10000
    XF2       LF        1
    XF2       D2        1
    XF2       SUM       20000
    XF3       LF        1
    XF3       D3        1
    XF3       SUM       30000
    XF4       LF        1
    XF4       D4        1
    XF4       SUM       40000
    XF5       LF        1
    XF5       D5        1
    XF5       SUM       50000
    XF6       LF        1
    XF6       D6        1
    XF6       SUM       60000
    XF7       LF        1
    XF7       D7        1
    XF7       SUM       70000
    XF8       LF        1
    XF8       D8        1
    XF8       SUM       80000
    XF9       LF        1
    XF9       D9        1
    XF9       SUM       90000
    XO0       LO        1
    XO0       D0        1
    XO1       LO        1
    XO1       D1        1
    XO1       SUM       1000
    XO2       LO        1
    XO2       D2        1
    XO2       SUM       2000
    XO3       LO        1
    XO3       D3        1
    XO3       SUM       3000
    XO4       LO        1
    XO4       D4        1
    XO4       SUM       4000
    XO5       LO        1
    XO5       D5        1
    XO5       SUM       5000
    XO6       LO        1
    XO6       D6        1
    XO6       SUM       6000
    XO7       LO        1
    XO7       D7        1
    XO7       SUM       7000
    XO8       LO        1
    XO8       D8        1
    XO8       SUM       8000
    XO9       LO        1
    XO9       D9        1
    XO9       SUM       9000
    XR0       LR        1
    XR0       D0        1
    XR1       LR        1
    XR1       D1        1
    XR1       SUM       100
    XR2       LR        1
    XR2       D2        1
    XR2       SUM       200
    XR3       LR        1
    XR3       D3        1
    XR3       SUM       300
    XR4       LR        1
    XR4       D4        1
    XR4       SUM       400
    XR5       LR        1
    XR5       D5        1
    XR5       SUM       500
    XR6       LR        1
    XR6       D6        1
    XR6       SUM       600
    XR7       LR        1
    XR7       D7        1
    XR7       SUM       700
    XR8       LR        1
    XR8       D8        1
    XR8       SUM       800
    XR9       LR        1
    XR9       D9        1
    XR9       SUM       900
    XT0       OBJ       1
    XT0       LT        1
    XT0       D0        1
    XT1       LT        1
    XT1       D1        1
    XT1       SUM       200
    XT2       LT        1
    XT2       D2        1
    XT2       SUM       400
    XT3       LT        1
    XT3       D3        1
    XT3       SUM       600
    XT4       LT        1
    XT4       D4        1
    XT4       SUM       800
    XT5       LT        1
    XT5       D5        1
    XT5       SUM       1000
    XT6       LT        1
    XT6       D6        1
    XT6       SUM       1200
    XT7       LT        1
    XT7       D7        1
    XT7       SUM       1400
    XT8       LT        1
    XT8       D8        1
    XT8       SUM       1600
    XT9       LT        1
    XT9       D9        1
    XT9       SUM       1800
    XY0       LY        1
    XY0       D0        1
    XY1       LY        1
    XY1       D1        1
    XY2       LY        1
    XY2       D2        1
    XY3       LY        1
    XY3       D3        1
    XY4       LY        1
    XY4       D4        1
    XY5       LY        1
    XY5       D5        1
    XY6       LY        1
    XY6       D6        1
    XY7       LY        1
    XY7       D7        1
    XY8       LY        1
    XY8       D8        1
    XY9       LY        1
    XY9       D9        1
    XE0       LE        1
    XE0       D0        1
    XE1       LE        1
    XE1       D1        1
    XE1       SUM       20
    XE2       LE        1
    XE2       D2        1
    XE2       SUM       40
    XE3       LE        1
    XE3       D3        1
    XE3       SUM       60
    XE4       LE        1
    XE4       D4        1
    XE4       SUM       80
    XE5       LE        1
    XE5       D5        1
    XE5       SUM       100
    XE6       LE        1
    XE6       D6        1
    XE6       SUM       120
    XE7       LE        1
    XE7       D7        1
    XE7       SUM       140
    XE8       LE        1
    XE8       D8        1
    XE8       SUM       160
    XE9       LE        1
    XE9       D9        1
    XE9       SUM       180
    XN0       LN        1
    XN0       D0        1
    XN1       LN        1
    XN1       D1        1
    XN1       SUM       2
    XN2       LN        1
    XN2       D2        1
    XN2       SUM       4
    XN3       LN        1
    XN3       D3        1
    XN3       SUM       6
    XN4       LN        1
    XN4       D4        1
    XN4       SUM       8
    XN5       LN        1
    XN5       D5        1
    XN5       SUM       10
    XN6       LN        1
    XN6       D6        1
    XN6       SUM       12
    XN7       LN        1
    XN7       D7        1
    XN7       SUM       14
    XN8       LN        1
    XN8       D8        1
    XN8       SUM       16
    XN9       LN        1
    XN9       D9        1
    XN9       SUM       18
    XS0       OBJ       1
    XS0       LS        1
    XS0       D0        1
    XS1       LS        1
    XS1       D1        1
    XS1       SUM       -10000
    XS2       LS        1
    XS2       D2        1
    XS2       SUM       -20000
    XS3       LS        1
    XS3       D3        1
    XS3       SUM       -30000
    XS4       LS        1
    XS4       D4        1
    XS4       SUM       -40000
    XS5       LS        1
    XS5       D5        1
    XS5       SUM       -50000
    XS6       LS        1
    XS6       D6        1
    XS6       SUM       -60000
    XS7       LS        1
    XS7       D7        1
    XS7       SUM       -70000
    XS8       LS        1
    XS8       D8        1
    XS8       SUM       -80000
    XS9       LS        1
    XS9       D9        1
    XS9       SUM       -90000
    XI0       LI        1
    XI0       D0        1
    XI1       LI        1
    XI1       D1        1
    XI1       SUM       -1000
    XI2       LI        1
    XI2       D2        1
    XI2       SUM       -2000
    XI3       LI        1
    XI3       D3        1
    XI3       SUM       -3000
    XI4       LI        1
    XI4       D4        1
    XI4       SUM       -4000
    XI5       LI        1
    XI5       D5        1
    XI5       SUM       -5000
    XI6       LI        1
    XI6       D6        1
    XI6       SUM       -6000
    XI7       LI        1
    XI7       D7        1
    XI7       SUM       -7000
    XI8       LI        1
    XI8       D8        1
    XI8       SUM       -8000
    XI9       LI        1
    XI9       D9        1
    XI9       SUM       -9000
    XX0       LX        1
    XX0       D0        1
    XX1       LX        1
    XX1       D1        1
    XX1       SUM       -100
    XX2       LX        1
    XX2       D2        1
    XX2       SUM       -200
    XX3       LX        1
    XX3       D3        1
    XX3       SUM       -300
    XX4       LX        1
    XX4       D4        1
    XX4       SUM       -400
    XX5       LX        1
    XX5       D5        1
    XX5       SUM       -500
    XX6       LX        1
    XX6       D6        1
    XX6       SUM       -600
    XX7       LX        1
    XX7       D7        1
    XX7       SUM       -700
    XX8       LX        1
    XX8       D8        1
    XX8       SUM       -800
    XX9       LX        1
    XX9       D9        1
    XX9       SUM       -900
    MARKER                 'MARKER'                 'INTEND'
RHS
    RHS       LF        1
    RHS       LO        1
    RHS       LR        1
    RHS       LT        1
    RHS       LY        1
    RHS       LE        1
    RHS       LN        1
    RHS       LS        1
    RHS       LI        1
    RHS       LX        1
    RHS       D0        1
    RHS       D1        1
    RHS       D2        1
    RHS       D3        1
    RHS       D4        1
    RHS       D5        1
    RHS       D6        1
    RHS       D7        1
    RHS       D8        1
    RHS       D9        1
BOUNDS
 UP BND       XF0        1
 UP BND       XF1        1
 UP BND       XF2        1
 UP BND       XF3        1
 UP BND       XF4        1
 UP BND       XF5        1
 UP BND       XF6        1
 UP BND       XF7        1
 UP BND       XF8        1
 UP BND       XF9        1
 UP BND       XO0        1
 UP BND       XO1        1
 UP BND       XO2        1
 UP BND       XO3        1
 UP BND       XO4        1
 UP BND       XO5        1
 UP BND       XO6        1
 UP BND       XO7        1
 UP BND       XO8        1
 UP BND       XO9        1
 UP BND       XR0        1
 UP BND       XR1        1
 UP BND       XR2        1
 UP BND       XR3        1
 UP BND       XR4        1
 UP BND       XR5        1
 UP BND       XR6        1
 UP BND       XR7        1
 UP BND       XR8        1
 UP BND       XR9        1
 UP BND       XT0        1
 UP BND       XT1        1
 UP BND       XT2        1
 UP BND       XT3        1
 UP BND       XT4        1
 UP BND       XT5        1
 UP BND       XT6        1
 UP BND       XT7        1
 UP BND       XT8        1
 UP BND       XT9        1
 UP BND       XY0        1
 UP BND       XY1        1
 UP BND       XY2        1
 UP BND       XY3        1
 UP BND       XY4        1
 UP BND       XY5        1
 UP BND       XY6        1
 UP BND       XY7        1
 UP BND       XY8        1
 UP BND       XY9        1
 UP BND       XE0        1
 UP BND       XE1        1
 UP BND       XE2        1
 UP BND       XE3        1
 UP BND       XE4        1
 UP BND       XE5        1
 UP BND       XE6        1
 UP BND       XE7        1
 UP BND       XE8        1
 UP BND       XE9        1
 UP BND       XN0        1
 UP BND       XN1        1
 UP BND       XN2        1
 UP BND       XN3        1
 UP BND       XN4        1
 UP BND       XN5        1
 UP BND       XN6        1
 UP BND       XN7        1
 UP BND       XN8        1
 UP BND       XN9        1
 UP BND       XS0        1
 UP BND       XS1        1
 UP BND       XS2        1
 UP BND       XS3        1
 UP BND       XS4        1
 UP BND       XS5        1
 UP BND       XS6        1
 UP BND       XS7        1
 UP BND       XS8        1
 UP BND       XS9        1
 UP BND       XI0        1
 UP BND       XI1        1
 UP BND       XI2        1
 UP BND       XI3        1
 UP BND       XI4        1
 UP BND       XI5        1
 UP BND       XI6        1
 UP BND       XI7        1
 UP BND       XI8        1
 UP BND       XI9        1
 UP BND       XX0        1
 UP BND       XX1        1
 UP BND       XX2        1
 UP BND       XX3        1
 UP BND       XX4        1
 UP BND       XX5        1
 UP BND       XX6        1
 UP BND       XX7        1
 UP BND       XX8        1
 UP BND       XX9        1
ENDATA
