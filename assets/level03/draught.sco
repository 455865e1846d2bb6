; The tomb: wind over the dunes, sand hissing through the roof, a cricket, and stone that settles.
i "wind" 0 28 .34 260
i "wind" 0 28 .07 3400
i "hum" 0 28 .1 62
i "call" 4 1.4 .012 4100 17
i "call" 15 2 .01 4300 17
i "knock" 9.5 .3 .2 130
i "knock" 9.8 .2 .1 210
i "creak" 19 1.4 .16 150
e 30
