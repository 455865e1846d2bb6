; The chapel: wind through the broken roof, a draught in the organ, rain dripping into the font, and an owl.
i "wind" 0 28 .35 520
i "hum" 0 28 .05 65.4
i "hum" 7 9 .03 98
i "drip" 3 .4 .16 980
i "drip" 10.5 .4 .12 1130
i "drip" 20 .4 .15 900
i "creak" 13 1.3 .14 430
i "call" 17 1.1 .03 340 2
e 30
