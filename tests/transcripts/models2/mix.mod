# The product mix of the solution-query case; run with --ranges to see the
# dual prices and the ranges of the right-hand sides and costs.
var desk >= 0; var table >= 0, <= 5; var chair >= 0;
maximize profits: 60*desk + 30*table + 20*chair;
saw: 8*desk + 6*table + chair <= 48;
lathe: 2*desk + 1.5*table + 0.5*chair <= 20;
end;
