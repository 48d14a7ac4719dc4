# Semidefinite models along rays that mix columns, an integer model whose relaxation is
# whole at its optimum, and a run cut by the user's iteration limit.
# By hand: with M22 = 1 (or 5) the matrix [M11, M21; M21, M22] is semidefinite when
# M11 M22 >= M21^2, so X = t, Y = 0, M21 = 0, M11 = 1000 t holds for every t >= 0
# (whole t too) and the objective -1000 t falls without end: the direction X = 1,
# M11 = 1000 lies in the cone and keeps every row; the point 0 holds. With X - Y <= 1
# and Y costless only X = Y = t runs off (M11 = 2000 t). The integer model's
# optimum by enumeration over Y = -5..5 (cvxopt per value) is -0.0517072541708 at
# Y = 5, where its relaxation's optimum already lies. The last model's optimum is
# -0.93341943427 (cvxopt); ITRLIM 60 ends its runs before a proof, which the run says
# (message 109), keeping its point, repaired in the model's units (Infeasibilities 0). With a whole column Y1 in no row added, the search
# ends at that model's point too (-0.9334194, unproven as the continuous solve's), not at
# its last run's (-0.6573459).
=== two continuous columns along a ray: M11 = 1000 X + 1000 Y (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = - 1000 * X - 1000 * Y; M( 1, 1) = 1000 * X + 1000 * Y; M( 2, 2) = 1;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' X ', X, ' Y ', Y, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         47  UNBOUNDED    -66934.375         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
STATUS 2 X 0 Y 0
: 
=== two whole columns along a ray: M11 = 1000 X + 1000 Y (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = - 1000 * X - 1000 * Y; M( 1, 1) = 1000 * X + 1000 * Y; M( 2, 2) = 1; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' X ', X, ' Y ', Y, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
       1250       7       5  UNBOUNDED     -2000.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
STATUS 2 X 1 Y 1
: 
=== a ray moving two whole columns together: X - Y <= 1, Y costless (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = - 1E6 * X; M( 1, 1) = 1E6 * X + 1E6 * Y; M( 2, 2) = 5; X - Y <= 1; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' X ', X, ' Y ', Y, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         17       2       0  UNBOUNDED    -1.697e+09   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
STATUS 2 X 1697 Y 3292
: 
=== a whole column at the relaxation's optimum: Y = 5 (global optimum -0.0517072541708)
--- input
SET TERSEO 1
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: X; ENDSETS
MIN = 0.9 * X( 1, 1) + 1.35 * X( 2, 2) + 1.71 * X( 2, 1) - 0.86 * Y;
0.8 * X( 2, 1) + 0.85 * X( 2, 2) = 2.8239;
- 0.32 * X( 2, 1) + 0.22 * Y + 0.29 * X( 1, 1) >= -0.8232;
- 0.38 * Y - 3.52 * X( 1, 1) >= -7.0815;
X( 1, 1) + X( 2, 2) <= 6.7053;
@BND( -5, Y, 5);
@GIN( Y);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' BOUND ', @FORMAT( @OBJBND(), '16.10f'), ' Y ', Y, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
        606       2       0    OPTIMAL        -0.052        -0.052
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.5170725E-01
  Objective bound:                            -0.5170725E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           606
  Elapsed runtime seconds:                          2.45
  Model is convex SDP.
 
STATUS 0 BOUND    -0.0517072542 Y 5
: 
=== a run cut by ITRLIM 60 before a proof says so (message 109) and keeps its point
--- input
SET TERSEO 1
SET ITRLIM 60
MODEL:
SETS:
 VX /1..4/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = + 0.18387205337034762 * X( 3, 2) + 9.7119581798901685E-06 * X( 3, 1) + 0.0092600386750664402 * X( 4, 1) - 4.1354757940795102 * X( 4, 2);
[R1] + 45306962.270885162 * X( 4, 2) + 3.1205254317089568 * X( 1, 1) >= -41192.796502410922;
[R2] + 0.0012137747762669365 * X( 4, 4) + 1.7801418761032576E-08 * X( 3, 3) + 0.00034406795778332757 * X( 3, 2) = 0.00068853883989074044;
[R3] + 2.1943886937942061E-06 * X( 1, 1) + 45.981872508206678 * X( 2, 2) + 2.8684078422214014E-07 * X( 3, 3) + 0.016457339599352333 * X( 4, 4) <= 0.036357618099200267;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@BND( -5, Y1, 5);

@POSD( X);

CALC:
 @SOLVE();
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    ITRLIM             0            60
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 45306962.27088516
    On variable: X( 4, 2)
         In row: R1
  Smallest coef: 1.780141876103258e-08
    On variable: X( 3, 3)
         In row: R2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         60   FEASIBLE        -0.933         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                            -0.9334194
  Infeasibilities:                             0.0000000
  Total solver iterations:                            60
  Elapsed runtime seconds:                          0.38
  Model is convex SDP.
 
: 
=== a whole column in no row: the search keeps the best point of the model's runs
--- input
SET TERSEO 1
MODEL:
SETS:
 VX /1..4/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = + 0.18387205337034762 * X( 3, 2) + 9.7119581798901685E-06 * X( 3, 1) + 0.0092600386750664402 * X( 4, 1) - 4.1354757940795102 * X( 4, 2);
[R1] + 45306962.270885162 * X( 4, 2) + 3.1205254317089568 * X( 1, 1) >= -41192.796502410922;
[R2] + 0.0012137747762669365 * X( 4, 4) + 1.7801418761032576E-08 * X( 3, 3) + 0.00034406795778332757 * X( 3, 2) = 0.00068853883989074044;
[R3] + 2.1943886937942061E-06 * X( 1, 1) + 45.981872508206678 * X( 2, 2) + 2.8684078422214014E-07 * X( 3, 3) + 0.016457339599352333 * X( 4, 4) <= 0.036357618099200267;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@BND( -5, Y1, 5);
@GIN( Y1);
@POSD( X);

CALC:
 @SOLVE();
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 45306962.27088516
    On variable: X( 4, 2)
         In row: R1
  Smallest coef: 1.780141876103258e-08
    On variable: X( 3, 3)
         In row: R2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
        448       2       0    OPTIMAL        -0.933        -0.933
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.9334194
  Objective bound:                            -0.9334194
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           448
  Elapsed runtime seconds:                          3.13
  Model is convex SDP.
 
: 
