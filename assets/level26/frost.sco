; The ice house: a thin wind in the vault, meltwater, and ice that groans.
i "wind" 0 24 .4 900
i "wind" 0 24 .2 180
i "drip" 2 .09 .12 1100
i "drip" 7.3 .08 .08 1400
i "drip" 11.1 .1 .1 950
i "drip" 17.6 .08 .09 1250
i "creak" 13 1.8 .2 240
e 26
