# Regression fits written with kinked terms, their data far below 1 beside the linearization's
# M of 1e5: each is proven at the optimum glpsol --exact finds for the equivalent LP (min t or
# min sum e with -t <= y - A b <= t).
=== a Chebyshev fit with data of size 1e-3 is proven (glpsol --exact: 0.001413463604)
--- input
MODEL:
SETS:
 OBS /1..7/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -0.004803072494 0.003095338275 0.000334046665 0.0006812384534 -0.002605504836 0.002053453983 0.001774889395;
 A = -0.001328693409 -0.0007923598202 0.001103597426 0.0003840980988 -0.002457358681 0.0004031370933 -9.526141696e-05 0.0006072207721
 -0.000528774516 0.0005669075584 0.0002000790716 1.823674074e-05 -0.001341409849 -0.0002289748181 0.0005780314967 0.0003044133631
 -0.0003917936438 0.0004338235503 -0.0006306756898 0.001375683761 0.002128098259;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SMAX( @ABS( R( 1)), @ABS( R( 2)), @ABS( R( 3)), @ABS( R( 4)), @ABS( R( 5)), @ABS( R( 6)), @ABS( R( 7)));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         18    OPTIMAL         0.001         0.000
         18    OPTIMAL         0.001         0.000
 
  Global optimal solution found.
  Objective value:                          0.1413463604E-02
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.01
 
: 
=== an L1 fit with data of size 1e-6 is proven (glpsol --exact: 7.99021806E-06)
--- input
MODEL:
SETS:
 OBS /1..8/: Y, R;
 REG /1..3/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -4.29533223e-06 -1.86877999e-07 3.425728304e-07 1.451739681e-06 1.194438676e-06 -4.067007483e-06 4.598914247e-07 -5.199973848e-07;
 A = 3.245048395e-08 5.257516777e-07 -5.71292939e-07 1.484740407e-06 2.513204607e-07 3.225111315e-07 -1.797591138e-06 -3.721852671e-07
 8.156234448e-07 2.448666447e-07 -4.225196661e-07 1.486184946e-06 -5.643580061e-07 1.119961777e-06 -1.906212563e-07 1.683085622e-07
 -4.352088696e-07 -1.530931581e-06 1.495109581e-06 1.956458004e-07 -6.984614626e-08 6.051974394e-07 -1.220786683e-06 8.661919987e-09;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): @ABS( R( I)));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    OPTIMAL         0.000         0.000
         16    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                          0.7990218060E-05
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.01
 
: 
=== an L1 fit of 30 observations with data of size 1e-3 is proven (glpsol --exact: 0.02493404105)
--- input
MODEL:
SETS:
 OBS /1..30/: Y, R;
 REG /1..4/: B;
 D( OBS, REG): A;
ENDSETS
DATA:
 Y = -0.0001677382206 0.00199996427 0.0018673818 -9.0064512e-05 -0.005075532419 -0.001013452513 0.0005147673214 0.0002826301253
 -5.563742083e-05 -6.66771462e-07 0.001065000074 0.001704478444 -0.001633184637 -0.001318836231 0.00128940443 -0.001293202312
 -0.001754551915 0.001174773162 0.001768381792 0.0006568430144 -0.0008681198132 7.303213585e-05 0.0006441396709 0.0002589137409
 0.0004114438214 8.31658587e-05 0.001102619936 -0.001427146211 -0.002443937602 0.002645232461;
 A = -0.001112005386 0.0006518610366 -0.0007330879835 -0.00196507445 -0.0002589711793 0.001843967675 -0.0004388588937 -0.0006176903085
 -0.0003323659814 -9.772779561e-05 0.001405934127 -0.0005815462474 0.0001561778214 0.0009064574681 0.001377031169 0.00145762686
 -0.0005879409097 0.001605296014 -0.001162962019 0.001697423846 8.779860291e-06 0.001727086724 -0.0002331445933 0.002021121151
 0.0008234553886 0.0005944478684 -0.002617954585 -0.002004816036 0.0007150825717 0.001043022932 -0.0001042320114 -0.0005042054559
 0.0005931255792 0.0003833380565 -0.000351441514 -0.0006347882952 -8.570251366e-05 -0.001431647033 0.001857339541 0.0001655971464
 0.0003215410144 -0.0008816365964 -0.0018746563 -0.001101712379 -0.001233530868 -0.0009366009569 8.760817053e-05 -0.0009935892185
 -2.364374535e-05 -0.0006473381099 0.0001040583185 0.002089801402 -0.001471954816 0.0008211212993 -0.0002561281407 -0.001170111786
 -0.0006184966646 -9.671167267e-05 0.002071975174 0.0004923686626 -0.0007908561336 -1.628283145e-05 -0.001126559271 0.002057211232
 -0.0001237517347 0.002823477624 -0.001580654476 0.0001435399724 0.0009045153084 -0.0004174207009 0.001108945564 -0.0009864741869
 0.001124641966 -0.0008208445832 0.0009602951443 0.0004425957946 0.0002722914838 -0.001261528873 0.000863628619 0.0009082957615
 0.001387739863 0.0003102572202 -0.0006296019563 -0.001280256232 -0.001313119281 0.000478394499 -2.912091526e-05 -0.0007726161089
 -0.0003073113444 0.001383093206 0.001149830351 7.62810932e-05 -0.0004470577953 -0.000932089472 -0.0006355277594 -0.001621899314
 0.0008511935955 -0.001700462045 -0.001014309314 -0.001265463774 0.0009005997812 -3.274870656e-05 0.001454708976 -0.0003691124182
 -0.001574310507 0.0004121294894 0.0003865175054 4.357413211e-05 -0.002176263105 -0.0007124541888 -0.0007899008203 0.001275456604
 0.001142966679 0.0009111921985 -0.0006723840492 -0.0008028000265 0.0009151549051 0.0002364869192 0.0001336579314 -0.002811738512;
ENDDATA
@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));
@FOR( REG( J): @FREE( B( J)));
MIN = @SUM( OBS( I): @ABS( R( I)));

END
SET TERSEO 1
SET PRECIS 10
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         47    OPTIMAL         0.025         0.000
         47    OPTIMAL         0.025         0.000
 
  Global optimal solution found.
  Objective value:                          0.2493404105E-01
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.01
 
: 
