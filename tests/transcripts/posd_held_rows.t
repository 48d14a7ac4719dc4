# Semidefinite models whose rows are measured against their own terms: rows left with
# held columns only hold to the rounding of their terms (not to an absolute 1e-9), and a
# run that proves no optimum says so (message 191) instead of printing a point without a
# word. Answers by hand and from the moment problem's closed form.
=== rows of held columns in units of 1e12: 3E12 * 0.7 - 1E12 * 2.1 rounds to -2.4e-4, which is no miss (hand: M21 = 2.8, optimum M11 = M22 = 2.8, 5.6)
--- input
SET TERSEO 1
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = M( 1, 1) + M( 2, 2);
[FIX] 3E12 * X - 1E12 * Y = 0;
[TIE] M( 2, 1) = X + Y;
@BND( 0.7, X, 0.7);
@BND( 2.1, Y, 2.1);
@FOR( L: @FREE( M));
@POSD( M);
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
         11    UNKNOWN         0.000         0.000
         11    OPTIMAL         5.600         0.000
 
  Global optimal solution found.
  Objective value:                              5.600000
  Infeasibilities:                             0.2441406E-03
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.12
  Model is convex SDP.
 
: 
=== rows of held columns in units of 1e-12: X - Y = 1 at X = Y = 2 is missed by all of its size (hand: no point)
--- input
SET TERSEO 1
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = M( 1, 1) + M( 2, 2);
[FIX] 1E-12 * X - 1E-12 * Y = 1E-12;
[TIE] M( 2, 1) = X + Y;
@BND( 2, X, 2);
@BND( 2, Y, 2);
@FOR( L: @FREE( M));
@POSD( M);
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
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
  Model is convex SDP.
 
: 
=== a moment matrix in units far apart whose runs prove no optimum: message 191 (code 2019), no point printed without a word (the closed-form minimum is 10553.911372752409)
--- input
SET TERSEO 1
MODEL:
SETS:
 NM /1..4/;
 LM( NM, NM) | &2 #LE# &1: M;
ENDSETS
MIN = 509238640.39348465 * Y0 + 295055190.05820107 * Y1 - 447674266421.82172 * Y2 - 1098999913.4740179 * Y3 + 124.96242085185864 * Y4 + 37120618905.682236 * Y5 + 3093554173.065331 * Y6;
[ONE] 25869.439448198642 * Y0 = 0.95749595700190093;
[H1_1] 42483.48840091523 * M( 1, 1) - 24392470.476681802 * Y0 = 0;
[H2_1] 30971705.449518647 * M( 2, 1) - 45582730.045789212 * Y1 = 0;
[H2_2] 3.0709210634099766 * M( 2, 2) - 9.9050220405054237 * Y2 = 0;
[H3_1] 0.00018204516953396568 * M( 3, 1) - 6225.7403560243956 * Y2 = 0;
[H3_2] 16.394733756805014 * M( 3, 2) - 6100.503988330197 * Y3 = 0;
[H3_3] 1.4355122647968537e-08 * M( 3, 3) - 1.1684812104081762e-08 * Y4 = 0;
[H4_1] 0.43551867069942957 * M( 4, 1) - 73.660430179041427 * Y3 = 0;
[H4_2] 0.013626870523416388 * M( 4, 2) - 4.7550165098879172e-10 * Y4 = 0;
[H4_3] 46.326675503254187 * M( 4, 3) - 62572136.681552827 * Y5 = 0;
[H4_4] 0.70197269043115407 * M( 4, 4) - 13.919995429346102 * Y6 = 0;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
@FREE( Y4);
@FREE( Y5);
@FREE( Y6);
@FOR( LM: @FREE( M));
@POSD( M);
DATA:
@TEXT() = @WRITE( 'ZST ', @STATUS(), ' ZBD ', @FORMAT( @OBJBND(), '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITEFOR( LM( I, J): 'ZV M M ', I, ' ', J, ' ', @FORMAT( M( I, J), '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y0 0 0 ', @FORMAT( Y0, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y1 0 0 ', @FORMAT( Y1, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y2 0 0 ', @FORMAT( Y2, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y3 0 0 ', @FORMAT( Y3, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y4 0 0 ', @FORMAT( Y4, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y5 0 0 ', @FORMAT( Y5, '24.16e'), @NEWLINE( 1));
@TEXT() = @WRITE( 'ZV S Y6 0 0 ', @FORMAT( Y6, '24.16e'), @NEWLINE( 1));
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 447674266421.8217
    On variable: Y2
         In row: 1
  Smallest coef: 4.755016509887917e-10
    On variable: Y4
         In row: H4_2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          6    UNKNOWN         0.000         0.000
        169   FEASIBLE     10553.911         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
