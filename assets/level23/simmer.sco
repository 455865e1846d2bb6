; The apothecary: the still simmers and drips, and the shop sign swings in the wind.
i "fire" 0 28 .22 4
i "wind" 0 28 .2 330
i "hum" 0 28 .04 92
i "drip" 1.5 .2 .2 900
i "drip" 1.8 .2 .14 1250
i "drip" 6 .3 .2 760
i "creak" 8.5 1.2 .2 520
i "drip" 12 .2 .18 1100
i "drip" 12.25 .2 .14 1400
i "drip" 12.6 .2 .16 980
i "creak" 17 .9 .14 590
i "drip" 20.5 .3 .2 820
e 30
