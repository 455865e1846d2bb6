; The engine house: a draught in the galleries, water dripping into the sump, and props that take the weight.
i "wind" 0 20 .3 150
i "hum" 0 20 .06 55
i "drip" 1.5 .4 .3 980
i "drip" 4.7 .4 .2 1240
i "drip" 8.1 .4 .3 900
i "drip" 8.6 .4 .15 1320
i "drip" 13.2 .4 .25 1050
i "creak" 6 1.6 .2 240
i "knock" 11 .2 .08 700
i "knock" 11.7 .2 .06 700
i "knock" 12.4 .2 .07 700
e 22
