; The manor: wind in the chimneys, an owl in the graveyard, old timbers, and a drip from the crypt.
i "wind" 0 26 .34 360
i "wind" 0 26 .1 900
i "call" 4 1.3 .05 370 2.2
i "call" 9 3 .006 4200 14
i "creak" 13 1.4 .22 520
i "drip" 17 .12 .05 820
i "drip" 18.7 .1 .035 960
i "creak" 20 .9 .16 690
e 28
