# Stochastic programs: the two shipped examples (their expected objectives and
# stage-0 decisions are found again by glpsol on the deterministic equivalents in
# tests/solverlink/stochastic), a sampled distribution with the scenario
# functions of CALC sections, and the messages of the declarations, of the
# stochastic model checks and of the scenario functions.
=== two-stage newsvendor
--- input from examples/newsvendor_sp.zm
--- output
=== three-stage production
--- input from examples/threestage_sp.zm
--- output
=== sampled demand and the scenario functions
--- input
SET TERSEO 2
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
@SOLVE();
@WRITE( 'scenarios ', @SPNUMSCENE(), ' p(2) ', @SPPRBSCENE(2), @NEWLINE(1));
@WRITE( 'order ', @SPMEAN(Q), ' sd ', @SPSTDDEV(Q), @NEWLINE(1));
@WRITE( 'sales min ', @SPMIN(S), ' max ', @SPMAX(S), @NEWLINE(1));
@SPLOADSCENE(4);
@WRITE( 'scenario 4: demand ', D, ' sales ', S, ' profit ', PROFIT, @NEWLINE(1));
ENDCALC
END
QUIT
--- output
=== scenario functions refused
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= 4;
CALC:
@SOLVE();
@WRITE( @SPNUMSCENE());
ENDCALC
END
MODEL:
MAX = X;
X <= 4;
CALC:
@SOLVE();
@WRITE( @SPMAX( 3));
ENDCALC
END
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 60, 0.5, 100);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', D);
CALC:
@SOLVE();
@WRITE( @SPPRBSCENE( 1.5));
ENDCALC
END
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 60, 0.5, 100);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', D);
CALC:
@SOLVE();
@SPLOADSCENE( 3);
ENDCALC
END
QUIT
--- output
=== declaration errors
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 0, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGVAR( 1, X);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 2.0000005, X);
@SPSTGRNDV( 1.9999995, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTTRIA( 1, 5, 7, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPDISTNORM( 1, 5, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTNORM( 10, 0, D);
@SPDISTNORM( 10, 1, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 1, 1);
@SPTABLEOUTC( 'T', 1, 2, 3);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTNORM( 10, 1, D);
@SPTABLESHAPE( '1', 1, 1);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPTABLEOUTC( 'NONE', 1, 2);
END
GO
MODEL:
MAX = X;
X <= D + E;
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPCORRPEARSON( D, E, 0.5);
@SPCORRKENDALL( D, E, 0.5);
END
GO
MODEL:
MAX = X;
X <= D + E;
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPCORRPEARSON( D, E, 1.5);
END
GO
QUIT
--- output
=== stochastic model checks
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 1, 0.4, 2);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
MODEL:
MAX = X;
X <= 4;
@SPSTGVAR( 0, X);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
END
GO
MODEL:
MAX = X + Y;
X <= D;
Y <= E;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 2, E);
@SPDISTUNIF( 0, 1, D);
@SPDISTUNIF( 0, 1, E);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 1, 1);
@SPTABLEOUTC( 'T', 1, 2);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
SET LINEAR 1
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 0, 1, D);
END
GO
QUIT
--- output
