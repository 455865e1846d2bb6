; The boiler room: the furnace, the drone of the pipes, a leak that hisses and drips, and iron ticking as it warms.
i "fire" 0 28 .35 6
i "hum" 0 28 .22 55
i "wind" 0 28 .3 110
i "wind" 4 4 .14 3800
i "wind" 15 3 .1 4600
i "drip" 2 .3 .2 900
i "drip" 9.5 .3 .16 1050
i "drip" 20 .3 .2 840
i "knock" 11 .2 .16 520
i "knock" 11.4 .2 .12 560
i "knock" 12 .2 .09 540
e 30
