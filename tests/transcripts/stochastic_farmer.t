# Birge and Louveaux's farmer (Introduction to Stochastic Programming, section 1.1):
# 500 acres of wheat, corn and sugar beets planted before the yields are known (good,
# average, bad: 3/3.6/24, 2.5/3/20, 2/2.4/16 tonnes an acre, each 1/3). The book's
# figures, found without zolma: the stochastic solution plants 170, 80 and 250 acres
# for an expected profit of 108,390; with perfect information the profit would be
# 115,406 (EVPI 7,016); planting for the mean yields (120, 80, 300 acres) earns
# 107,240 in expectation, so the stochastic solution is worth 1,150.
=== the farmer's expected profit, planting and the value of information
--- file farmer.zm from examples/farmer_sp.zm
--- input
SET TERSEO 1
TAKE farmer.zm
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.367e+13         0.000
         11    OPTIMAL    108390.000         0.000
 
  Global optimal solution found.
  Objective value:                              108390.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         108390.0
     Wait-and-see model's objective (WS):                    115405.6
     Perfect information (EVPI = |EV - WS|):                 7015.556
     Policy based on mean outcome (EM):                      107240.0
     Modeling uncertainty (EVMU = |EM - EV|):                1150.000
 
