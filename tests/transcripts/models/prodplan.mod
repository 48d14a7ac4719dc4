/* Multi-period production plan of user_models.t: two products, six periods,
   regular and overtime hours, set-up costs, stock balance and safety stock. */
set PRODUCTS;
set PERIODS := 1..6;
param HOURS{PRODUCTS}; param SETUPCOST{PRODUCTS}; param HOLD{PRODUCTS};
param START0{PRODUCTS}; param SAFETY{PRODUCTS};
param REGCAP{PERIODS}; param OVTCAP{PERIODS}; param OVTRATE{PERIODS};
param DEMAND{PRODUCTS, PERIODS};
param REGRATE;
var REG{t in PERIODS} >= 0, <= REGCAP[t];
var OVT{t in PERIODS} >= 0, <= OVTCAP[t];
var MAKE{PRODUCTS, PERIODS} >= 0;
var STOCK{PRODUCTS, PERIODS} >= 0;
var MADE{PRODUCTS, PERIODS} binary;
minimize COST: sum{t in PERIODS} (REGRATE * REG[t] + OVTRATE[t] * OVT[t])
  + sum{p in PRODUCTS, t in PERIODS} (SETUPCOST[p] * MADE[p, t] + HOLD[p] * STOCK[p, t]);
s.t. HRS{t in PERIODS}: sum{p in PRODUCTS} HOURS[p] * MAKE[p, t] = REG[t] + OVT[t];
s.t. BAL{p in PRODUCTS, t in PERIODS}:
  STOCK[p, t] = (if t = 1 then START0[p] else STOCK[p, t - 1]) + MAKE[p, t] - DEMAND[p, t];
s.t. LAST{p in PRODUCTS}: STOCK[p, 6] >= SAFETY[p];
s.t. SETUP{p in PRODUCTS, t in PERIODS}:
  MAKE[p, t] <= (REGCAP[t] + OVTCAP[t]) / HOURS[p] * MADE[p, t];
solve;
printf "OBJECTIVE %.6f\n", COST;
data;
param : PRODUCTS : HOURS SETUPCOST HOLD START0 SAFETY :=
  WIDGET  2  50  1.5  10  5
  GADGET  3  70  2     0  5;
param REGCAP := 1 140  2 140  3 120  4 140  5 140  6 100;
param OVTCAP := 1 30  2 30  3 30  4 30  5 30  6 30;
param OVTRATE := 1 8  2 8  3 9  4 9  5 10  6 10;
param DEMAND :  1  2  3  4  5  6 :=
  WIDGET       30 40 25 45 50 35
  GADGET       20 15 30 25 35 20;
param REGRATE := 5;
end;
