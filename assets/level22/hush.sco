; The séance parlour: gas hissing, a singing glass, beads that stir, and something that raps on the table.
i "wind" 0 28 .07 3200
i "wind" 0 28 .22 240
i "hum" 0 28 .1 196
i "knock" 6 .3 .5 130
i "knock" 6.5 .3 .5 125
i "knock" 7 .3 .6 120
i "chime" 13 .5 .03 93
i "chime" 13.2 .5 .02 96
i "chime" 13.5 .6 .02 91
i "creak" 19 1.2 .18 480
e 30
