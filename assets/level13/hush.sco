; The nursery: the clock, a draught under the eaves, a low fire, and a cradle that rocks by itself.
i "wind" 0 28 .22 330
i "fire" 0 28 .16 4
{ 14 N
i "knock" [$N * 2] .12 .1 900
i "knock" [$N * 2 + 1] .12 .08 700
}
{ 3 N
i "creak" [6 + $N * 2.4] .7 .14 520
i "creak" [7.2 + $N * 2.4] .6 .1 440
}
e 30
