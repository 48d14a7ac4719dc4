# @GIN with @SEMIC( 3, LOTS, 6), @CARD( 'FEW', 2) and @FREE( CHANGE), written
# with binaries: each supplier used takes 3 to 6 lots, at most two are used.
set S := 1..4; param price{S};
var lots{S} integer >= 0; var used{S} binary; var change >= -1e9;
minimize buy: sum{s in S} price[s]*lots[s] + 2*change;
s.t. need: sum{s in S} lots[s] >= 11;
s.t. stock: change >= -5;
s.t. low{s in S}: lots[s] >= 3*used[s];
s.t. high{s in S}: lots[s] <= 6*used[s];
s.t. few: sum{s in S} used[s] <= 2;
solve;
printf{s in S}: "S%d %g\n", s, lots[s];
data; param price := 1 7 2 5 3 6 4 9;
end;
