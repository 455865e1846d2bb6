; The grove: wind in the leaves, crickets, an owl, and the old oak creaking in his sleep.
i "wind" 0 28 .22 900
i "wind" 0 28 .2 260
i "call" 1 3 .012 4200 17
i "call" 9 2.4 .01 4500 19
i "call" 18 3.2 .012 4100 16
i "call" 6 1.2 .06 360 2
i "call" 20 .8 .04 340 2.4
i "creak" 13 1.8 .22 240
i "drip" 4.4 .3 .08 900
i "drip" 16.2 .3 .06 820
e 30
