; The pump house: water running somewhere below, drips in a tiled hall, and the beam settling on its bearing.
i "wind" 0 28 .12 1900
i "hum" 0 28 .04 49
i "drip" 1.2 .12 .3 820
i "drip" 3.9 .1 .2 1150
i "drip" 6.1 .14 .3 690
i "creak" 8 1.8 .2 260
i "drip" 11.4 .1 .25 980
i "drip" 14 .06 .14 1500
i "drip" 14.2 .06 .12 1750
i "drip" 14.35 .06 .1 1400
i "call" 17 .5 .05 190 9
i "drip" 19.3 .13 .3 760
i "drip" 22.1 .1 .2 1080
e 30
