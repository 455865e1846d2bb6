; The lodge: wind in the dry leaves, logs settling, and the forest's owl and crickets.
i "wind" 0 34 .28 330
i "wind" 3 12 .07 3200
i "wind" 18 11 .09 2700
i "creak" 7 1.4 .22 290
i "creak" 22 1 .18 350
i "call" 12 1.3 .04 340 2.3
i "call" 25 .9 .03 320 2.2
i "call" 2 3 .006 4300 13
i "call" 16 4 .005 4500 14
e 36
