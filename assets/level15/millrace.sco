; The mill: water over the weir, the wheel's slow knock, and timber taking the strain.
i "wind" 0 28 .3 1500
i "wind" 0 28 .3 170
{ 8 turn
i "knock" [1 + $turn * 3] .3 .1 130
i "knock" [1.4 + $turn * 3] .3 .06 170
}
i "creak" 3 1.4 .2 380
i "creak" 15 1.1 .16 460
i "drip" 6.2 .2 .1 900
i "drip" 12.7 .2 .08 1150
i "drip" 20.3 .2 .1 780
i "call" 9 .5 .03 210 9
e 30
