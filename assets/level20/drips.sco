; The catacombs: a draught in the tunnels, water from the roof, and bones that settle.
i "wind" 0 28 .35 190
i "hum" 0 28 .08 73
i "drip" 2 .14 .2 820
i "drip" 6.4 .12 .12 1100
i "drip" 11 .14 .2 760
i "drip" 17.3 .12 .15 980
i "drip" 21 .14 .1 860
i "knock" 14 .1 .2 900
i "knock" 14.15 .1 .14 1150
i "knock" 14.26 .1 .1 780
e 30
