; The treasury: a draught under the vaults, coins that slip down the heaps, and the great door settling.
i "hum" 0 32 .16 58
i "wind" 0 32 .2 240
i "chime" 3 .3 .07 100
i "chime" 3.16 .3 .05 103
i "chime" 3.27 .5 .03 98
i "drip" 9 .14 .07 760
i "creak" 13.5 1.4 .2 290
i "chime" 19 .3 .05 105
i "chime" 19.2 .2 .06 99
i "chime" 19.31 .2 .04 102
i "chime" 19.4 .6 .02 104
i "drip" 24.5 .14 .05 680
e 34
