var REG >= 0; var OVT >= 0; var INV >= 0;
minimize OBJ: 20*REG + 30*OVT + 5*INV;
s.t. POLICY: OVT = 10;
s.t. HIREMIN: REG >= 40;
s.t. DEMAND: REG + OVT - INV >= 60;
s.t. SHOP: REG + OVT <= 75;
end;
