/* The farmer's deterministic equivalent (Birge and Louveaux, section 1.1), written
   by hand: acres are planted once, purchases and sales are made per yield scenario.
   glpsol -m examples/check/farmer_de.mod gives the expected profit 108390. */
set CROP := {"WHEAT", "CORN", "BEETS"};
set SCEN := 1..3;
param cost{CROP};
param yield{SCEN, CROP};
var acres{CROP} >= 0;
var buyw{SCEN} >= 0; var sellw{SCEN} >= 0;
var buyc{SCEN} >= 0; var sellc{SCEN} >= 0;
var beetlo{SCEN} >= 0, <= 6000; var beethi{SCEN} >= 0;
maximize profit: -sum{c in CROP} cost[c] * acres[c]
  + sum{s in SCEN} (1/3) * (-238 * buyw[s] + 170 * sellw[s] - 210 * buyc[s] + 150 * sellc[s]
                            + 36 * beetlo[s] + 10 * beethi[s]);
s.t. land: sum{c in CROP} acres[c] <= 500;
s.t. needw{s in SCEN}: yield[s, "WHEAT"] * acres["WHEAT"] + buyw[s] - sellw[s] >= 200;
s.t. needc{s in SCEN}: yield[s, "CORN"] * acres["CORN"] + buyc[s] - sellc[s] >= 240;
s.t. beet{s in SCEN}: beetlo[s] + beethi[s] <= yield[s, "BEETS"] * acres["BEETS"];
solve;
printf "profit %.2f acres %g %g %g\n", profit, acres["WHEAT"], acres["CORN"], acres["BEETS"];
data;
param cost := WHEAT 150 CORN 230 BEETS 260;
param yield : WHEAT CORN BEETS :=
  1 3 3.6 24
  2 2.5 3 20
  3 2 2.4 16;
end;
