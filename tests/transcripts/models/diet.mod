/* Diet of user_models.t: its data are the lines of the transcript's foods.txt
   (food, price in cents, most servings, kcal, protein g, calcium mg). */
set FOODS;
param PRICE{FOODS}; param MOST{FOODS};
param ENERGY{FOODS}; param PROTEIN{FOODS}; param CALCIUM{FOODS};
var SERVINGS{f in FOODS} >= 0, <= MOST[f];
minimize CENTS: sum{f in FOODS} PRICE[f] * SERVINGS[f];
s.t. KCAL: sum{f in FOODS} ENERGY[f] * SERVINGS[f] >= 2000;
s.t. PROT: sum{f in FOODS} PROTEIN[f] * SERVINGS[f] >= 55;
s.t. CALC: sum{f in FOODS} CALCIUM[f] * SERVINGS[f] >= 800;
solve;
printf "OBJECTIVE %g\n", CENTS;
printf{f in FOODS} "SERVINGS %s %g\n", f, SERVINGS[f];
data;
param : FOODS : PRICE MOST ENERGY PROTEIN CALCIUM :=
  OATMEAL     3  4  110   4    2
  CHICKEN    24  3  205  32   12
  EGGS       13  2  160  13   54
  MILK        9  8  160   8  285
  CHERRYPIE  20  2  420   4   22
  PORKBEANS  19  2  260  14   80;
end;
