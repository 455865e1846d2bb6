; The attic: rain on the skylight, a leak into a pot, the stove, and puppets knocking together in the draught.
i "wind" 0 28 .22 3200
i "wind" 0 28 .18 260
i "fire" 0 28 .12 3
{ 7 N
i "drip" [1.2+$N*3.3] .12 .1 [820+$N*17]
}
i "creak" 6 1.2 .2 340
i "knock" 13 .12 .2 720
i "knock" 13.22 .12 .14 910
i "knock" 13.6 .12 .08 720
i "creak" 19 .8 .14 480
e 30
