; The wheel's pegs against the pointer, slowing down.
i "knock" 0 .06 1 1300
{ 9 N
i "knock" [.06 + $N * .06] .06 .9 1300
}
{ 6 N
i "knock" [.62 + $N * .07 + $N * $N * .012] .08 .8 1200
}
e 1.6
