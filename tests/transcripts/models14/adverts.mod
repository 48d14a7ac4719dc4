var TV >= 0, <= 8; var RADIO >= 0, <= 20; var WEB >= 2, <= 30;
maximize OBJ: 7*TV + 4*RADIO + 2*WEB;
s.t. BUDGET: 50*TV + 20*RADIO + 5*WEB <= 700;
s.t. REACH: 3*TV + RADIO >= 12;
end;
