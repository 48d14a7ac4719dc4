# @MULTINV, @RIM and @SYSTEM, and the class of a stochastic model's deterministic
# equivalent.
# @MULTINV( P, Q1..QK, Y1..YK) walks the running sum of the probabilities: with
# 0.2, 0.3, 0.5 it is 0.2, 0.5, 1.0, so P = 0.5 stops at the second value (20),
# P = 0.6 at the third (30), P = 0 gives the first (10) and P = 0.99 the last (30).
# In a row, X <= @MULTINV( 0.6, ...) = 30 makes the maximum of X 30.
=== @MULTINV in CALC and in a row
--- input
MODEL:
MAX = X;
X <= @MULTINV( 0.6, 0.2, 0.3, 0.5, 10, 20, 30);
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( @MULTINV( 0.5, 0.2, 0.3, 0.5, 10, 20, 30), ' ', @MULTINV( 0, 0.2, 0.3, 0.5, 10, 20, 30),
  ' ', @MULTINV( 0.99, 0.2, 0.3, 0.5, 10, 20, 30), ' ', X, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
FILL
=== @MULTINV without arguments is refused when it is compiled
--- input
MODEL:
CALC:
X = @MULTINV();
ENDCALC
END
GO
QUIT
--- output
FILL
=== @RIM and @SYSTEM are refused when they are compiled, never run as other instructions
--- input
MODEL:
CALC:
X = @RIM( 1);
ENDCALC
END
GO
MODEL:
CALC:
X = @SYSTEM( 1);
ENDCALC
END
GO
QUIT
--- output
FILL
# A random price times a stage-0 decision: the core model holds R * X, a product
# of two of its variables, and is classed NLP; in the equivalent each scenario's R is
# a number, so it is an LP. By hand: E[R] = 0.5 x 1 + 0.5 x 4 = 2.5, so each unit of
# X earns 2.5 - 2 = 0.5 in expectation and X = 10 gives 5.
=== the deterministic equivalent of a random coefficient is linear
--- input
MODEL:
MAX = PROFIT;
PROFIT = R * X - 2 * X;
X <= 10;
@FREE( PROFIT);
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, R);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'PRICE', 2, 1);
@SPTABLEOUTC( 'PRICE', 0.5, 1, 0.5, 4);
@SPTABLEINST( 'PRICE', 'PRICE_1');
@SPTABLERNDV( 'PRICE_1', R);
END
GO
QUIT
--- output
FILL
