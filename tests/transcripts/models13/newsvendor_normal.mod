# Deterministic equivalent of the sampled newsvendor of user_models13.t: the six
# normal(100, 20) demands the sampler drew (as the transcript prints them), each 1/6.
set S := 1..6;
param d{S};
var q >= 0; var s{S} >= 0; var l{S} >= 0;
maximize profit: sum{k in S} (1/6) * (9 * s[k] + l[k]) - 5 * q;
demcap{k in S}: s[k] <= d[k];
split{k in S}: s[k] + l[k] = q;
solve;
printf "OBJECTIVE %.10g\n", profit;
data;
param d := 1 83.18489622649636 2 118.3615834922507 3 106.5191007558781
           4 126.2654116615188 5 54.82319693351404 6 99.36709828500626;
end;
