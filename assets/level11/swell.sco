; The gun deck: the sea along the hull, timbers working with each roll, and the bilge dripping.
i "wind" 0 28 .4 190
i "wind" 1 6 .22 900
i "wind" 9 7 .28 760
i "wind" 17 6 .2 1050
i "creak" 3 1.8 .3 240
i "creak" 7 .9 .16 520
i "creak" 11.5 2.1 .28 205
i "creak" 19 1.6 .3 270
i "knock" 13.8 .4 .2 130
i "drip" 5.5 .14 .05 820
i "drip" 16 .14 .04 700
e 30
