# Stochastic models as users write them, where zolma once failed them: distributions
# whose parameters leave a single value, and infeasible programs whose summary named
# the wrong cause.
#
# Degenerate distributions, each bounding one sale X(I) <= D(I) + 1 in MAX = sum of the
# sales: a normal of deviation 0 about 10 gives 10, a triangle from 5 to 5 gives 5, a
# binomial of 0 trials, a geometric with a sure first success and a negative binomial
# waiting for 0 successes all give 0. By hand: EV = 11 + 6 + 1 + 1 + 1 = 20, the same in
# every sampled scenario, so WS = 20 and EVPI = 0.
=== distributions that leave one value are sampled as that value
--- input
MODEL:
SETS:
  KIND /NRM TRI BIN GEO NEG/: X, D;
ENDSETS
MAX = @SUM( KIND( I): X( I));
@FOR( KIND( I): [CAP] X( I) <= D( I) + 1; @SPSTGVAR( 1, X( I)); @SPSTGRNDV( 1, D( I)));
@SPSTGVAR( 0, Z);
[LINK] Z <= 1;
@SPDISTNORM( 10, 0, D( 1));
@SPDISTTRIA( 5, 5, 5, D( 2));
@SPDISTBINO( 0, 0.5, D( 3));
@SPDISTGEOM( 1, D( 4));
@SPDISTNEGB( 0, 0.5, D( 5));
@SPSAMPSIZE( 1, 3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         20.00000
     Wait-and-see model's objective (WS):                    20.00000
     Perfect information (EVPI = |EV - WS|):                0.0000000
     Policy based on mean outcome (EM):                      20.00000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
: 
=== the summary names the scenario that is infeasible alone
--- input
MODEL:
MIN = X + Y;
[FIT] X + Y = D;
[NOY] Y <= 1;
@SPSTGVAR( 0, X); @SPSTGVAR( 1, Y); @SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.25, 4, 0.75, -3);
@SPTABLEINST( 'T', 'I');
@SPTABLERNDV( 'I', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.000         7.000
          1 INFEASIBLE         1.000         7.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasible scenario index:                           2
  Infeasibilities:                              7.000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         1.000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== the summary blames the shared first stage only when every scenario alone is feasible
--- input
MODEL:
MIN = X + Y;
[FIT] X + Y = D;
[NOY] Y <= 0;
@SPSTGVAR( 0, X); @SPSTGVAR( 1, Y); @SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 4, 0.5, 6);
@SPTABLEINST( 'T', 'I');
@SPTABLERNDV( 'I', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.000        10.000
          2 INFEASIBLE         6.000         2.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities found in non-anticipativity constraints.
  Infeasibilities:                              2.000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         6.000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== scenario number 0 is reported as 0
--- input
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 50, 150, D);
@SPSAMPSIZE( 1, 4);
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( 'p0 ', @SPPRBSCENE( 0));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           0
 
: 
