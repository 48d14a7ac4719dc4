# The global search ending by itself, not at a limit the user set. The objective is
# 1000 times (X + Y)^4 less its own expansion, which is 0 for every X and Y, plus
# (X - 0.3)^2 + (Y - 0.1)^2: its least value is 0 at X = 0.3, Y = 0.1 (by hand). The
# intervals do not see that the expansion cancels the power, so every box's bound lies
# below 0 by an amount that only halves as the boxes do, and the search's gap stops
# closing. The run says so with code 2081 (message 191) before the local optimum it
# reports, instead of ending "Local optimal" without a word of why nothing is proven.
=== a search whose gap stops closing says why it ended
--- input
MODEL:
MIN = 1000 * ( ( X + Y)^4 - X^4 - 4 * X^3 * Y - 6 * X^2 * Y^2 - 4 * X * Y^3 - Y^4)
 + ( X - 0.3)^2 + ( Y - 0.1)^2;
@BND( -3, X, 3); @BND( -3, Y, 3);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The global search stopped by itself after 2048 boxes (no limit was set): its gap had stopped closing. Its best point, if it found one, is not proven globally optimal.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                            2048
  Total solver iterations:                         74969
  Elapsed runtime seconds:                          2.27
 
                                Variable           Value        Reduced Cost
                                       X       0.3000000           0.0000000
                                       Y       0.1000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: 
