; The kitchen: a cauldron on the simmer, wind in the thatch, old beams, and a toad.
i "wind" 0 28 .2 330
i "hum" 0 28 .04 62
{ 24 N
i "drip" [.4 + $N * 1.1] .12 .12 [260 + ($N * 137) % 240]
i "drip" [.7 + $N * 1.07] .09 .07 [420 + ($N * 71) % 300]
}
i "creak" 7 1.2 .2 380
i "call" 3 .5 .08 130 24
i "call" 15 .7 .08 118 22
e 30
