; The manor: wind in the chimneys, an owl in the graveyard, old timbers, and a drip from the crypt.
i "wind" 0 36 .34 360
i "wind" 0 36 .1 900
i "call" 4 1.3 .05 370 2.2
i "call" 21 .9 .035 340 2.2
i "call" 9 3 .006 4200 14
i "call" 26 2.4 .005 4400 15
i "creak" 13 1.4 .22 520
i "creak" 28.5 .9 .16 690
i "drip" 17 .12 .05 820
i "drip" 18.7 .1 .035 960
e 38
